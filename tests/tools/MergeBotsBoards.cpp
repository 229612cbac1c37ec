// Deals merging-bots boards, solves them with the game's own rules, and writes the game's board lists, each pack of
// the ladder harder than the one before, with each board's solution length beside it:
//     build/mergebots-boards > Assets/Settings/Puzzles/MergeBots.yaml
// The deep packs take it some minutes.
#include <algorithm>
#include <map>
#include <random>
#include <set>

#include <fmt/core.h>

#include "support/game/MergeBotsSolver.h"

namespace {

using orvex::MergeBotsBoard;
using Tile = MergeBotsBoard::Tile;

constexpr int goalType = MergeBotsBoard::goalType;
/// Positions the solver may look at for one board: deep boards branch widely.
constexpr int solverLimit = 100'000;
/// Once a pack has boards enough, dealing stops after this many deals: deep packs are slow to solve.
constexpr int enoughDeals = 120;
constexpr Tile sides[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

struct Robot {
    Tile tile;
    int type = 0;
    int size = 0;
    bool dead = false;
};

struct Deal {
    int rows = 4;
    int columns = 4;
    std::vector<Robot> robots;
    int moves = 0;
    int explored = 0;
};

/// What a pack asks of its boards: their size, how the goal robots are hidden, and the length of their solutions.
/// Two dead goal robots stand in a nest, walled in by dead robots of the top size, which never merge, but for one
/// gate: a dead robot that merges away with two live ones of its kind.
struct Pack {
    int rows, columns;
    /// Out of four, how often a gate or a wall before it is a size bigger, which takes merges to grow robots for it.
    int bigWalls;
    /// Out of four, how often each other side of the gate is walled too, by a robot that merges away.
    int outerWalls;
    /// Robots that only stand in the way.
    int strays;
    /// The most robots of the bigger size given toward a bigger wall; the rest of the two it takes are grown from the
    /// smallest, three for each.
    int givenBig;
    int fewestMoves, mostMoves;
};

MergeBotsBoard BoardOf(const Deal& deal) {
    MergeBotsBoard board = MergeBotsBoard::Empty(deal.rows, deal.columns);
    for (const Robot& robot : deal.robots) board.Add(robot.tile, robot.type, robot.size, robot.dead);
    return board;
}

/// The loader's checks: nothing merges or is solved before the first move.
bool Acceptable(const MergeBotsBoard& board) {
    if (board.IsSolved()) return false;
    for (int row = 0; row < board.rows; ++row) {
        for (int column = 0; column < board.columns; ++column) {
            if (board.IsValid(board.GroupAt({row, column}))) return false;
        }
    }
    return true;
}

std::optional<Deal> DealOne(std::mt19937& random, const Pack& pack) {
    Deal deal{.rows = pack.rows, .columns = pack.columns};
    MergeBotsBoard board = MergeBotsBoard::Empty(pack.rows, pack.columns);
    const auto pick = [&](int count) { return std::uniform_int_distribution(0, count - 1)(random); };
    const auto place = [&](Tile tile, int type, int size, bool dead) {
        board.Add(tile, type, size, dead);
        deal.robots.push_back({tile, type, size, dead});
    };
    const auto freeTiles = [&] {
        std::vector<Tile> tiles;
        for (int row = 0; row < board.rows; ++row) {
            for (int column = 0; column < board.columns; ++column) {
                if (!board.At({row, column})) tiles.push_back({row, column});
            }
        }
        return tiles;
    };
    const auto freeBeside = [&](const std::vector<Tile>& around) {
        std::vector<Tile> tiles;
        for (const Tile at : around) {
            for (const Tile side : sides) {
                const Tile tile = at.Step(side.row, side.column);
                if (board.OnBoard(tile) && !board.At(tile) && std::ranges::find(tiles, tile) == tiles.end())
                    tiles.push_back(tile);
            }
        }
        return tiles;
    };

    // The nest, its walls and its gate.
    std::vector<Tile> nest{{pick(pack.rows), pick(pack.columns)}};
    place(nest.front(), goalType, 0, true);
    std::vector<Tile> beside = freeBeside(nest);
    nest.push_back(beside[pick(static_cast<int>(beside.size()))]);
    place(nest.back(), goalType, 0, true);
    beside = freeBeside(nest);
    const Tile gate = beside[pick(static_cast<int>(beside.size()))];
    for (const Tile tile : beside) {
        if (tile != gate) place(tile, pick(goalType), MergeBotsBoard::standardLadders[0] - 1, true);
    }
    std::vector<Robot> walls;
    const auto wall = [&](Tile tile) {
        // Unlike its neighbours, so that no two walls merge together.
        std::vector<int> types;
        for (int type = 0; type < goalType; ++type) {
            const bool nextToItsKind = std::ranges::any_of(sides, [&](Tile side) {
                const Tile next = tile.Step(side.row, side.column);
                return board.OnBoard(next) && board.At(next) && board.At(next)->type == type;
            });
            if (!nextToItsKind) types.push_back(type);
        }
        if (types.empty()) return false;
        const Robot robot{tile, types[pick(static_cast<int>(types.size()))], pick(4) < pack.bigWalls ? 1 : 0, true};
        place(robot.tile, robot.type, robot.size, true);
        walls.push_back(robot);
        return true;
    };
    if (!wall(gate)) return std::nullopt;
    for (const Tile tile : freeBeside({gate})) {
        if (pick(4) < pack.outerWalls) wall(tile);
    }
    // Live robots enough to clear each wall: two of its kind, or for a bigger wall robots that grow into those.
    std::vector<std::pair<int, int>> live;
    live.emplace_back(goalType, 0);
    for (const Robot& wall : walls) {
        if (wall.size == 0) {
            live.insert(live.end(), 2, {wall.type, 0});
            continue;
        }
        const int given = pick(pack.givenBig + 1);
        live.insert(live.end(), given, {wall.type, 1});
        live.insert(live.end(), 3 * (2 - given), {wall.type, 0});
    }
    for (int stray = 0; stray < pack.strays; ++stray) live.emplace_back(pick(goalType), pick(2));
    if (std::ssize(live) + std::ssize(deal.robots) > pack.rows * pack.columns * 2 / 3) return std::nullopt;
    for (const auto& [type, size] : live) {
        // Not beside one of its kind, which would be half a merge made already.
        std::vector<Tile> tiles = freeTiles();
        std::erase_if(tiles, [&](Tile tile) {
            return std::ranges::any_of(sides, [&](Tile side) {
                const Tile next = tile.Step(side.row, side.column);
                return board.OnBoard(next) && board.At(next) && board.At(next)->type == type &&
                       board.At(next)->size == size;
            });
        });
        if (tiles.empty()) return std::nullopt;
        place(tiles[pick(static_cast<int>(tiles.size()))], type, size, false);
    }
    if (!Acceptable(board)) return std::nullopt;
    return deal;
}

std::string Line(const Deal& deal, int id) {
    std::string robots;
    for (const Robot& robot : deal.robots) {
        robots += fmt::format("{}[{}, {}, {}, {}{}]", robots.empty() ? "" : ", ", robot.tile.row, robot.tile.column,
                              robot.type, robot.size, robot.dead ? ", dead" : "");
    }
    return fmt::format(
        "  - {{class: MergeBotsDifficultySetting, difficultyId: {}, gridSize: [{}, {}], mergeBotSettings: [{}]}}"
        "  # {} moves, {} positions\n",
        id, deal.rows, deal.columns, robots, deal.moves, deal.explored);
}

bool Harder(const Deal& a, const Deal& b) {
    return std::tie(a.moves, a.explored) < std::tie(b.moves, b.explored);
}

/// Deals boards of the pack's kind until `count` different ones have solutions of its length.
std::vector<Deal> DealPack(std::mt19937& random, const Pack& pack, int count, std::set<std::string>& keys) {
    std::vector<Deal> found;
    std::map<std::string, int> refused;
    for (int attempt = 0; attempt < 400 && std::ssize(found) < count * 4; ++attempt) {
        if (std::ssize(found) >= count && attempt >= enoughDeals) break;
        std::optional<Deal> deal = DealOne(random, pack);
        if (!deal) {
            ++refused["dealt badly"];
            continue;
        }
        const MergeBotsBoard board = BoardOf(*deal);
        if (keys.contains(board.Key())) continue;
        const std::optional<support::MergeBotsSolution> solution = support::SolveMergeBots(board, solverLimit);
        if (!solution) {
            ++refused["unsolved"];
            continue;
        }
        const int moves = static_cast<int>(solution->moves.size());
        if (moves < pack.fewestMoves || moves > pack.mostMoves) {
            ++refused[fmt::format("{} moves", moves)];
            continue;
        }
        deal->moves = moves;
        deal->explored = solution->explored;
        keys.insert(board.Key());
        found.push_back(*deal);
    }
    std::ranges::sort(found, Harder);
    // An even spread from the easiest to the hardest of what was found.
    std::vector<Deal> chosen;
    for (int k = 0; k < count && std::ssize(found) >= count; ++k) {
        const std::size_t at = count == 1 ? found.size() - 1 : k * (found.size() - 1) / (count - 1);
        chosen.push_back(found[at]);
    }
    for (const auto& [why, times] : refused) fmt::print(stderr, "  {}: {}\n", why, times);
    fmt::print(stderr, "{} x {}: {} found, chosen {} to {} moves\n", pack.rows, pack.columns, found.size(),
               chosen.empty() ? 0 : chosen.front().moves, chosen.empty() ? 0 : chosen.back().moves);
    return chosen;
}

}  // namespace

int main() {
    std::mt19937 random(20261229);
    std::set<std::string> keys;

    // The tutorial: the coral robot on (2, 0) goes to (1, 1), beside its twin on (1, 2) and the dead one beyond it,
    // and they merge. Then one lantern robot goes beside the other two, live and dead, for the goal.
    Deal tutorial{.rows = 4,
                  .columns = 5,
                  .robots = {{{2, 0}, 0, 0},
                             {{1, 2}, 0, 0},
                             {{1, 3}, 0, 0, true},
                             {{0, 0}, goalType, 0},
                             {{3, 3}, goalType, 0},
                             {{3, 4}, goalType, 0, true},
                             {{0, 2}, 1, 0},
                             {{3, 0}, 0, 1}}};
    {
        const std::optional<support::MergeBotsSolution> solution = support::SolveMergeBots(BoardOf(tutorial));
        tutorial.moves = static_cast<int>(solution->moves.size());
        tutorial.explored = solution->explored;
        keys.insert(BoardOf(tutorial).Key());
    }

    // Six packs of boards that grow, sorted together by the solver's measure so that each pack is harder than the one
    // before, then the hardest of all for the challenges.
    const std::vector<Pack> kinds = {
        {4, 5, 0, 0, 2, 2, 2, 3}, {5, 5, 1, 2, 2, 2, 3, 4}, {5, 6, 2, 3, 2, 1, 4, 6},
        {6, 6, 3, 4, 1, 1, 5, 7}, {6, 7, 2, 3, 1, 1, 5, 9}, {6, 8, 3, 3, 1, 2, 5, 12},
    };
    std::vector<Deal> ladder;
    for (int index = 0; const Pack& kind : kinds) {
        const std::vector<Deal> pack = DealPack(random, kind, index == 0 ? 4 : index == 5 ? 11 : 5, keys);
        ladder.insert(ladder.end(), pack.begin(), pack.end());
        ++index;
    }
    std::ranges::sort(ladder, Harder);
    const std::vector<Deal> challenges(ladder.end() - 6, ladder.end());
    ladder.erase(ladder.end() - 6, ladder.end());
    const std::vector<Deal> rooms = DealPack(random, {5, 6, 1, 1, 2, 2, 3, 5}, 10, keys);

    fmt::print(
        "# The merging-bots game. A robot is [row, column, type, size], dead ones marked so; type 3 grown to size 1\n"
        "# solves a board. Each board's comment gives the length of its solution and the positions that finding it\n"
        "# looked at. Made by mergebots-boards.\n"
        "class: PuzzleSceneSetting\nid: 4\npuzzleName: MergeBots\nambientMusic: [puzzling]\n");
    fmt::print(
        "# The arcade's ladder, in packs of five. The first is the tutorial: its robot on (2, 0) merges on (1, 1).\n"
        "difficulties:\n");
    fmt::print("{}", Line(tutorial, 0));
    for (int id = 1; const Deal& deal : ladder) fmt::print("{}", Line(deal, id++));
    fmt::print("challengeDifficulties:\n");
    for (int id = 100; const Deal& deal : challenges) fmt::print("{}", Line(deal, id++));
    fmt::print("# For the terminals of rooms.\notherDifficulties:\n");
    for (int id = 200; const Deal& deal : rooms) fmt::print("{}", Line(deal, id++));
}
