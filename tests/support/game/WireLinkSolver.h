#pragma once

#include <optional>
#include <vector>

#include "puzzles/wirelink/WireLinkBoard.h"

namespace support {

/// A way to link every pair of a colour-wire board and cover every cell, found by backtracking over the wires.
struct WireLinkSolution {
    /// One for each pair: from a goal to its partner, both included, cell by cell.
    std::vector<std::vector<orvex::WireLinkPos>> paths;
    /// Steps of the search until it found this one: how far a player must think ahead.
    long explored = 0;
    /// Steps until the search had also looked for a second way, everywhere or up to its limit.
    long searched = 0;
    /// The search ran to its end and found no second way.
    bool unique = false;
};

/// Nothing when the board as built has no solution, or when finding one would take more than `limit` steps. Looking
/// for a second one stops there too, and leaves the solution not proven unique; `lookForSecond` false skips it.
std::optional<WireLinkSolution> SolveWireLink(const orvex::WireLinkBoard& board, long limit = 20'000'000,
                                              bool lookForSecond = true);

/// Draws one wire with the game's own rules: a press on its first cell, the drag through the rest, and the release.
orvex::WireLinkDrop DrawWire(orvex::WireLinkBoard& board, const std::vector<orvex::WireLinkPos>& path);

}  // namespace support
