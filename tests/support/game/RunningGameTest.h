#pragma once

#include "support/game/GameTest.h"
#include "support/game/Start.h"

namespace support {

/// A test of the whole game, with every manager and the real interface. The test may prepare the fake services, the
/// save and any content of its own before it starts the game.
class RunningGameTest : protected WithServices, public WorldTest {
protected:
    RunningGameTest() { services.AnswerInWorld(); }

    /// As a player would. The screen is still covered when this returns.
    void Start() { StartGame(step); }
    /// `GoTo("Level60")`, until it is uncovered.
    void GoTo(const std::string& sceneName) { GoToScene(sceneName, step); }
    void AwaitUncovered() { support::AwaitUncovered(step); }

private:
    const Stepper step = [this] { Step(); };
};

}  // namespace support
