#pragma once

#include <vector>

#include "core/settings/PuzzleSettings.h"
#include "core/settings/Reward.h"
#include "engine/assets/Asset.h"

namespace engine {
class Value;
}

namespace orvex {

struct LevelSceneSetting;

/// A level to complete or, without one, a puzzle to solve.
struct DailyChallengeItem {
    static void Describe(engine::Class<DailyChallengeItem>& c);

    engine::Asset<LevelSceneSetting> levelSettings;
    PuzzleSettings puzzleSettings;
};

struct DailyChallengeSetting {
    static void Describe(engine::Class<DailyChallengeSetting>& c);

    int id = 0;
    std::vector<DailyChallengeItem> challengeItems;
};

struct DailyChallengeSettings {
    static void Describe(engine::Class<DailyChallengeSettings>& c);
    /// Also keeps the tuning values within their ranges.
    void Read(const engine::Value& value);

    /// Null when there is none.
    engine::Asset<DailyChallengeSetting> GetChallengeSetting(int id) const;

    /// In rotation.
    std::vector<engine::Asset<DailyChallengeSetting>> challenges;
    /// Only defaults: read them from `RemoteConfig`.
    std::vector<ChallengeReward> rewards;
};

}  // namespace orvex
