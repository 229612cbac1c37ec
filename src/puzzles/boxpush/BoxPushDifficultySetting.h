#pragma once

#include <vector>

#include "core/settings/PuzzleSettings.h"
#include "puzzles/boxpush/BoxPushBoard.h"

namespace engine {
class Value;
}

namespace orvex {

/// A floor cell or a pad of the board. Content may write it short: `[row, column]` for floor, `[row, column, Red]`
/// for a pad of that colour.
struct BoxPushCellSetting {
    static void Describe(engine::Class<BoxPushCellSetting>& c);
    void Read(const engine::Value& value);

    /// Row, column.
    engine::Int2 gridPos{0};
    /// For the author: the cell's own type comes from the template that `color` picks.
    BoxPushCellType cellType = BoxPushCellType::Empty;
    /// Player for floor; a pad's barrel colour.
    BoxPushElementType color = BoxPushElementType::Player;
};

/// The player, a barrel or an obstacle, and where it starts. Short: `[row, column, Red]`.
struct BoxPushElementSetting {
    static void Describe(engine::Class<BoxPushElementSetting>& c);
    void Read(const engine::Value& value);

    engine::Int2 gridPos{0};
    BoxPushElementType elementType = BoxPushElementType::Player;
};

/// A box-pushing board: a grid with floor and pads where `cells` says, walls elsewhere, and its pieces. The loader
/// refuses a board without exactly one player, with a piece off the floor or two on one cell, or with a pad that no
/// barrel of its colour could fill.
struct BoxPushDifficultySetting : PuzzleDifficultySetting {
    /// The largest side of a grid, walls included.
    static constexpr int largestSide = 16;

    static void Describe(engine::Class<BoxPushDifficultySetting>& c);
    void Read(const engine::Value& value);

    BoxPushBoard Board() const;

    /// Rows, columns.
    engine::Int2 gridSize{0};
    std::vector<BoxPushCellSetting> cells;
    std::vector<BoxPushElementSetting> elements;
};

}  // namespace orvex
