#pragma once

#include <vector>

#include "core/level/Level.h"

namespace orvex {

/// The room of the tentacle robot. Once the robot is down the views from the bike close for good, and the player
/// earns the room's trophy.
class Level23 : public Level {
public:
    static void Describe(engine::Class<Level23>& c);

    std::vector<engine::Ref<View>> bikeViews;

    void TentacleRobotDestroyed();
};

}  // namespace orvex
