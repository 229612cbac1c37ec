#pragma once

#include <string>
#include <vector>

#include "core/services/Sound.h"
#include "core/settings/MissionSetting.h"
#include "core/settings/PuzzleSettings.h"
#include "core/settings/Reward.h"
#include "engine/assets/Asset.h"

namespace orvex {

/// What the game needs to know of a scene before it loads it.
struct SceneSetting {
    static void Describe(engine::Class<SceneSetting>& c);
    virtual ~SceneSetting() = default;

    /// For a level or a cinematic, also the number in its scene's name.
    int id = 0;
    std::vector<Sound> ambientMusic;
    std::vector<Sound> dronesSfx;
    std::vector<Sound> ambientSfx;
};

struct CinematicSetting : SceneSetting {
    static void Describe(engine::Class<CinematicSetting>& c);
};

struct BonusGameSettings : SceneSetting {
    static void Describe(engine::Class<BonusGameSettings>& c);
};

struct LevelSceneSetting : SceneSetting {
    using MissionLevelType = CompleteLevelsMissionSetting::MissionLevelType;

    static void Describe(engine::Class<LevelSceneSetting>& c);

    PuzzleSettings GetPuzzle(int index) const { return puzzleSettings.at(index); }
    bool IsOfMissionLevelType(MissionLevelType type) const;

    /// One for each puzzle terminal.
    std::vector<PuzzleSettings> puzzleSettings{{0, 0}};
    /// The side level beside this one on the map, which is opened with batteries.
    engine::Asset<LevelSceneSetting> alternativeLevel;
    engine::Asset<CinematicSetting> preCinematic;
    engine::Asset<CinematicSetting> postCinematic;
    /// -1 for none.
    int startingDialogueId = -1;
    /// What an alternative level pays when it is first completed.
    Reward reward;
    LevelType levelType = LevelType::Regular;
    /// Empty when the level hides no fragment.
    std::string fragmentId;
    std::vector<MissionLevelType> missionLevelTypes;
};

/// A puzzle game and all its boards.
struct PuzzleSceneSetting : SceneSetting {
    using Boards = std::vector<engine::Asset<PuzzleDifficultySetting>>;

    static void Describe(engine::Class<PuzzleSceneSetting>& c);

    std::string SceneName() const { return puzzleName + "Puzzle"; }
    /// The first with that id in the three lists, or null.
    engine::Asset<PuzzleDifficultySetting> GetDifficulty(int difficultyId) const;

    std::string puzzleName;
    /// The arcade's ladder.
    Boards difficulties;
    Boards challengeDifficulties;
    Boards otherDifficulties;
};

}  // namespace orvex
