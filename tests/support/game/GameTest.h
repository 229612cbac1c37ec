#pragma once

#include "support/FakeServices.h"
#include "support/WorldTest.h"
#include "support/game/Saves.h"

namespace support {

/// A base of its own, as the services have to outlive the world.
struct WithServices {
    FakeServices services;
};

/// A test with a world, fake platform services that answer in it, and a new player's model.
class GameTest : protected WithServices, public WorldTest {
protected:
    GameTest() {
        services.AnswerInWorld();
        StartModel();
    }
};

}  // namespace support
