// Lays out box-pushing boards, solves them with the game's own rules, and writes the game's board lists, each pack
// harder than the last, with each board drawn and measured beside it:
//     build/boxpush-boards > Assets/Settings/Puzzles/BoxPush.yaml
//
// A board is made backwards: its barrels start on their pads, and the robot walks about pulling them away, so that
// pushing them back is always possible. The solver then finds how few pushes it really takes.
#include <algorithm>
#include <cmath>
#include <random>
#include <set>
#include <tuple>

#include <fmt/core.h>

#include "engine/base/Names.h"
#include "support/game/BoxPushSolver.h"
#include "tools/Deal.h"

namespace {

using engine::Int2;
using orvex::BoxPushBoard;
using orvex::BoxPushCellType;
using orvex::BoxPushElementType;

constexpr Int2 directions[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
constexpr BoxPushElementType barrelColors[] = {BoxPushElementType::Red, BoxPushElementType::Blue,
                                               BoxPushElementType::Green, BoxPushElementType::Yellow,
                                               BoxPushElementType::Purple};

struct Layout {
    BoxPushBoard board;
    int pushes = 0;
    int steps = 0;
    int explored = 0;
};

/// What to lay out: the grid with its outer walls, how many barrels and obstacles, and how much inner wall.
struct Kind {
    int rows, columns, barrels, obstacles;
    float walls;
    /// Pulls while laying out.
    int scramble;
    int count;
};

/// A room walled all round, with some wall inside it too. Floor that the largest open part does not reach is walled
/// up.
std::optional<BoxPushBoard> Room(std::mt19937& random, const Kind& kind) {
    BoxPushBoard board = BoxPushBoard::Walled(kind.rows, kind.columns);
    std::uniform_real_distribution<float> chance(0, 1);
    for (int row = 1; row + 1 < kind.rows; ++row) {
        for (int column = 1; column + 1 < kind.columns; ++column) {
            if (chance(random) >= kind.walls) board.SetCell({row, column}, BoxPushCellType::Empty);
        }
    }
    std::vector<int> part(kind.rows * kind.columns, -1);
    std::vector<int> sizes;
    for (int start = 0; start < std::ssize(part); ++start) {
        if (part[start] >= 0 || !board.CanStand({start / kind.columns, start % kind.columns})) continue;
        const int id = static_cast<int>(sizes.size());
        std::vector<Int2> queue{{start / kind.columns, start % kind.columns}};
        part[start] = id;
        for (std::size_t next = 0; next < queue.size(); ++next) {
            for (const Int2 direction : directions) {
                const Int2 cell = queue[next] + direction;
                if (!board.CanStand(cell) || part[cell.x * kind.columns + cell.y] >= 0) continue;
                part[cell.x * kind.columns + cell.y] = id;
                queue.push_back(cell);
            }
        }
        sizes.push_back(static_cast<int>(queue.size()));
    }
    if (sizes.empty()) return std::nullopt;
    const int largest = static_cast<int>(std::ranges::max_element(sizes) - sizes.begin());
    for (int cell = 0; cell < std::ssize(part); ++cell) {
        if (part[cell] != largest) board.SetCell({cell / kind.columns, cell % kind.columns}, BoxPushCellType::Wall);
    }
    return board;
}

std::vector<Int2> FreeCells(const BoxPushBoard& board) {
    std::vector<Int2> cells;
    for (int row = 0; row < board.rows; ++row) {
        for (int column = 0; column < board.columns; ++column) {
            if (board.CanStand({row, column}) && board.PieceAt({row, column}) < 0) cells.push_back({row, column});
        }
    }
    return cells;
}

/// No barrel starts on a pad of its own colour.
bool StartsUntidy(const BoxPushBoard& board) {
    return std::ranges::none_of(board.pieces, [&](const BoxPushBoard::Piece& piece) {
        return board.TypeAt(piece.cell) == BoxPushCellType::Destination && board.ColorAt(piece.cell) == piece.type;
    });
}

/// The free cells that the robot can walk to, its own among them.
std::vector<Int2> Reachable(const BoxPushBoard& board) {
    std::vector<Int2> reached{board.PlayerCell()};
    for (std::size_t next = 0; next < reached.size(); ++next) {
        for (const Int2 direction : directions) {
            const Int2 cell = reached[next] + direction;
            if (board.CanStand(cell) && board.PieceAt(cell) < 0 && std::ranges::count(reached, cell) == 0) {
                reached.push_back(cell);
            }
        }
    }
    return reached;
}

/// Barrels on their pads, obstacles and the robot anywhere, and then the robot pulls things away from where they
/// belong: each pull undoes a push.
std::optional<BoxPushBoard> LayOut(std::mt19937& random, const Kind& kind) {
    std::optional<BoxPushBoard> board = Room(random, kind);
    if (!board) return std::nullopt;
    std::vector<Int2> free = FreeCells(*board);
    if (std::ssize(free) < kind.barrels * 3 + kind.obstacles + 4) return std::nullopt;
    std::ranges::shuffle(free, random);
    int taken = 0;
    for (int barrel = 0; barrel < kind.barrels; ++barrel) {
        const BoxPushElementType color = barrelColors[barrel % std::size(barrelColors)];
        board->SetCell(free[taken], BoxPushCellType::Destination, color);
        board->pieces.push_back({color, free[taken++]});
    }
    for (int obstacle = 0; obstacle < kind.obstacles; ++obstacle) {
        board->pieces.push_back({BoxPushElementType::Obstacle, free[taken++]});
    }
    board->player = static_cast<int>(board->pieces.size());
    board->pieces.push_back({BoxPushElementType::Player, free[taken++]});

    // Each pull: the robot walks to a piece, takes hold of it and steps back, most often with the piece it pulled last.
    int last = -1;
    const auto onPad = [&](int piece) {
        return board->TypeAt(board->pieces[piece].cell) == BoxPushCellType::Destination;
    };
    for (int pull = 0; pull < kind.scramble * 3; ++pull) {
        // Past the planned pulls, only what still stands on a pad is pulled.
        const bool tidying = pull >= kind.scramble;
        if (tidying && StartsUntidy(*board)) break;
        const std::vector<Int2> reach = Reachable(*board);
        struct Pull {
            int piece;
            Int2 from, direction;
        };
        std::vector<Pull> pulls;
        for (int piece = 0; piece < std::ssize(board->pieces); ++piece) {
            if (piece == board->player || (tidying && !onPad(piece))) continue;
            for (const Int2 direction : directions) {
                const Int2 from = board->pieces[piece].cell + direction;
                const Int2 to = from + direction;
                if (std::ranges::count(reach, from) == 0 || !board->CanStand(to) || board->PieceAt(to) >= 0) continue;
                pulls.push_back({piece, from, direction});
            }
        }
        if (pulls.empty()) break;
        std::vector<Pull> again;
        std::ranges::copy_if(pulls, std::back_inserter(again), [&](const Pull& p) { return p.piece == last; });
        std::uniform_real_distribution<float> chance(0, 1);
        const std::vector<Pull>& choice = !again.empty() && chance(random) < 0.6f ? again : pulls;
        const Pull& chosen = choice[std::uniform_int_distribution<int>(0, std::ssize(choice) - 1)(random)];
        board->pieces[chosen.piece].cell = chosen.from;
        board->pieces[board->player].cell = chosen.from + chosen.direction;
        last = chosen.piece;
    }
    // And then wanders off.
    std::vector<Int2> reach = Reachable(*board);
    std::erase_if(reach, [&](Int2 cell) { return board->TypeAt(cell) == BoxPushCellType::Destination; });
    if (reach.empty()) return std::nullopt;
    board->pieces[board->player].cell = reach[std::uniform_int_distribution<int>(0, std::ssize(reach) - 1)(random)];
    return board;
}

std::string Drawing(const BoxPushBoard& board, std::string_view indent) {
    std::string text = support::BoxPushTextOf(board);
    std::string drawing;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find(' ', start), text.size());
        drawing += fmt::format("{}#   {}\n", indent, text.substr(start, end - start));
        start = end + 1;
    }
    return drawing;
}

