#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace orvex {

enum class BoxPushCellType { Empty = 0, Wall = 1, Destination = 2 };

/// What stands on the board. A pad's colour is one of these too.
enum class BoxPushElementType { Player = 0, Green = 1, Red = 2, Blue = 3, Purple = 4, Obstacle = 5, Yellow = 6 };

/// The rules of box pushing, apart from any scene: a grid of floor, pads and walls, and the pieces standing on it, the
/// player among them. A cell is (row, column); row 0 is the far side, column 0 the left.
///
/// The player walks one cell at a time onto floor or a pad. Walking into a barrel or an obstacle pushes it one cell on,
/// when the cell beyond is floor or a pad with nothing on it; a row of two is never pushed. The board is solved when
/// every pad holds a barrel of its own colour.
struct BoxPushBoard {
    struct Piece {
        BoxPushElementType type = BoxPushElementType::Player;
        engine::Int2 cell{0};

        bool operator==(const Piece&) const = default;
    };

    int rows = 0;
    int columns = 0;
    /// Row by row; Wall where nothing was authored.
    std::vector<BoxPushCellType> types;
    /// Row by row: a pad's colour, and Player elsewhere.
    std::vector<BoxPushElementType> colors;
    /// In authored order.
    std::vector<Piece> pieces;
    /// Its place in `pieces`.
    int player = -1;

    /// A board of walls only.
    static BoxPushBoard Walled(int rows, int columns);

    bool IsInside(engine::Int2 cell) const;
    /// Wall outside the grid.
    BoxPushCellType TypeAt(engine::Int2 cell) const;
    BoxPushElementType ColorAt(engine::Int2 cell) const;
    void SetCell(engine::Int2 cell, BoxPushCellType type, BoxPushElementType color = BoxPushElementType::Player);
    /// Inside, and floor or a pad.
    bool CanStand(engine::Int2 cell) const;
    /// The place in `pieces` of what stands there, or -1.
    int PieceAt(engine::Int2 cell) const;
    engine::Int2 PlayerCell() const { return pieces.at(player).cell; }

    bool IsSolved() const;
    /// A text that two boards share when the same kinds of piece stand on the same cells.
    std::string Key() const;

    bool operator==(const BoxPushBoard&) const = default;
};

/// What one step did.
struct BoxPushStep {
    BoxPushBoard board;
    /// The place in `pieces` of what the player pushed, or -1.
    int pushed = -1;
};

/// The board after the player has stepped by `direction`, one of (-1, 0), (1, 0), (0, -1) and (0, 1), pushing what
/// stands there; nothing when that is not allowed.
std::optional<BoxPushStep> Move(const BoxPushBoard& board, engine::Int2 direction);

}  // namespace orvex
