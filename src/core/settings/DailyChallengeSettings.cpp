/*
 * Ties the daily challenges and their default rewards to authored data, and finds one challenge by
 * its id.
 */
#include "core/settings/DailyChallengeSettings.h"

#include "core/settings/RemoteConfig.h"
#include "core/settings/Rows.h"
#include "core/settings/SceneSetting.h"
#include "engine/scene/Class.h"

namespace orvex {

void DailyChallengeItem::Describe(engine::Class<DailyChallengeItem>& c) {
    c.Field("levelSettings", &DailyChallengeItem::levelSettings)
        .Field("puzzleSettings", &DailyChallengeItem::puzzleSettings);
}

ENGINE_CLASS(DailyChallengeSetting);

void DailyChallengeSetting::Describe(engine::Class<DailyChallengeSetting>& c) {
    // `GetChallengeSetting` finds a challenge by this id alone, so the data has to give it.
    c.Field("id", &DailyChallengeSetting::id)
        .Required()
        .Field("challengeItems", &DailyChallengeSetting::challengeItems);
}

ENGINE_CLASS(DailyChallengeSettings);

void DailyChallengeSettings::Read(const engine::Value& value) {
    engine::ReadFields(value, *this);
    CheckTuningRanges(value);
}

void DailyChallengeSettings::Describe(engine::Class<DailyChallengeSettings>& c) {
    c.Field("challenges", &DailyChallengeSettings::challenges).Field("rewards", &DailyChallengeSettings::rewards);
}

// Compares the `id` of the settings and not their place in `challenges`, so the rotation can be
// reordered without changing what a unique id finds.
engine::Asset<DailyChallengeSetting> DailyChallengeSettings::GetChallengeSetting(int id) const {
    return FindAsset(challenges, &DailyChallengeSetting::id, id);
}

}  // namespace orvex
