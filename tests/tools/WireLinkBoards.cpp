// Grows colour-wire boards, solves them with the game's own rules, and writes the game's board lists, the easier
// first, each with a picture of its goals and the solver's measure beside it:
//     build/wirelink-boards > Assets/Settings/Puzzles/WireLink.yaml
//
// A board is grown from one random path through every cell, cut into pieces: each piece's ends become a pair of goals,
// so every board can be solved. Up to 7 x 7 only those with no second solution are kept.
#include <algorithm>
#include <map>
#include <random>
#include <set>

#include <fmt/core.h>

#include "engine/base/Names.h"
#include "support/game/WireLinkSolver.h"

namespace {

using orvex::WireLinkBoard;
using orvex::WireLinkColor;
using orvex::WireLinkPos;

/// Steps that the solver may take on one board before the board is given up.
constexpr long searchLimit = 3'000'000;
constexpr int colorCount = 10;
/// Larger boards with no more than ten colours almost never have a single solution; they are kept with several.
constexpr int largestUnique = 7;

struct Grown {
    int size = 0;
    std::vector<WireLinkBoard::Pair> pairs;
    long explored = 0;
    long searched = 0;
    std::vector<std::vector<WireLinkPos>> paths;

    WireLinkBoard Board() const { return {size, size, pairs}; }

