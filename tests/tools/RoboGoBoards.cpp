// Lays out chase boards at random, solves them with the game's own rules, and writes the game's board lists, hardest
// last, with each board's shortest solution beside it:
//     build/robogo-boards > Assets/Settings/Puzzles/RoboGo.yaml
#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <random>
#include <set>
#include <tuple>

#include <fmt/core.h>

#include "support/game/RoboGoSolver.h"
#include "tools/Deal.h"

namespace {

using orvex::RoboGoBoard;
using orvex::RoboGoCell;
using orvex::RoboGoLink;

struct Link {
    RoboGoCell a, b;
    int type = 0;
};

struct Layout {
    int rows = 0;
    int cols = 0;
    RoboGoCell start;
    RoboGoCell goal;
    /// The link onto the goal comes last, so that the guard starts at its far end.
    std::vector<Link> links;
    int moves = 0;
    /// Moves beyond the shortest walk to the goal that no guard minds: what the guard costs.
    int detour = 0;
    int explored = 0;
};

RoboGoBoard BoardOf(const Layout& layout) {
    RoboGoBoard board = RoboGoBoard::Sized(layout.rows, layout.cols);
    for (const Link& link : layout.links) board.Join(link.a, link.b, static_cast<RoboGoLink>(link.type));
    board.start = layout.start;
    board.goal = layout.goal;
    const Link& last = layout.links.back();
    board.guardStart = last.a == layout.goal ? last.b : last.a;
    return board;
}

std::string Key(const Layout& layout) {
    std::vector<std::string> links;
    for (const Link& link : layout.links) {
        const auto [a, b] = std::minmax(link.a, link.b);
        links.push_back(fmt::format("{}{}{}{}{}", a.row, a.col, b.row, b.col, link.type));
    }
    std::ranges::sort(links);
    std::string key = fmt::format("{}{}{}{}|", layout.start.row, layout.start.col, layout.goal.row, layout.goal.col);
    for (const std::string& link : links) key += link + ',';
    return key;
}

/// Steps between the two for a robot that no guard minds.
int WalkingDistance(const RoboGoBoard& board, RoboGoCell from, RoboGoCell to) {
    std::vector<std::pair<RoboGoCell, int>> queue{{from, 0}};
    std::set<RoboGoCell> seen{from};
    for (std::size_t at = 0; at < queue.size(); ++at) {
        const auto [cell, steps] = queue[at];
        if (cell == to) return steps;
        for (const RoboGoBoard::Link& link : board.LinksOf(cell)) {
            if (board.CanWalk(cell, link.to) && seen.insert(link.to).second) queue.push_back({link.to, steps + 1});
        }
    }
    return -1;
}

bool Crosses(const std::vector<Link>& links, RoboGoCell a, RoboGoCell b) {
    if (a.row == b.row || a.col == b.col) return false;
    // The other diagonal of the same square.
    const RoboGoCell c{a.row, b.col};
    const RoboGoCell d{b.row, a.col};
    return std::ranges::any_of(
        links, [&](const Link& link) { return (link.a == c && link.b == d) || (link.a == d && link.b == c); });
}

bool Linked(const std::vector<Link>& links, RoboGoCell a, RoboGoCell b) {
    return std::ranges::any_of(
        links, [&](const Link& link) { return (link.a == a && link.b == b) || (link.a == b && link.b == a); });
}

/// A connected tangle of links over most of the grid, with loops in it, and a goal with one way in.
std::optional<Layout> LayOut(std::mt19937& random, int rows, int cols) {
    std::uniform_real_distribution<float> unit(0, 1);
    Layout layout{.rows = rows, .cols = cols};
    std::vector<RoboGoCell> cells;
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < cols; ++col) {
            if (unit(random) > .12f) cells.push_back({row, col});
        }
    }
    const auto isCell = [&](RoboGoCell cell) { return std::ranges::find(cells, cell) != cells.end(); };
    const auto drawType = [&] {
        const float roll = unit(random);
        return roll < .58f ? 0 : roll < .84f ? 1 : 2;
    };
    // A random spanning tree first, mostly straight, then loops.
    std::vector<RoboGoCell> reached{cells[std::uniform_int_distribution<std::size_t>(0, cells.size() - 1)(random)]};
    std::vector<Link> links;
    for (int tries = 0; reached.size() < cells.size() && tries < 4000; ++tries) {
        const RoboGoCell from = reached[std::uniform_int_distribution<std::size_t>(0, reached.size() - 1)(random)];
        const bool diagonal = unit(random) < .18f;
        const RoboGoCell step = diagonal ? RoboGoCell{unit(random) < .5f ? -1 : 1, unit(random) < .5f ? -1 : 1}
                                         : (unit(random) < .5f ? RoboGoCell{unit(random) < .5f ? -1 : 1, 0}
                                                               : RoboGoCell{0, unit(random) < .5f ? -1 : 1});
        const RoboGoCell to = from + step;
        if (!isCell(to) || std::ranges::find(reached, to) != reached.end() || Crosses(links, from, to)) continue;
        links.push_back({from, to, drawType()});
        reached.push_back(to);
    }
    for (const RoboGoCell from : cells) {
        for (const RoboGoCell step : {RoboGoCell{0, 1}, RoboGoCell{1, 0}, RoboGoCell{1, 1}, RoboGoCell{1, -1}}) {
            const RoboGoCell to = from + step;
            const float chance = step.row != 0 && step.col != 0 ? .08f : .3f;
            if (!isCell(to) || Linked(links, from, to) || Crosses(links, from, to) || unit(random) > chance) continue;
            links.push_back({from, to, drawType()});
        }
    }
    // The goal keeps one link, which goes last.
    layout.goal = reached[std::uniform_int_distribution<std::size_t>(0, reached.size() - 1)(random)];
    std::vector<Link> onGoal;
    std::erase_if(links, [&](const Link& link) {
        if (link.a != layout.goal && link.b != layout.goal) return false;
        onGoal.push_back(link);
        return true;
    });
    if (onGoal.empty()) return std::nullopt;
    // The goal's own walkway shows the way in, which is open.
    Link entrance = onGoal[std::uniform_int_distribution<std::size_t>(0, onGoal.size() - 1)(random)];
    entrance.type = 0;
    if (entrance.b != layout.goal) std::swap(entrance.a, entrance.b);
    links.push_back(entrance);
    layout.links = links;
    // The robot starts well away from the goal.
    const RoboGoBoard board = BoardOf(layout);
    std::vector<RoboGoCell> starts;
    for (const RoboGoCell cell : board.Points()) {
        if (cell != board.guardStart && WalkingDistance(board, cell, layout.goal) >= 3) starts.push_back(cell);
    }
    if (starts.empty()) return std::nullopt;
    layout.start = starts[std::uniform_int_distribution<std::size_t>(0, starts.size() - 1)(random)];
    return layout;
}

