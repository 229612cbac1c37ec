#pragma once

#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace engine {
template <class T>
class Class;
}

namespace orvex {

/// The shape of a block: the cells it covers besides its anchor, as (row, column) offsets from it.
struct DuneBlockType {
    static void Describe(engine::Class<DuneBlockType>& c);

    /// For whoever reads the list.
    std::string name;
    std::vector<engine::Int2> typeTakenCells;
};

/// The rules of sliding bots, apart from any scene: identical robots on a walled grid of rows and columns, fixed
/// blocks and portals. A swipe moves every robot one cell that way at once; one whose next cell is the edge, a block
/// or another robot stays put. The board is solved when every portal holds a robot.
struct DuneBoard {
    /// x rows, y columns.
    engine::Int2 size{0};
    /// (row, column), in the order that the scene keeps its robots: each swipe reorders them.
    std::vector<engine::Int2> robots;
    /// Row by row, left to right.
    std::vector<engine::Int2> portals;
    /// Row by row: the cells that blocks cover.
    std::vector<bool> blocked;

    /// The shapes that a block's index names, the same for every board.
    static const std::vector<DuneBlockType>& BlockTypes();

    bool IsOutside(engine::Int2 cell) const;
    /// Outside, or covered by a block.
    bool IsBlocked(engine::Int2 cell) const;
    bool HasRobot(engine::Int2 cell) const;
    bool IsPortal(engine::Int2 cell) const;
    /// Cells between this one and the edge that `direction` (one step along a row or column) heads for; 0 for any
    /// other direction.
    int DistanceToBorder(engine::Int2 cell, engine::Int2 direction) const;
    int HeldPortals() const;
    bool IsSolved() const;
    /// A text that two boards share when their robots stand on the same cells, whatever their order.
    std::string Key() const;
    /// Covers the block's cells; false when one lies outside or is already covered, and then it covers none.
    bool AddBlock(engine::Int2 anchor, int blockIndex);
};

/// What one swipe made of a board.
struct DuneSwipe {
    /// With its robots in the order that they went: the one nearest the wall they head for first.
    DuneBoard board;
    /// For each robot in that order: its place in the board before the swipe.
    std::vector<int> order;
    /// And whether it moved a cell, or bumped and stayed.
    std::vector<bool> moved;
};

/// The four directions that a swipe can take, as (row, column) steps: up the screen, down, left and right.
inline constexpr engine::Int2 duneDirections[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};

/// The board after a swipe in `direction`. The robots go in the order of their distance from the wall ahead, nearest
/// first, and each cell is taken at once, so a robot behind another that moves follows it in the same swipe.
DuneSwipe Swipe(const DuneBoard& board, engine::Int2 direction);

}  // namespace orvex
