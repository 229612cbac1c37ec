// Lays out sliding-bots boards, solves them with the game's own rules, and writes the game's board lists, hardest
// last, each with its shortest solution and a picture of it beside it:
//     build/dune-boards > Assets/Settings/Puzzles/Dune.yaml
#include <algorithm>
#include <cmath>
#include <random>
#include <set>

#include <fmt/core.h>

#include "puzzles/dune/DuneDifficultySetting.h"
#include "support/game/DuneSolver.h"
#include "tools/Deal.h"

namespace {

using engine::Int2;
using orvex::DuneBlockSetting;
using orvex::DuneBoard;

// An Int2 holds the row in x and the column in y, so a swipe down raises x and one to the right
// raises y.
constexpr Int2 down{1, 0};
constexpr Int2 right{0, 1};

struct Layout {
    DuneBoard board;
    // The same blocks that AddBlock has put on `board`, kept as index and position because the
    // board list names blocks that way, while the picture and the key read the blocked cells.
    std::vector<DuneBlockSetting> blocks;
    // Both counts stay 0 until Measure finds a solution.
    int swipes = 0;
    int explored = 0;
};

/// What to lay out: the grid, its robots and portals, how many blocks, and how many boards to try.
struct Kind {
    Int2 size;
    int robots, portals, blocks, count;
};

// The bounds are inclusive, hence size - 1. Braces evaluate left to right, so the row is always
// drawn before the column and a seed keeps giving the same cells.
Int2 RandomCell(std::mt19937& random, Int2 size) {
    return {std::uniform_int_distribution(0, size.x - 1)(random), std::uniform_int_distribution(0, size.y - 1)(random)};
}

/// Blocks first, then portals and robots on free cells; no robot starts on a portal.
std::optional<Layout> LayOut(std::mt19937& random, const Kind& kind) {
    Layout layout{.board = {.size = kind.size}};
    DuneBoard& board = layout.board;
    // One flag for each cell, all clear at first, sized before the first block is added: a 4 by 5
    // grid has 20.
    board.blocked.resize(static_cast<std::size_t>(kind.size.x * kind.size.y));
    const int types = static_cast<int>(DuneBoard::BlockTypes().size());
    // Running out of attempts here still leaves a usable board with fewer blocks, whereas missing
    // portals or robots reject it below.
    for (int attempt = 0; std::ssize(layout.blocks) < kind.blocks && attempt < 50; ++attempt) {
        const DuneBlockSetting block{.blockIndex = std::uniform_int_distribution(0, types - 1)(random),
                                     .gridPos = RandomCell(random, kind.size)};
        // Only a block that the board accepted is listed, which keeps the two records in step.
        if (board.AddBlock(block.gridPos, block.blockIndex)) layout.blocks.push_back(block);
    }
    // Looks at the board as it stands at each call, so a portal or robot just added is no longer
    // free and no cell is given twice.
    const auto free = [&](Int2 cell) {
        return !board.IsBlocked(cell) && !board.IsPortal(cell) && !board.HasRobot(cell);
    };
    for (int attempt = 0; std::ssize(board.portals) < kind.portals && attempt < 100; ++attempt) {
        if (const Int2 cell = RandomCell(random, kind.size); free(cell)) board.portals.push_back(cell);
    }
    for (int attempt = 0; std::ssize(board.robots) < kind.robots && attempt < 100; ++attempt) {
        if (const Int2 cell = RandomCell(random, kind.size); free(cell)) board.robots.push_back(cell);
    }
    if (std::ssize(board.portals) < kind.portals || std::ssize(board.robots) < kind.robots) return std::nullopt;
    // As the board file lists them: row by row.
    std::ranges::sort(board.portals, {}, [](Int2 cell) { return std::pair(cell.x, cell.y); });
    return layout;
}

/// Whether swiping one way over and over fills the portals.
bool OneWayFills(DuneBoard board) {
    for (const Int2 direction : orvex::duneDirections) {
        // Each direction starts from the untouched board. A 4 by 5 board gets up to five swipes
        // each way, with a check after every one. The starting position itself is not checked;
        // main has turned solved boards away by then.
        DuneBoard at = board;
        for (int swipe = 0; swipe < std::max(board.size.x, board.size.y); ++swipe) {
            at = Swipe(at, direction).board;
            if (at.IsSolved()) return true;
        }
    }
    return false;
}

std::string Cell(Int2 cell) {
    return fmt::format("[{}, {}]", cell.x, cell.y);
}

std::string Key(const Layout& layout) {
    // The size has to be in the key because the flags below run on without row breaks: 4 by 5 and
    // 5 by 4 both give 20 of them.
    std::string key = fmt::format("{}x{}:{}", layout.board.size.x, layout.board.size.y, layout.board.Key());
    // LayOut has sorted the portals, so the same set drawn in another order gives the same text.
    for (const Int2 portal : layout.board.portals) key += Cell(portal);
    for (const bool blocked : layout.board.blocked) key += blocked ? '#' : '.';
    return key;
}

/// A picture of the board, a row a line: R a robot, O a portal, # a block.
std::vector<std::string> Picture(const DuneBoard& board) {
    std::vector<std::string> rows;
    for (int row = 0; row < board.size.x; ++row) {
        std::string line;
        for (int column = 0; column < board.size.y; ++column) {
            const Int2 cell{row, column};
            // The first match wins: a robot standing on a portal would show as R and hide the O.
            const char mark = board.IsBlocked(cell)  ? '#'
                              : board.HasRobot(cell) ? 'R'
                              : board.IsPortal(cell) ? 'O'
                                                     : '.';
            line += (line.empty() ? "" : " ") + std::string(1, mark);
        }
        rows.push_back(line);
    }
    return rows;
}

bool Measure(Layout& layout) {
    // A board without a solution returns false and keeps its old counts.
    const std::optional<support::DuneSolution> solution = support::SolveDune(layout.board);
    if (!solution) return false;
    layout.swipes = static_cast<int>(solution->swipes.size());
    layout.explored = solution->explored;
    return true;
}

void Print(const Layout& layout, int id) {
    const DuneBoard& board = layout.board;
    fmt::print("  # {} swipes, {} placings\n", layout.swipes, layout.explored);
    for (const std::string& row : Picture(board)) fmt::print("  #   {}\n", row);
    std::string robots;
    for (const Int2 robot : board.robots) robots += (robots.empty() ? "" : ", ") + Cell(robot);
    std::string portals;
    for (const Int2 portal : board.portals) {
        // Doubled braces print as single ones, giving for example {cellType: 1, gridPos: [2, 1]}.
        portals += fmt::format("{}{{cellType: 1, gridPos: {}}}", portals.empty() ? "" : ", ", Cell(portal));
    }
    std::string blocks;
    for (const DuneBlockSetting& block : layout.blocks) {
        blocks += fmt::format("{}{{blockIndex: {}, gridPos: {}}}", blocks.empty() ? "" : ", ", block.blockIndex,
                              Cell(block.gridPos));
    }
    fmt::print(
        "  - {{class: DuneDifficultySetting, difficultyId: {}, gridSize: [{}, {}], robotPositions: [{}],\n"
        "     specialCells: [{}],\n"
        "     blocks: [{}]}}\n",
        id, board.size.x, board.size.y, robots, portals, blocks);
}

}  // namespace

