#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "puzzles/ballsort/BallSortBoard.h"

namespace support {

/// A shortest way to sort a board, found breadth first with the game's own `Move`.
struct BallSortSolution {
    /// Each is the tube to take a robot from and the tube to put it in.
    std::vector<std::pair<int, int>> moves;
    /// Positions looked at, apart from the order of the tubes: how far the search had to branch.
    int explored = 0;
};

/// Nothing when the board cannot be sorted, or when that would take looking at more than `limit` positions.
std::optional<BallSortSolution> SolveBallSort(const orvex::BallSortBoard& board, int limit = 4'000'000);

}  // namespace support
