#pragma once

#include <vector>

#include "core/settings/PuzzleSettings.h"
#include "engine/math/Math.h"
#include "puzzles/dune/DuneBoard.h"

namespace engine {
class Value;
}

namespace orvex {

/// A cell that is not plain floor.
struct DuneCellSetting {
    static void Describe(engine::Class<DuneCellSetting>& c);

    /// Which of the puzzle's cell templates: 0 is plain floor, `portalType` a portal.
    int cellType = 0;
    /// (row, column).
    engine::Int2 gridPos{0};
};

/// A fixed block, by the index of its shape and template, and its anchor cell.
struct DuneBlockSetting {
    static void Describe(engine::Class<DuneBlockSetting>& c);

    int blockIndex = 0;
    engine::Int2 gridPos{0};
};

/// A sliding-bots board: its size, where its robots start, its portals and other special cells, and its blocks. The
/// loader refuses one whose pieces leave the grid or overlap, or that has fewer robots than portals.
struct DuneDifficultySetting : PuzzleDifficultySetting {
    static constexpr int floorType = 0;
    static constexpr int portalType = 1;
    static constexpr int cellTypeCount = 2;
    /// The board must fit on the table.
    static constexpr int largestSide = 8;

    static void Describe(engine::Class<DuneDifficultySetting>& c);
    void Read(const engine::Value& value);

    /// Rows by columns of cell types: floor everywhere but the special cells.
    std::vector<std::vector<int>> GetCellSettings() const;
    /// The robots in their authored order.
    DuneBoard Board() const;

    /// x rows, y columns.
    engine::Int2 gridSize{5, 5};
    std::vector<engine::Int2> robotPositions;
    std::vector<DuneCellSetting> specialCells;
    std::vector<DuneBlockSetting> blocks;
};

}  // namespace orvex
