/*
 * Brings a game to a known point by stepping its world from outside: load the main scene, then
 * step until a condition holds. `RunUntil` does the waiting for the other functions and turns a
 * wait that never ends into an exception. The world must exist before any of these is called, and
 * `GoToScene` needs a game that has already started.
 */
#include "support/game/Start.h"

#include <fmt/core.h>

#include "core/flow/Game.h"
#include "core/flow/Main.h"
#include "engine/scene/Clock.h"
#include "tools/debug/Development.h"

namespace support {

using namespace engine;
using namespace orvex;

namespace {

// Asks before it steps, so a condition that already holds costs no frame. The limit is 15 seconds
// of `RealNow`, checked only between frames: a step that hangs is not interrupted.
void RunUntil(std::string_view what, const std::function<bool()>& isDone, const Stepper& step) {
    constexpr double patience = 15;
    for (const double limit = The<Clock>().RealNow() + patience; !isDone(); step()) {
        if (The<Clock>().RealNow() > limit) throw std::runtime_error(fmt::format("waited in vain for {}", what));
    }
}

}  // namespace

void StartGame(const Stepper& step) {
    The<Scenes>().LoadNow(Main::mainId);
    const auto isReady = [] { return Game::Instance()->characterLoaded; };
    RunUntil("the hub and the robot", isReady, step);
    step();
}

void StartDevelopmentGame(const std::string& sceneName, const Stepper& step) {
    The<Scenes>().LoadNow(Main::mainId);
    if (!StartDevelopment(sceneName)) throw std::runtime_error(fmt::format("the story has no scene '{}'", sceneName));
    RunUntil(
        "the hub and the robot", [] { return Game::Instance()->characterLoaded; }, step);
    step();
    AwaitUncovered(step);
}

void GoToScene(const std::string& sceneName, const Stepper& step) {
    Asset<SceneSetting> scene = Game::Instance()->GetSceneSettingByName(sceneName);
    // `std::size` of the literal counts its terminator, hence the minus one: only names of eight
    // characters that begin with "Level9" pass.
    if (!scene && sceneName.size() == std::size("Level900") - 1 && sceneName.starts_with("Level9")) {
        // A room that only tests have.
        const auto setting = std::make_shared<LevelSceneSetting>();
        // The number starts at the first 9, so "Level912" gets the id 912. The setting is made
        // here and is not added to the story.
        setting->id = std::stoi(sceneName.substr(sceneName.find('9')));
        scene = setting;
    }
    if (!scene) throw std::runtime_error(fmt::format("the story has no scene '{}'", sceneName));
    // A new player's start may be on its way there already.
    if (scene != Game::Instance()->lastLoadedScene || !Transition::Instance()->IsActive()) {
        Game::Instance()->LoadScene(scene);
    }
    AwaitUncovered(step);
}

void AwaitUncovered(const Stepper& step) {
    const auto isClear = [] { return !Transition::Instance()->IsActive(); };
    RunUntil("the screen to be uncovered", isClear, step);
}

}  // namespace support
