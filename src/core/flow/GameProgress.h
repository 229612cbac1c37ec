#pragma once

#include <span>
#include <vector>

#include "engine/assets/Asset.h"

namespace orvex {

class SceneSettings;
struct ArcadeGameData;
struct LevelStarsData;
struct PuzzleSceneSetting;

/// How much of the game the player has done, as shares from 0 to 1: the story's levels, the missions, the arcade's
/// boards and their mean. Nothing is stored; every call works it out from the save and the catalogues.
class GameProgress {
public:
    static float GetStoryProgress();
    static float GetMissionsProgress();
    static float GetArcadeProgress();
    /// The mean of the three.
    static float GetTotalProgress();
    /// All three are complete.
    static bool IsFullyProgressed();

    /// Completed story levels over all of them, alternatives included; challenge levels don't count.
    static float StoryShare(std::span<const LevelStarsData> levelStars, const SceneSettings& story);
    /// None of none is 0, so that nothing reads as done before the missions are known.
    static float MissionsShare(std::span<const bool> missionsComplete);
    /// Completed boards over all of the arcade's.
    static float ArcadeShare(std::span<const ArcadeGameData> saved,
                             std::span<const engine::Asset<PuzzleSceneSetting>> games);
};

}  // namespace orvex
