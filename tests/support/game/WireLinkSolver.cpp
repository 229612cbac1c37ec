/*
 * Solves a board by backtracking: `StartNext` picks a wire, `Extend` lays it cell by cell and, at
 * the partner goal, hands back to `StartNext`, until no wire is left and no cell is empty.
 * `Viable` is asked after each laid cell and cuts off hopeless positions. The whole recursion
 * shares one `owner`, `paths`, `done` and `emptyCells`, so each level must undo its changes before
 * it returns. `SolveWireLink` turns the outcome into board positions, and `DrawWire` plays such a
 * way on a board.
 */
#include "support/game/WireLinkSolver.h"

#include <algorithm>
#include <array>

namespace support {

using orvex::WireLinkBoard;
using orvex::WireLinkPos;
using orvex::wireLinkSteps;

namespace {

constexpr int empty = -1;

/// Wires are laid one at a time from one of their goals; a cell holds the wire that covers it.
class Search {
public:
    Search(const WireLinkBoard& board, long limit, int wanted) : board(board), limit(limit), wanted(wanted) {
        columns = board.Columns();
        owner.assign(board.Cells().size(), empty);
        for (const orvex::WireLinkConnection& wire : board.Connections()) {
            const int index = static_cast<int>(ends.size());
            ends.push_back({wire.goal1, wire.goal2});
            owner[wire.goal1] = owner[wire.goal2] = index;
        }
        paths.resize(ends.size());
        done.assign(ends.size(), false);
        // Goals are owned from the start, so this counts only the cells that wires must still
        // cover.
        for (int cell = 0; cell < std::ssize(owner); ++cell) emptyCells += owner[cell] == empty;
        around.resize(owner.size());
        for (int cell = 0; cell < std::ssize(owner); ++cell) {
            for (const WireLinkPos step : wireLinkSteps) {
                const WireLinkPos next = board.Cell(cell).gridPos + step;
                if (!board.OutsideOfGrid(next)) around[cell].cells[around[cell].count++] = board.IndexOf(next);
            }
        }
    }

    void Run() {
        if (ends.empty() || std::ranges::any_of(ends, [](const auto& pair) { return pair[1] < 0; })) return;
        StartNext();
    }

    // The outcome, read once `Run` has returned. `first` and `explored` keep the first solution,
    // while `steps` goes on counting through the search for a second.
    std::vector<std::vector<int>> first;
    long explored = 0;
    long steps = 0;
    int found = 0;
    bool stopped = false;

private:
    /// The cells beside one, worked out once: the search asks for them at every step.
    struct Around {
        std::array<int, 4> cells{};
        int count = 0;
        const int* begin() const { return cells.data(); }
        const int* end() const { return cells.data() + count; }
    };

    const Around& Neighbours(int cell) const { return around[cell]; }

    int FreeAround(int cell) const {
        int free = 0;
        for (const int next : Neighbours(cell)) free += owner[next] == empty;
        return free;
    }

    /// Picks the wire, and the goal of it, with the fewest ways out, and lays it.
    void StartNext() {
        int best = -1;
        int bestEnd = 0;
        // One more than the four neighbours a cell can have, so an unfinished wire is always
        // picked, even one with no free cell around it. Ties keep the earlier wire and its first
        // goal.
        int fewest = 5;
        for (int wire = 0; wire < std::ssize(ends); ++wire) {
            if (done[wire]) continue;
            for (int end = 0; end < 2; ++end) {
                const int ways = FreeAround(ends[wire][end]);
                if (ways < fewest) best = wire, bestEnd = end, fewest = ways;
            }
        }
        // No wire is left to lay. That is a solution only if the wires also cover every cell.
        if (best < 0) {
            if (emptyCells == 0) Found();
            return;
        }
        paths[best] = {ends[best][bestEnd]};
        Extend(best, ends[best][1 - bestEnd]);
        // An empty path marks the wire as not begun, so `IsOpenEnd` and `Viable` count both its
        // goals as ends again.
        paths[best].clear();
    }

    void Found() {
        if (++found == 1) {
            // A copy, because the recursion empties `paths` as it backs out.
            first = paths;
            explored = steps;
        }
        if (found >= wanted) stopped = true;
    }

    void Extend(int wire, int target) {
        if (stopped) return;
        // The limit counts calls over the whole search, not depth: with a limit of 100, call 101
        // stops everything. Solutions found by then are kept.
        if (++steps > limit) {
            stopped = true;
            return;
        }
        const int head = paths[wire].back();
        for (const int next : Neighbours(head)) {
            if (stopped) return;
            // The partner goal is already owned by this wire, so it is tested before the check for
            // empty cells and leaves `emptyCells` alone. `done` is set before `Viable`, which must
            // no longer treat this wire's ends as open.
            if (next == target) {
                paths[wire].push_back(next);
                done[wire] = true;
                if (Viable()) StartNext();
                done[wire] = false;
                paths[wire].pop_back();
                continue;
            }
            if (owner[next] != empty) continue;
            // These three changes belong together: `Viable` reads them all, and they are taken
            // back in reverse order below, even when the search has been stopped deeper down.
            owner[next] = wire;
            --emptyCells;
            paths[wire].push_back(next);
            if (Viable()) Extend(wire, target);
            paths[wire].pop_back();
            ++emptyCells;
            owner[next] = empty;
        }
    }