void Print(const Layout& layout, int id) {
    const BoxPushBoard& board = layout.board;
    std::string cells;
    for (int row = 0; row < board.rows; ++row) {
        for (int column = 0; column < board.columns; ++column) {
            const Int2 cell{row, column};
            if (!board.CanStand(cell)) continue;
            cells += cells.empty() ? "" : ", ";
            cells += board.TypeAt(cell) == BoxPushCellType::Destination
                         ? fmt::format("[{}, {}, {}]", row, column, engine::EnumName(board.ColorAt(cell)))
                         : fmt::format("[{}, {}]", row, column);
        }
    }
    std::string elements;
    // The robot first, then the barrels and obstacles.
    std::vector<BoxPushBoard::Piece> pieces = board.pieces;
    std::ranges::stable_partition(pieces, [](const auto& piece) { return piece.type == BoxPushElementType::Player; });
    for (const BoxPushBoard::Piece& piece : pieces) {
        elements += elements.empty() ? "" : ", ";
        elements += piece.type == BoxPushElementType::Player
                        ? fmt::format("[{}, {}]", piece.cell.x, piece.cell.y)
                        : fmt::format("[{}, {}, {}]", piece.cell.x, piece.cell.y, engine::EnumName(piece.type));
    }
    fmt::print("  # {}: {} pushes, {} steps, {} positions\n{}", id, layout.pushes, layout.steps, layout.explored,
               Drawing(board, "  "));
    fmt::print("  - class: BoxPushDifficultySetting\n    difficultyId: {}\n    gridSize: [{}, {}]\n", id, board.rows,
               board.columns);
    fmt::print("    cells: [{}]\n    elements: [{}]\n", cells, elements);
}

