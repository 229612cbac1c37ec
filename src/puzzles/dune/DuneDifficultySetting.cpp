/*
 * Reads a board's settings, checks them by laying the board out piece by piece, and turns them
 * into a `DuneBoard` for play. `Read` uses the rules of `DuneBoard` itself for its checks, on a
 * board that it then drops. `Board` builds a new one from the stored fields, taking the portals
 * from the table that `GetCellSettings` makes.
 */
#include "puzzles/dune/DuneDifficultySetting.h"

#include <set>

#include <fmt/core.h>

#include "engine/assets/Read.h"
#include "engine/scene/Class.h"

namespace orvex {

using namespace engine;

namespace {

std::string TextOf(Int2 cell) {
    return fmt::format("({}, {})", cell.x, cell.y);
}

}  // namespace

ENGINE_CLASS(DuneCellSetting);
void DuneCellSetting::Describe(Class<DuneCellSetting>& c) {
    c.Field("cellType", &DuneCellSetting::cellType).Field("gridPos", &DuneCellSetting::gridPos);
}

ENGINE_CLASS(DuneBlockSetting);
void DuneBlockSetting::Describe(Class<DuneBlockSetting>& c) {
    c.Field("blockIndex", &DuneBlockSetting::blockIndex).Field("gridPos", &DuneBlockSetting::gridPos);
}

ENGINE_CLASS(DuneDifficultySetting);
void DuneDifficultySetting::Describe(Class<DuneDifficultySetting>& c) {
    c.Base<PuzzleDifficultySetting>()
        .Field("gridSize", &DuneDifficultySetting::gridSize)
        .Field("robotPositions", &DuneDifficultySetting::robotPositions)
        .Field("specialCells", &DuneDifficultySetting::specialCells)
        .Field("blocks", &DuneDifficultySetting::blocks);
}

void DuneDifficultySetting::Read(const Value& value) {
    ReadFields(value, *this);
    // The size comes first, because the checks below measure cells against it and `AddBlock`
    // allocates by it.
    if (gridSize.x < 2 || gridSize.y < 2 || gridSize.x > largestSide || gridSize.y > largestSide) {
        value["gridSize"].Fail(fmt::format("a board has 2 to {} rows and columns", largestSide));
    }
    // A scratch board: portals, blocks and robots are added in that order, so that later pieces
    // are tested against earlier ones.
    DuneBoard board{.size = gridSize};
    const auto outside = [&](Int2 cell) { return board.IsOutside(cell); };
    std::set<std::pair<int, int>> special;
    for (int k = 0; k < std::ssize(specialCells); ++k) {
        const DuneCellSetting& cell = specialCells[k];
        // Entry k of the source list belongs to element k of the field, so a failure is reported
        // on the entry that caused it.
        const Value item = value["specialCells"].Items()[k];
        if (cell.cellType < 0 || cell.cellType >= cellTypeCount)
            item.Fail(fmt::format("there is no cell type {}", cell.cellType));
        if (outside(cell.gridPos)) item.Fail(fmt::format("the cell {} is outside the grid", TextOf(cell.gridPos)));
        // `emplace` reports false in `second` when the cell is already in the set.
        if (!special.emplace(cell.gridPos.x, cell.gridPos.y).second) {
            item.Fail(fmt::format("the cell {} is given twice", TextOf(cell.gridPos)));
        }
        if (cell.cellType == portalType) board.portals.push_back(cell.gridPos);
    }
    for (int k = 0; k < std::ssize(blocks); ++k) {
        const DuneBlockSetting& block = blocks[k];
        const Value item = value["blocks"].Items()[k];
        // `AddBlock` refuses an unknown index too, but with the same false as for a bad place;
        // testing it here gives it a message of its own.
        if (block.blockIndex < 0 || block.blockIndex >= std::ssize(DuneBoard::BlockTypes())) {
            item.Fail(fmt::format("there is no block {}", block.blockIndex));
        }
        if (!board.AddBlock(block.gridPos, block.blockIndex)) {
            item.Fail(fmt::format("the block at {} leaves the grid or lies on another", TextOf(block.gridPos)));
        }
    }
    // `AddBlock` looks at the blocked flags alone and knows nothing of portals, so the overlap is
    // tested here, once all blocks are down.
    for (const Int2 portal : board.portals) {
        if (board.IsBlocked(portal))
            value["specialCells"].Fail(fmt::format("a block covers the portal {}", TextOf(portal)));
    }
    for (int k = 0; k < std::ssize(robotPositions); ++k) {
        const Int2 robot = robotPositions[k];
        const Value item = value["robotPositions"].Items()[k];
        // `IsBlocked` is also true outside the grid, so this test has to come before it to name
        // the right cause.
        if (outside(robot)) item.Fail(fmt::format("the robot at {} is outside the grid", TextOf(robot)));
        if (board.IsBlocked(robot)) item.Fail(fmt::format("the robot at {} stands on a block", TextOf(robot)));
        if (board.HasRobot(robot)) item.Fail(fmt::format("two robots stand at {}", TextOf(robot)));
        // Added after its own checks, or `HasRobot` would find the robot itself. Each robot is
        // thus compared with those before it, which covers all pairs.
        board.robots.push_back(robot);
    }
    if (board.portals.empty()) value.Fail("a board needs a portal");
    // Spare robots are allowed: three robots for two portals pass, one robot does not.
    if (board.robots.size() < board.portals.size()) {
        value.Fail(fmt::format("{} robots cannot fill {} portals", board.robots.size(), board.portals.size()));
    }
}

std::vector<std::vector<int>> DuneDifficultySetting::GetCellSettings() const {
    // A negative side counts as 0 and gives an empty table, rather than a huge size from the cast.
    std::vector<std::vector<int>> types(static_cast<std::size_t>(std::max(gridSize.x, 0)),
                                        std::vector<int>(static_cast<std::size_t>(std::max(gridSize.y, 0)), floorType));
    for (const DuneCellSetting& cell : specialCells) {
        // Special cells outside the grid are left out, so that the write stays within the table.
        if (cell.gridPos.x >= 0 && cell.gridPos.x < gridSize.x && cell.gridPos.y >= 0 && cell.gridPos.y < gridSize.y) {
            types[cell.gridPos.x][cell.gridPos.y] = cell.cellType;
        }
    }
    return types;
}

DuneBoard DuneDifficultySetting::Board() const {
    DuneBoard board{.size = gridSize, .robots = robotPositions};
    const std::vector<std::vector<int>> types = GetCellSettings();
    // Scanning the table gives the portals row by row, whatever order they were authored in:
    // special cells (3, 1) and (0, 2) come out as (0, 2), (3, 1).
    for (int row = 0; row < gridSize.x; ++row) {
        for (int column = 0; column < gridSize.y; ++column) {
            if (types[row][column] == portalType) board.portals.emplace_back(row, column);
        }
    }
    for (const DuneBlockSetting& block : blocks) board.AddBlock(block.gridPos, block.blockIndex);
    // `AddBlock` sizes the flags as well, but a board without blocks never calls it.
    board.blocked.resize(static_cast<std::size_t>(gridSize.x * gridSize.y));
    return board;
}

}  // namespace orvex