    /// The ends that a path may still run between: each unfinished wire's head, or first goal, and its other goal.
    bool IsOpenEnd(int cell) const {
        const int wire = owner[cell];
        if (wire == empty || done[wire]) return false;
        if (!paths[wire].empty()) return cell == paths[wire].back() || cell == Target(wire);
        return cell == ends[wire][0] || cell == ends[wire][1];
    }

    // Needs a path that has begun: its first cell tells which goal the wire was started from, and
    // the other one is the target.
    int Target(int wire) const { return paths[wire].front() == ends[wire][0] ? ends[wire][1] : ends[wire][0]; }

    /// No empty cell is cut off, and every unfinished wire can still reach its goal through empty cells.
    bool Viable() {
        for (int cell = 0; cell < std::ssize(owner); ++cell) {
            if (owner[cell] != empty) continue;
            int ways = 0;
            // All goals are owned, so an empty cell can only be the middle of a wire and needs a
            // way in and a way out. A corner cell between a finished wire and one empty cell has
            // just one, and the position fails.
            for (const int next : Neighbours(cell)) ways += owner[next] == empty || IsOpenEnd(next);
            if (ways < 2) return false;
        }
        // The regions of empty cells, and the unfinished wires whose two ends each touches.
        region.assign(owner.size(), -1);
        int regions = 0;
        for (int cell = 0; cell < std::ssize(owner); ++cell) {
            if (owner[cell] != empty || region[cell] >= 0) continue;
            region[cell] = regions;
            stack = {cell};
            while (!stack.empty()) {
                const int at = stack.back();
                stack.pop_back();
                for (const int next : Neighbours(at)) {
                    // Marked when pushed, not when popped, so no cell enters the stack twice.
                    if (owner[next] == empty && region[next] < 0) region[next] = regions, stack.push_back(next);
                }
            }
            ++regions;
        }
        served.assign(regions, false);
        for (int wire = 0; wire < std::ssize(ends); ++wire) {
            if (done[wire]) continue;
            // A wire not yet begun is measured between its two goals, a begun one from its head to
            // its target.
            const int from = paths[wire].empty() ? ends[wire][0] : paths[wire].back();
            const int to = paths[wire].empty() ? ends[wire][1] : Target(wire);
            bool reachable = false;
            for (const int a : Neighbours(from)) {
                // Ends side by side need no empty cell, so the wire can finish, but this alone
                // serves no region.
                if (a == to) reachable = true;
                if (owner[a] != empty) continue;
                for (const int b : Neighbours(to)) {
                    // The rest of a wire is an unbroken run of empty cells, so it lies within one
                    // region, which must touch both ends.
                    if (owner[b] == empty && region[b] == region[a]) {
                        reachable = true;
                        served[region[a]] = true;
                    }
                }
            }
            if (!reachable) return false;
        }
        // A region that no unfinished wire touches at both ends could never be filled. With no
        // empty cells there are no regions, and this holds.
        return std::ranges::all_of(served, [](bool flag) { return flag; });
    }

    const WireLinkBoard& board;
    long limit;
    int wanted;
    int columns = 0;
    std::vector<int> owner;
    std::vector<std::array<int, 2>> ends;
    std::vector<std::vector<int>> paths;
    std::vector<bool> done;
    // `region`, `stack` and `served` are working space of `Viable`, filled afresh in each call;
    // nothing else reads them.
    std::vector<int> region;
    std::vector<Around> around;
    std::vector<int> stack;
    std::vector<bool> served;
    int emptyCells = 0;
};

}  // namespace

std::optional<WireLinkSolution> SolveWireLink(const WireLinkBoard& board, long limit, bool lookForSecond) {
    Search search(board, limit, lookForSecond ? 2 : 1);
    search.Run();
    if (search.found == 0) return std::nullopt;
    WireLinkSolution solution{.explored = search.explored, .searched = search.steps, .unique = search.found == 1};
    // One solution proves nothing if the search stopped early, be it at the limit or because only
    // one was wanted.
    if (search.stopped && search.found == 1) solution.unique = false;
    if (!lookForSecond) solution.searched = solution.explored;
    // The ways keep the order of the board's connections, but each starts at the goal that
    // `StartNext` chose, which may be `goal2`.
    for (const std::vector<int>& path : search.first) {
        std::vector<WireLinkPos>& cells = solution.paths.emplace_back();
        for (const int cell : path) cells.push_back(board.Cell(cell).gridPos);
    }
    return solution;
}

orvex::WireLinkDrop DrawWire(WireLinkBoard& board, const std::vector<WireLinkPos>& path) {
    if (path.empty()) return {};
    board.TileGrabbed(board.IndexOf(path.front()));
    // Starts at 1, since the first cell was grabbed. A path of one cell is pressed and released
    // without a drag.
    for (std::size_t step = 1; step < path.size(); ++step) board.TileHovered(board.IndexOf(path[step]));
    return board.TileDropped();
}

}  // namespace support
