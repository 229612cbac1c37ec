#include "puzzles/arcade/Arcade.h"

#include <fmt/core.h>

#include "core/settings/SceneSetting.h"
#include "engine/assets/Value.h"
#include "engine/scene/Class.h"

namespace orvex {

using namespace engine;

ENGINE_CLASS(Arcade);
void Arcade::Describe(Class<Arcade>& c) {
    c.Field("puzzleSettings", &Arcade::puzzleSettings);
}

void Arcade::Assemble(const Value& source) {
    for (int position = 0; position < std::ssize(puzzleSettings); ++position) {
        if (!puzzleSettings[position] || puzzleSettings[position]->id != position) {
            source.Fail(fmt::format("the puzzle game at position {} must have id {}", position, position));
        }
    }
}

Asset<PuzzleSceneSetting> Arcade::GetPuzzleSettingById(int id) const {
    for (const Asset<PuzzleSceneSetting>& game : puzzleSettings) {
        if (game && game->id == id) return game;
    }
    return nullptr;
}

}  // namespace orvex
