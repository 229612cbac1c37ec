/*
 * Gives the scene setting types the field names under which content fills their members.
 * SceneSetting lists the fields common to all of them; the derived types name it as their base and
 * add their own fields, if they have any. Two lookups work on the filled members: whether a level
 * counts for a mission level type, and which board of a puzzle has a given difficulty id.
 */
#include "core/settings/SceneSetting.h"

#include "core/settings/Rows.h"
#include "engine/scene/Class.h"

namespace orvex {

void SceneSetting::Describe(engine::Class<SceneSetting>& c) {
    c.Field("id", &SceneSetting::id)
        .Required()
        .Field("ambientMusic", &SceneSetting::ambientMusic)
        .Field("dronesSfx", &SceneSetting::dronesSfx)
        .Field("ambientSfx", &SceneSetting::ambientSfx);
}

ENGINE_CLASS(CinematicSetting);

void CinematicSetting::Describe(engine::Class<CinematicSetting>& c) {
    c.Base<SceneSetting>();
}

ENGINE_CLASS(BonusGameSettings);

void BonusGameSettings::Describe(engine::Class<BonusGameSettings>& c) {
    c.Base<SceneSetting>();
}

ENGINE_CLASS(LevelSceneSetting);

void LevelSceneSetting::Describe(engine::Class<LevelSceneSetting>& c) {
    c.Base<SceneSetting>()
        .Field("puzzleSettings", &LevelSceneSetting::puzzleSettings)
        .Field("alternativeLevel", &LevelSceneSetting::alternativeLevel)
        .Field("preCinematic", &LevelSceneSetting::preCinematic)
        .Field("postCinematic", &LevelSceneSetting::postCinematic)
        .Field("startingDialogueId", &LevelSceneSetting::startingDialogueId)
        .Field("reward", &LevelSceneSetting::reward)
        .Field("levelType", &LevelSceneSetting::levelType)
        .Field("fragmentId", &LevelSceneSetting::fragmentId)
        .Field("missionLevelTypes", &LevelSceneSetting::missionLevelTypes);
}

bool LevelSceneSetting::IsOfMissionLevelType(MissionLevelType type) const {
    // A level can carry several types at once, and one with an empty list is of no type.
    return std::ranges::count(missionLevelTypes, type) > 0;
}

ENGINE_CLASS(PuzzleSceneSetting);

void PuzzleSceneSetting::Describe(engine::Class<PuzzleSceneSetting>& c) {
    c.Base<SceneSetting>()
        .Field("puzzleName", &PuzzleSceneSetting::puzzleName)
        .Required()
        .Field("difficulties", &PuzzleSceneSetting::difficulties)
        .Field("challengeDifficulties", &PuzzleSceneSetting::challengeDifficulties)
        .Field("otherDifficulties", &PuzzleSceneSetting::otherDifficulties);
}

engine::Asset<PuzzleDifficultySetting> PuzzleSceneSetting::GetDifficulty(int difficultyId) const {
    // The order of the lists decides which board wins when an id occurs twice: with id 5 in both
    // difficulties and otherDifficulties, the one from difficulties is returned. Pointers keep the
    // loop from copying the lists.
    for (const Boards* boards : {&difficulties, &challengeDifficulties, &otherDifficulties}) {
        if (auto board = FindAsset(*boards, &PuzzleDifficultySetting::difficultyId, difficultyId)) return board;
    }
    return nullptr;
}

}  // namespace orvex
