#pragma once

#include "core/save/SaveRecords.h"

namespace orvex {

enum class RewardType { None, Battery, Skin, ArcadeToken };

/// Something that the player is paid.
struct Reward {
    static void Describe(engine::Class<Reward>& c);

    RewardType rewardType = RewardType::Battery;
    /// Of batteries or tokens.
    int amount = 1;
    CharacterPart skinReward;

    bool operator==(const Reward&) const = default;
};

/// The reward of a daily challenge, which can be claimed once.
struct ChallengeReward : Reward {
    static void Describe(engine::Class<ChallengeReward>& c);

    int id = 0;

    bool operator==(const ChallengeReward&) const = default;
};

}  // namespace orvex
