#pragma once

#include <functional>
#include <string>

namespace support {

/// Runs one frame of the current world.
using Stepper = std::function<void()>;

/// Starts the game as a player would, and runs it until it has chosen its first scene.
void StartGame(const Stepper& step);
/// Starts the game as a developer does, with the debug panel, in the level, cinematic or hub named (or, with no name,
/// where a player would), and runs it until that is uncovered. Throws when there is no such scene.
void StartDevelopmentGame(const std::string& sceneName, const Stepper& step);
/// Takes a started game straight to a level or a cinematic, such as "Level56", and runs it until that is uncovered.
/// Throws when the story has no such scene.
void GoToScene(const std::string& sceneName, const Stepper& step);
/// Runs until no transition covers the screen.
void AwaitUncovered(const Stepper& step);

}  // namespace support
