/*
 * Declares the two ids that pick a puzzle's board as required fields and combines them into one
 * hash.
 */
#include "core/settings/PuzzleSettings.h"

#include <functional>

#include "engine/scene/Class.h"

namespace orvex {

void PuzzleSettings::Describe(engine::Class<PuzzleSettings>& c) {
    c.Field("puzzleId", &PuzzleSettings::puzzleId)
        .Required()
        .Field("difficultyId", &PuzzleSettings::difficultyId)
        .Required();
}

std::size_t PuzzleSettings::GetHashCode() const {
    const std::size_t first = std::hash<int>()(difficultyId);
    // Shifting one hash makes the order count, so puzzle 1 with difficulty 2 normally differs from
    // puzzle 2 with difficulty 1.
    return first ^ (std::hash<int>()(puzzleId) + 0x9e3779b9 + (first << 6) + (first >> 2));
}

ENGINE_CLASS(PuzzleDifficultySetting);

void PuzzleDifficultySetting::Describe(engine::Class<PuzzleDifficultySetting>& c) {
    c.Field("difficultyId", &PuzzleDifficultySetting::difficultyId).Required();
}

}  // namespace orvex
