/*
 * Works out what a swipe does to a board held as plain lists of cells. `Swipe` copies the board,
 * sorts its robots by `DistanceToBorder` and steps them one after another, asking `IsBlocked` and
 * `HasRobot` of the copy as it changes. `AddBlock` fills the flags that `IsBlocked` reads, and
 * `IsSolved` looks the portals up among the robots.
 */
#include "puzzles/dune/DuneBoard.h"

#include <algorithm>
#include <numeric>

#include <fmt/core.h>

#include "engine/scene/Class.h"

namespace orvex {

using namespace engine;

ENGINE_CLASS(DuneBlockType);
void DuneBlockType::Describe(Class<DuneBlockType>& c) {
    c.Field("name", &DuneBlockType::name).Field("typeTakenCells", &DuneBlockType::typeTakenCells);
}

const std::vector<DuneBlockType>& DuneBoard::BlockTypes() {
    static const std::vector<DuneBlockType> types = {
        {.name = "Crate"},
        {.name = "Bench", .typeTakenCells = {{0, 1}}},
        {.name = "Cart", .typeTakenCells = {{1, 0}}},
        {.name = "Boiler", .typeTakenCells = {{0, 1}, {1, 0}, {1, 1}}},
        {.name = "Corner", .typeTakenCells = {{1, 0}, {1, 1}}},
    };
    return types;
}

bool DuneBoard::IsOutside(Int2 cell) const {
    return cell.x < 0 || cell.y < 0 || cell.x >= size.x || cell.y >= size.y;
}

bool DuneBoard::IsBlocked(Int2 cell) const {
    if (IsOutside(cell)) return true;
    // Row times columns plus column: with 5 columns, cell (2, 3) has index 13. `AddBlock` uses the
    // same formula, so the two must change together.
    const std::size_t at = static_cast<std::size_t>(cell.x * size.y + cell.y);
    // The flags may still be empty, before the first block is added; a cell without a flag counts
    // as free.
    return at < blocked.size() && blocked[at];
}

bool DuneBoard::HasRobot(Int2 cell) const {
    return std::ranges::find(robots, cell) != robots.end();
}

bool DuneBoard::IsPortal(Int2 cell) const {
    return std::ranges::find(portals, cell) != portals.end();
}

int DuneBoard::DistanceToBorder(Int2 cell, Int2 direction) const {
    if (direction == Int2(1, 0)) return size.x - 1 - cell.x;
    if (direction == Int2(-1, 0)) return cell.x;
    if (direction == Int2(0, 1)) return size.y - 1 - cell.y;
    if (direction == Int2(0, -1)) return cell.y;
    return 0;
}

int DuneBoard::HeldPortals() const {
    return static_cast<int>(std::ranges::count_if(portals, [&](Int2 portal) { return HasRobot(portal); }));
}

bool DuneBoard::IsSolved() const {
    // With no portals this is 0 == 0, so such a board counts as solved.
    return HeldPortals() == std::ssize(portals);
}

std::string DuneBoard::Key() const {
    std::vector<int> cells;
    for (const Int2 robot : robots) cells.push_back(robot.x * size.y + robot.y);
    // Sorting drops the robots' order, which swipes change. The commas keep cells 1 and 12 apart
    // from 11 and 2.
    std::ranges::sort(cells);
    std::string key;
    for (const int cell : cells) key += fmt::format("{},", cell);
    return key;
}

bool DuneBoard::AddBlock(Int2 anchor, int blockIndex) {
    if (blockIndex < 0 || blockIndex >= std::ssize(BlockTypes())) return false;
    std::vector<Int2> cells{anchor};
    for (const Int2 offset : BlockTypes()[blockIndex].typeTakenCells) cells.push_back(anchor + offset);
    // Sized before the check, and flags already set survive. The cells are marked only after all
    // of them passed, so a refused block leaves no trace.
    blocked.resize(static_cast<std::size_t>(size.x * size.y));
    if (std::ranges::any_of(cells, [&](Int2 cell) { return IsBlocked(cell); })) return false;
    for (const Int2 cell : cells) blocked[static_cast<std::size_t>(cell.x * size.y + cell.y)] = true;
    return true;
}

DuneSwipe Swipe(const DuneBoard& board, Int2 direction) {
    DuneSwipe swipe{.board = board};
    swipe.order.resize(board.robots.size());
    std::iota(swipe.order.begin(), swipe.order.end(), 0);
    // Robots at the same distance stand in different lanes and cannot block each other; the stable
    // sort keeps their earlier order.
    std::ranges::stable_sort(swipe.order, {},
                             [&](int robot) { return board.DistanceToBorder(board.robots[robot], direction); });
    std::vector<Int2>& robots = swipe.board.robots;
    for (int k = 0; k < std::ssize(robots); ++k) robots[k] = board.robots[swipe.order[k]];
    for (Int2& robot : robots) {
        // Robots at columns 2 and 3 of five, swiped right: the one at 3 goes first to 4, then the
        // other finds 3 free. A zero direction moves nobody, as a robot's target is then its own
        // occupied cell.
        const Int2 target = robot + direction;
        const bool free = !swipe.board.IsBlocked(target) && !swipe.board.HasRobot(target);
        if (free) robot = target;
        swipe.moved.push_back(free);
    }
    return swipe;
}

}  // namespace orvex
