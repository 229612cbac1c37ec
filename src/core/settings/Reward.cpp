/*
 * Names the fields through which rewards are described to the engine; a challenge reward adds a
 * required id to its base's fields.
 */
#include "core/settings/Reward.h"

#include "engine/scene/Class.h"

namespace orvex {

void Reward::Describe(engine::Class<Reward>& c) {
    c.Field("rewardType", &Reward::rewardType)
        .Field("amount", &Reward::amount)
        .Field("skinReward", &Reward::skinReward);
}

void ChallengeReward::Describe(engine::Class<ChallengeReward>& c) {
    c.Base<Reward>().Field("id", &ChallengeReward::id).Required();
}

}  // namespace orvex