int main() {
    // The fixed seed makes a rerun with the same standard library deal the same boards.
    std::mt19937 random(20261229);
    std::vector<Layout> pool;
    std::set<std::string> keys;
    const std::vector<Kind> kinds = {
        {{4, 4}, 2, 2, 1, 300}, {{4, 5}, 2, 2, 2, 300}, {{5, 5}, 2, 2, 3, 300},
        {{5, 5}, 3, 3, 3, 200}, {{5, 6}, 3, 3, 3, 200}, {{6, 6}, 3, 3, 4, 120},
        {{6, 6}, 4, 3, 4, 80},  {{6, 7}, 4, 4, 5, 60},  {{7, 7}, 4, 4, 6, 40},
    };
    for (const Kind& kind : kinds) {
        int kept = 0;
        for (int attempt = 0; attempt < kind.count; ++attempt) {
            std::optional<Layout> layout = LayOut(random, kind);
            // The cheap tests come first, so that the solver runs only on boards that pass them.
            if (!layout || layout->board.IsSolved() || OneWayFills(layout->board)) continue;
            // The key is stored before solving, so a repeat of a board that was refused is not
            // solved again. A solution of four swipes is too short, five is enough.
            if (!keys.insert(Key(*layout)).second || !Measure(*layout) || layout->swipes < 5) continue;
            pool.push_back(*layout);
            ++kept;
        }
        fmt::print(stderr, "{}x{}, {} robots, {} portals: {} boards\n", kind.size.x, kind.size.y, kind.robots,
                   kind.portals, kept);
    }
    // Deal counts on this order, taking the last six as challenges. Among boards of equal swipes,
    // the one whose solution took fewer placings to find comes first.
    std::ranges::sort(pool, {}, [](const Layout& layout) { return std::pair(layout.swipes, layout.explored); });
    // Progress goes to stderr, since stdout is the board list itself.
    fmt::print(stderr, "{} boards laid out, {} to {} swipes\n", pool.size(), pool.front().swipes, pool.back().swipes);

    // The ladder climbs through the whole pool, the challenges are the six hardest, and the rooms take the boards
    // in between.
    const auto [ladder, challenges, rooms] = tools::Deal(pool, {.climb = 1.2, .roomsFrom = {1, 3}, .roomStride = 5});

    // The tutorial: its hand shows a slide towards the viewer, then one to the right, and a third swipe finishes it.
    Layout tutorial{.board = {.size = {4, 4}, .robots = {{0, 0}, {0, 2}}, .portals = {{2, 1}, {2, 3}}}};
    tutorial.board.blocked.resize(16);
    // The block is entered twice, here for the printed list and below on the board that the solver
    // sees.
    tutorial.blocks.push_back({.blockIndex = 0, .gridPos = {3, 0}});
    tutorial.board.AddBlock({3, 0}, 0);
    Measure(tutorial);
    const DuneBoard shown = Swipe(Swipe(tutorial.board, down).board, right).board;
    // Stops before anything reaches stdout if the tutorial no longer fits its hand: three swipes
    // in all, and one left after the two shown. An unsolved tutorial still has 0 swipes and ends
    // here too.
    if (tutorial.swipes != 3 || support::SolveDune(shown)->swipes.size() != 1) return 1;

    for (int pack = 0; pack < 6; ++pack) {
        double sum = 0;
        for (int order = pack * 5; order < pack * 5 + 5; ++order) {
            // The tutorial takes place 0, which shifts the ladder by one: the last pack covers
            // places 25 to 29 and reads ladder[24] to ladder[28].
            sum += order == 0 ? tutorial.swipes : ladder[order - 1].swipes;
        }
        fmt::print(stderr, "pack {}: {} swipes on average\n", pack + 1, sum / 5);
    }

    fmt::print(
        "# The sliding-bots game. Each board's comment gives its shortest solution, the placings of its robots that\n"
        "# finding it looked at, and a picture of it: R a robot, O a portal, # a block. Made by dune-boards.\n"
        "class: PuzzleSceneSetting\nid: 2\npuzzleName: Dune\nambientMusic: [puzzling]\n");
    fmt::print(
        "# The arcade's ladder, in packs of five. The first is the tutorial: a swipe down, then one to the right, as "
        "its\n"
        "# hand shows, and one more.\n"
        "difficulties:\n");
    Print(tutorial, 0);
    // No sorting is needed: the rungs' heights never fall, and a rung whose board is taken steps
    // to a harder one. With a climb of 1.2, the middle rung, 14 of 28, stands about 0.44 of the
    // way up.
    for (int id = 1; const Layout& layout : ladder) Print(layout, id++);
    fmt::print("challengeDifficulties:\n");
    // Each list has its own range of ids: 0 to 29 for the ladder with its tutorial, 100 to 105
    // here, and 200 to 209 for the rooms.
    for (int id = 100; const Layout& layout : challenges) Print(layout, id++);
    fmt::print("# For the terminals of rooms.\notherDifficulties:\n");
    for (int id = 200; const Layout& layout : rooms) Print(layout, id++);
}