bool Measure(Layout& layout) {
    const std::optional<support::RoboGoSolution> solution = support::SolveRoboGo(BoardOf(layout));
    if (!solution) return false;
    const RoboGoBoard board = BoardOf(layout);
    layout.moves = static_cast<int>(solution->moves.size());
    layout.detour = layout.moves - WalkingDistance(board, layout.start, layout.goal);
    layout.explored = solution->explored;
    return true;
}

void Print(const Layout& layout, int id) {
    std::string links;
    for (const Link& link : layout.links) {
        links += fmt::format("{}[{}, {}, {}, {}, {}]", links.empty() ? "" : ", ", link.a.row, link.a.col, link.b.row,
                             link.b.col, link.type);
    }
    fmt::print(
        "  - class: RoboGoDifficultySetting  # {} moves, {} of them for the guard, {} states, {}x{}\n"
        "    difficultyId: {}\n    playerSpawnPosition: [{}, {}]\n    goalPosition: [{}, {}]\n    connections: [{}]\n",
        layout.moves, layout.detour, layout.explored, layout.rows, layout.cols, id, layout.start.row, layout.start.col,
        layout.goal.row, layout.goal.col, links);
}

}  // namespace

int main() {
    std::mt19937 random(20261229);
    std::vector<Layout> pool;
    std::set<std::string> keys;
    // Rows, columns, and how many to lay out of that size.
    const std::vector<std::array<int, 3>> sizes = {{3, 3, 20000}, {3, 4, 20000}, {4, 4, 12000},
                                                   {4, 5, 8000},  {5, 5, 6000},  {5, 6, 4000}};
    // The fewest moves a board of each size must take: a bigger board is there to be harder.
    const std::vector<int> fewest = {5, 6, 8, 9, 10, 11};
    const int most = 30;
    for (std::size_t kind = 0; kind < sizes.size(); ++kind) {
        const auto [rows, cols, count] = sizes[kind];
        for (int attempt = 0; attempt < count; ++attempt) {
            std::optional<Layout> layout = LayOut(random, rows, cols);
            // A board that the robot could simply walk, as if no guard were there, is no puzzle, and one of more than
            // `most` moves is a chore.
            if (!layout || !Measure(*layout) || layout->moves < fewest[kind] || layout->moves > most ||
                layout->detour < 1)
                continue;
            if (!keys.insert(Key(*layout)).second) continue;
            pool.push_back(*layout);
        }
        fmt::print(stderr, "{}x{}: {} boards so far\n", rows, cols, pool.size());
    }
    const auto harder = [](const Layout& a, const Layout& b) {
        return std::tie(a.moves, a.explored) < std::tie(b.moves, b.explored);
    };
    std::ranges::sort(pool, harder);
    fmt::print(stderr, "{} boards laid out, {} to {} moves\n", pool.size(), pool.front().moves, pool.back().moves);

    // The ladder climbs through the whole pool, the challenges are the six hardest, and the rooms take the easier
    // boards in between.
    const auto [ladder, challenges, rooms] = tools::Deal(pool, {.climb = 1.3, .roomsFrom = {1, 5}, .roomStride = 7});

    fmt::print(
        "# The robot-and-guard chase. Each link is [row1, column1, row2, column2, type], rows counted from the far\n"
        "# side: type 0 is open, 1 covered (walkable, but the guard cannot see along it), 2 a gap that only the\n"
        "# guard's eye crosses. The guard starts at the far end of the last link on the goal. Each board's comment\n"
        "# gives its shortest solution, how many of its moves go to dodging the guard (beyond the shortest walk to "
        "the\n"
        "# goal), the states that finding it looked at, and its size. Made by robogo-boards.\n"
        "class: PuzzleSceneSetting\nid: 5\npuzzleName: RoboGo\nambientMusic: [puzzling]\n");
    fmt::print(
        "# The arcade's ladder. The first is the tutorial: the hand shows the one point the robot can reach, and the\n"
        "# guard chases it round the loop until the covered link hides it.\n"
        "difficulties:\n");
    Layout tutorial{.rows = 3,
                    .cols = 3,
                    .start = {2, 2},
                    .goal = {0, 2},
                    .links = {{{2, 2}, {2, 1}},
                              {{2, 1}, {1, 1}},
                              {{1, 1}, {0, 1}},
                              {{2, 1}, {2, 0}},
                              {{2, 0}, {1, 0}},
                              {{1, 0}, {0, 0}},
                              {{0, 0}, {0, 1}, 1},
                              {{0, 1}, {0, 2}}}};
    Measure(tutorial);
    Print(tutorial, 0);
    for (int id = 1; const Layout& layout : ladder) Print(layout, id++);
    fmt::print("challengeDifficulties:\n");
    for (int id = 100; const Layout& layout : challenges) Print(layout, id++);
    fmt::print("# For the terminals of rooms.\notherDifficulties:\n");
    for (int id = 200; const Layout& layout : rooms) Print(layout, id++);
}