    /// Goals by their places, which tells two boards apart whatever their colours.
    std::string Key() const {
        std::vector<std::string> ends;
        for (const auto& pair : pairs) {
            auto a = std::pair(pair.point1.x, pair.point1.y);
            auto b = std::pair(pair.point2.x, pair.point2.y);
            if (b < a) std::swap(a, b);
            ends.push_back(fmt::format("{},{}-{},{}", a.first, a.second, b.first, b.second));
        }
        std::ranges::sort(ends);
        std::string key = std::to_string(size);
        for (const std::string& end : ends) key += " " + end;
        return key;
    }
};

bool Neighbours(WireLinkPos a, WireLinkPos b) {
    const WireLinkPos apart = glm::abs(a - b);
    return apart.x + apart.y == 1;
}

/// A path through every cell of the square: a zigzag, shaken by many random backbites.
std::vector<WireLinkPos> RandomPath(std::mt19937& random, int size) {
    std::vector<WireLinkPos> path;
    for (int row = 0; row < size; ++row) {
        for (int column = 0; column < size; ++column) path.push_back({row, row % 2 ? size - 1 - column : column});
    }
    const int shakes = size * size * 40;
    for (int shake = 0; shake < shakes; ++shake) {
        if (random() % 2) std::ranges::reverse(path);
        const WireLinkPos end = path.front();
        const WireLinkPos step = orvex::wireLinkSteps[random() % 4];
        const WireLinkPos to = end + step;
        if (to.x < 0 || to.y < 0 || to.x >= size || to.y >= size || to == path[1]) continue;
        const auto found = std::ranges::find(path, to);
        std::reverse(path.begin(), found);
    }
    return path;
}

/// The path cut into `pieces`, each of three cells or more, whose ends are never side by side.
std::optional<Grown> Cut(std::mt19937& random, const std::vector<WireLinkPos>& path, int size, int pieces) {
    const int cells = static_cast<int>(path.size());
    constexpr int shortest = 3;
    std::vector<int> lengths(pieces, shortest);
    for (int spare = cells - pieces * shortest; spare > 0; --spare) ++lengths[random() % pieces];
    std::vector<WireLinkColor> colors;
    for (int color = 1; color <= colorCount; ++color) colors.push_back(static_cast<WireLinkColor>(color));
    std::ranges::shuffle(colors, random);
    Grown grown{.size = size};
    int at = 0;
    for (int piece = 0; piece < pieces; ++piece) {
        const WireLinkPos first = path[at];
        const WireLinkPos last = path[at + lengths[piece] - 1];
        if (Neighbours(first, last)) return std::nullopt;
        grown.pairs.push_back({first, last, colors[piece]});
        at += lengths[piece];
    }
    return grown;
}

std::optional<Grown> Measure(Grown grown, bool onlyOneWay = true) {
    const std::optional<support::WireLinkSolution> solution = support::SolveWireLink(grown.Board(), searchLimit);
    if (!solution || (onlyOneWay && !solution->unique)) return std::nullopt;
    // Drawn with the game's own rules, one wire after another, the solution solves the board.
    WireLinkBoard board = grown.Board();
    for (const auto& path : solution->paths) support::DrawWire(board, path);
    if (!board.CheckComplete()) {
        fmt::print(stderr, "the rules refuse a solution of {}\n", grown.Key());
        return std::nullopt;
    }
    grown.explored = solution->explored;
    grown.searched = solution->unique ? solution->searched : -1;
    grown.paths = solution->paths;
    return grown;
}

/// Boards of one size and number of pairs, easiest first.
std::vector<Grown> GrowMany(std::mt19937& random, std::set<std::string>& keys, int size, int pieces, int count) {
    std::vector<Grown> boards;
    for (int attempt = 0; std::ssize(boards) < count && attempt < count * 2000; ++attempt) {
        std::optional<Grown> grown = Cut(random, RandomPath(random, size), size, pieces);
        if (!grown || keys.contains(grown->Key())) continue;
        grown = Measure(*grown, size <= largestUnique);
        // Too easy: the first way tried is the only one.
        if (!grown || grown->explored < size * size) continue;
        keys.insert(grown->Key());
        boards.push_back(*grown);
        fmt::print(stderr, "{0}x{0}, {1} pairs: {2} steps, {3} to prove it unique\n", size, pieces, grown->explored,
                   grown->searched);
    }
    std::ranges::sort(boards, {}, &Grown::explored);
    return boards;
}

char Letter(WireLinkColor color) {
    return "-BGPRYCOKLW"[static_cast<int>(color)];
}

void Print(const Grown& grown, int id) {
    fmt::print("  - class: WireLinkDifficultySetting\n    difficultyId: {}\n", id);
    if (grown.searched < 0) {
        fmt::print("    # {} pairs; the solver's first solution took {} steps, and there are others.\n",
                   grown.pairs.size(), grown.explored);
    } else {
        fmt::print("    # {} pairs; the solver's first solution took {} steps, and proving it the only one {}.\n",
                   grown.pairs.size(), grown.explored, grown.searched);
    }
    std::vector<std::string> rows(grown.size, std::string(grown.size * 2 - 1, ' '));
    for (std::string& row : rows) {
        for (int column = 0; column < grown.size; ++column) row[column * 2] = '.';
    }
    for (const auto& pair : grown.pairs) {
        rows[pair.point1.x][pair.point1.y * 2] = rows[pair.point2.x][pair.point2.y * 2] = Letter(pair.color);
    }
    for (const std::string& row : rows) fmt::print("    #   {}\n", row);
    fmt::print("    gridSize: [{0}, {0}]\n    connections:\n", grown.size);
    for (const auto& pair : grown.pairs) {
        fmt::print("      - {{point1GridPos: [{}, {}], point2GridPos: [{}, {}], color: {}}}\n", pair.point1.x,
                   pair.point1.y, pair.point2.x, pair.point2.y, engine::EnumName(pair.color));
    }
}

/// The tutorial: the hand draws Purple from its goal two cells to the left, then down to its partner, and that is the
/// only way to solve the board.
Grown Tutorial(std::mt19937& random) {
    using enum WireLinkColor;
    constexpr int size = 4;
    const std::vector<WireLinkPos> hand = {{0, 2}, {0, 1}, {0, 0}, {1, 0}, {2, 0}, {3, 0}};
    for (;;) {
        std::optional<Grown> grown = Cut(random, RandomPath(random, size), size, 3);
        if (!grown) continue;
        const auto purple = std::ranges::find_if(grown->pairs, [&](const WireLinkBoard::Pair& pair) {
            return (pair.point1 == hand.front() && pair.point2 == hand.back()) ||
                   (pair.point2 == hand.front() && pair.point1 == hand.back());
        });
        if (purple == grown->pairs.end()) continue;
        std::vector<WireLinkColor> others = {Green, Blue};
        for (WireLinkBoard::Pair& pair : grown->pairs) {
            if (&pair == &*purple) {
                pair = {hand.front(), hand.back(), Purple};
            } else {
                pair.color = others.back();
                others.pop_back();
            }
        }
        grown = Measure(*grown);
        if (!grown) continue;
        const auto drawn = std::ranges::find_if(grown->paths, [&](const auto& path) {
            return path.front() == hand.front() || path.front() == hand.back();
        });
        std::vector<WireLinkPos> path = *drawn;
        if (path.front() != hand.front()) std::ranges::reverse(path);
        if (path == hand) return *grown;
    }
}

}  // namespace

