#pragma once

#include <optional>
#include <vector>

#include "puzzles/dune/DuneBoard.h"

namespace support {

/// A shortest way to fill a sliding-bots board's portals, found breadth first with the game's own `Swipe`.
struct DuneSolution {
    /// Each a (row, column) step.
    std::vector<engine::Int2> swipes;
    /// Different placings of the robots looked at: how far the search had to branch.
    int explored = 0;
};

/// Nothing when the portals cannot all be filled, or when that would take looking at more than `limit` placings.
std::optional<DuneSolution> SolveDune(const orvex::DuneBoard& board, int limit = 2'000'000);

}  // namespace support
