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
    // By id, so that a game's place is its id once every game is listed; a game not yet listed leaves a gap.
    int previous = -1;
    for (const Asset<PuzzleSceneSetting>& game : puzzleSettings) {
        if (!game || game->id <= previous) {
            source.Fail(fmt::format("the puzzle games are listed by id, each once: a game follows id {}", previous));
        }
        previous = game->id;
    }
}

Asset<PuzzleSceneSetting> Arcade::GetPuzzleSettingById(int id) const {
    for (const Asset<PuzzleSceneSetting>& game : puzzleSettings) {
        if (game && game->id == id) return game;
    }
    return nullptr;
}

}  // namespace orvex