std::optional<Layout> Measured(const BoxPushBoard& board, int limit) {
    const std::optional<support::BoxPushSolution> solution = support::SolveBoxPush(board, limit);
    if (!solution) return std::nullopt;
    return Layout{board, solution->pushes, static_cast<int>(solution->steps.size()), solution->explored};
}

/// Boards of that kind, worth playing: some pushes, and none of them already in `keys`.
std::vector<Layout> LayOutMany(std::mt19937& random, const Kind& kind, std::set<std::string>& keys) {
    std::vector<Layout> pool;
    for (int attempt = 0; attempt < kind.count; ++attempt) {
        const std::optional<BoxPushBoard> board = LayOut(random, kind);
        if (!board || !StartsUntidy(*board) || !keys.insert(support::BoxPushTextOf(*board)).second) continue;
        std::optional<Layout> layout = Measured(*board, 60'000);
        if (layout && layout->pushes >= 4) pool.push_back(std::move(*layout));
    }
    fmt::print(stderr, "{}x{}, {} barrels, {} obstacles: {} boards\n", kind.rows, kind.columns, kind.barrels,
               kind.obstacles, pool.size());
    return pool;
}

bool Easier(const Layout& a, const Layout& b) {
    return std::tie(a.pushes, a.steps, a.explored) < std::tie(b.pushes, b.steps, b.explored);
}

}  // namespace

int main() {
    std::mt19937 random(20261229);
    std::set<std::string> keys;

    // The tutorial: the hand shows the robot two cells to the left, which puts the red barrel on its pad, and the green
    // one then wants a short way round.
    const Layout tutorial = Measured(support::BoxPushBoardOf({
                                         "#######",
                                         "#..g..#",
                                         "#r.R@##",
                                         "#...G.#",
                                         "#.....#",
                                         "#######",
                                     }),
                                     1'000)
                                .value();
    keys.insert(support::BoxPushTextOf(tutorial.board));

    // Many boards of every kind, from small rooms with two barrels to large ones with four and an obstacle, make a
    // pool ordered by the fewest pushes that solve them.
    const std::vector<Kind> kinds = {
        {6, 7, 2, 0, .12f, 20, 150}, {7, 7, 2, 0, .15f, 30, 150}, {7, 8, 2, 1, .18f, 40, 200},
        {7, 8, 3, 0, .2f, 50, 300},  {8, 8, 3, 1, .25f, 60, 400}, {8, 9, 3, 0, .28f, 80, 400},
        {9, 9, 3, 1, .3f, 90, 400},  {9, 9, 4, 0, .3f, 100, 400},
    };
    std::vector<Layout> pool;
    for (const Kind& kind : kinds) {
        std::vector<Layout> some = LayOutMany(random, kind, keys);
        pool.insert(pool.end(), some.begin(), some.end());
    }
    std::ranges::sort(pool, Easier);

    // The challenges are the six hardest; the ladder climbs evenly through the rest, and the rooms take boards from
    // the middle that the ladder left.
    const tools::Dealt<Layout> dealt =
        tools::Deal(pool, {.climb = 0.7, .seek = -1, .roomsFrom = {2, 5}, .roomStride = 2});
    const std::vector<Layout>& challenges = dealt.challenges;
    const std::vector<Layout>& rooms = dealt.rooms;
    std::vector<Layout> ladder{tutorial};
    ladder.insert(ladder.end(), dealt.ladder.begin(), dealt.ladder.end());
    std::ranges::sort(ladder.begin() + 1, ladder.end(), Easier);

    fmt::print(
        "# The box-pushing game. Each board is drawn in the comment above it: # a wall, . floor, @ the robot, O an\n"
        "# obstacle, a capital a barrel and a small letter a pad of that colour (Green, Red, Blue, Purple, Yellow).\n"
        "# Its measure is the fewest pushes that solve it, the steps of that solution, and the positions that finding\n"
        "# it looked at. A cell is [row, column], row 0 at the far side; walls stand where no cell is listed. Made by\n"
        "# boxpush-boards.\n"
        "class: PuzzleSceneSetting\nid: 1\npuzzleName: BoxPush\nambientMusic: [puzzling]\n");
    fmt::print("# The arcade's ladder, in packs of five. The first is the tutorial.\ndifficulties:\n");
    for (int id = 0; const Layout& layout : ladder) Print(layout, id++);
    fmt::print("challengeDifficulties:\n");
    for (int id = 100; const Layout& layout : challenges) Print(layout, id++);
    fmt::print("# For the terminals of rooms.\notherDifficulties:\n");
    for (int id = 200; const Layout& layout : rooms) Print(layout, id++);
}
