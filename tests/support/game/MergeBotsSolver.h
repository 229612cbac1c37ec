#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "puzzles/mergebots/MergeBotsBoard.h"

namespace support {

/// A short way to make the goal robot, found breadth first with the game's own `Move` over the drops that can matter
/// (onto one of its kind, or beside one): shortest among those.
struct MergeBotsSolution {
    /// Each is the tile of a live robot and the tile it is let go on.
    std::vector<std::pair<orvex::MergeBotsBoard::Tile, orvex::MergeBotsBoard::Tile>> moves;
    /// Positions looked at, apart from the robots' ids: how far the search had to branch.
    int explored = 0;
};

/// Nothing when the goal cannot be made, or when that would take looking at more than `limit` positions.
std::optional<MergeBotsSolution> SolveMergeBots(const orvex::MergeBotsBoard& board, int limit = 1'500'000);

/// A board from its rows, each cell a word: ".." for an empty tile, a letter for the type (a for 0) and a digit for the
/// size, the letter in capitals for a dead robot on a dead tile: {"a0 .. B0", ...}.
orvex::MergeBotsBoard MergeBotsBoardOf(const std::vector<std::string>& rows);
/// The rows in the same words, joined by "/".
std::string TextOf(const orvex::MergeBotsBoard& board);

}  // namespace support
