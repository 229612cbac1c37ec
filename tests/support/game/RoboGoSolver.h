#pragma once

#include <optional>
#include <vector>

#include "puzzles/robogo/RoboGoBoard.h"

namespace support {

/// A shortest way to the goal, found breadth first with the game's own `Move`.
struct RoboGoSolution {
    /// The point that each tap walks the robot to.
    std::vector<orvex::RoboGoCell> moves;
    /// States looked at, of the robot, the guard and the spot it chases: how far the search had to branch.
    int explored = 0;
};

/// Nothing when the goal cannot be reached from `state` without being caught.
std::optional<RoboGoSolution> SolveRoboGo(const orvex::RoboGoBoard& board, const orvex::RoboGoState& state);
inline std::optional<RoboGoSolution> SolveRoboGo(const orvex::RoboGoBoard& board) {
    return SolveRoboGo(board, orvex::RoboGoState::Start(board));
}

}  // namespace support
