#include "core/settings/PuzzleSettings.h"

#include "engine/scene/Class.h"

namespace orvex {

void PuzzleSettings::Describe(engine::Class<PuzzleSettings>& c) {
    c.Field("puzzleId", &PuzzleSettings::puzzleId)
        .Required()
        .Field("difficultyId", &PuzzleSettings::difficultyId)
        .Required();
}

ENGINE_CLASS(PuzzleDifficultySetting);

void PuzzleDifficultySetting::Describe(engine::Class<PuzzleDifficultySetting>& c) {
    c.Field("difficultyId", &PuzzleDifficultySetting::difficultyId).Required();
}

}  // namespace orvex