int main() {
    std::mt19937 random(20261229);
    std::set<std::string> keys;
    const Grown tutorial = Tutorial(random);
    keys.insert(tutorial.Key());

    // Each pack is a bigger board or more pairs on it; within a pack the solver's effort climbs.
    struct Kind {
        int size, pieces;
    };
    const std::vector<Kind> packs = {{5, 4}, {6, 5}, {7, 6}, {8, 8}, {9, 9}, {9, 10}};
    std::vector<std::vector<Grown>> ladder;
    std::vector<Grown> rooms;
    for (int pack = 0; pack < std::ssize(packs); ++pack) {
        const auto [size, pieces] = packs[pack];
        std::vector<Grown> grown = GrowMany(random, keys, size, pieces, 12);
        if (grown.size() < 7) {
            fmt::print(stderr, "only {} boards of {}x{} with {} pairs\n", grown.size(), size, size, pieces);
            return 1;
        }
        // The tutorial opens the first pack; the rest take evenly spread boards of the pack, and the rooms a spare
        // one from the easier half of the first four packs.
        const int wanted = pack == 0 ? 4 : 5;
        const int step = static_cast<int>(grown.size()) / wanted;
        std::vector<bool> used(grown.size(), false);
        ladder.push_back(pack == 0 ? std::vector{tutorial} : std::vector<Grown>{});
        for (int k = 0; k < wanted; ++k) {
            ladder.back().push_back(grown[k * step + step - 1]);
            used[k * step + step - 1] = true;
        }
        for (int k = 0, taken = 0; k < std::ssize(grown) && pack < 5 && taken < 2; ++k) {
            if (!used[k]) rooms.push_back(grown[k]), ++taken;
        }
    }
    // The packs climb by the solver's mean effort, whatever their sizes.
    const auto effort = [](const std::vector<Grown>& pack) {
        long sum = 0;
        for (const Grown& board : pack) sum += board.explored;
        return sum;
    };
    std::ranges::sort(ladder, {}, effort);
    std::vector<Grown> challenges = GrowMany(random, keys, 9, 9, 12);
    if (challenges.size() < 6) return 1;
    challenges.erase(challenges.begin(), challenges.end() - 6);

    fmt::print(
        "# The colour-wire game. Each board is drawn in its comment, a letter for each colour's goals (Blue, Green,\n"
        "# Purple, Red, Yellow, Cyan, Orange, pinK, Lightgreen, broWn), with the steps that the solver took to find\n"
        "# its solution and to prove it the only one. Made by wirelink-boards.\n"
        "class: PuzzleSceneSetting\nid: 3\npuzzleName: WireLink\nambientMusic: [puzzling]\n");
    fmt::print(
        "# The arcade's ladder, in packs of five. The first is the tutorial: the hand draws Purple from its goal to\n"
        "# the left and down.\ndifficulties:\n");
    for (int id = 0; const std::vector<Grown>& pack : ladder) {
        fmt::print("  # Pack {}: the solver takes {} steps on average.\n", id / 5 + 1, effort(pack) / 5);
        for (const Grown& board : pack) Print(board, id++);
    }
    fmt::print("challengeDifficulties:\n");
    for (int id = 100; const Grown& board : challenges) Print(board, id++);
    fmt::print("# For the terminals of rooms.\notherDifficulties:\n");
    for (int id = 200; const Grown& board : rooms) Print(board, id++);
}
