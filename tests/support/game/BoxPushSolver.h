#pragma once

#include <optional>
#include <string>
#include <vector>

#include "puzzles/boxpush/BoxPushBoard.h"

namespace support {

/// A board drawn in text, a row to a string: `#` a wall, `.` floor, `@` the player, `O` an obstacle, a capital a
/// barrel and a small letter a pad of that colour (G, R, B, P, Y). `*` is a barrel on its own pad, and `+` the player
/// on a pad; both take the pad's colour from `padColor`.
orvex::BoxPushBoard BoxPushBoardOf(const std::vector<std::string>& rows,
                                   orvex::BoxPushElementType padColor = orvex::BoxPushElementType::Red);

/// The board as words, a row to a word, in the letters of `BoxPushBoardOf`: what stands on a cell hides it, except
/// that a barrel on its own pad is `*`.
std::string BoxPushTextOf(const orvex::BoxPushBoard& board);

/// A way to solve a box-pushing board with the fewest pushes, found breadth first over the pushes with the game's own
/// `Move`; the player walks a shortest way between them.
struct BoxPushSolution {
    /// The player's steps, each a grid step: (-1, 0) up the board, (0, 1) to the right.
    std::vector<engine::Int2> steps;
    /// How many of the steps push something.
    int pushes = 0;
    /// Positions looked at, one for each arrangement of the pieces and the part of the floor that the player can
    /// reach: how far the search had to branch.
    int explored = 0;
};

/// Nothing when the board cannot be solved, or when that would take looking at more than `limit` positions.
std::optional<BoxPushSolution> SolveBoxPush(const orvex::BoxPushBoard& board, int limit = 400'000);

}  // namespace support
