// Deals ball-sort boards, sorts them with the game's own rules, and writes the game's board lists, hardest last, with
// each board's shortest solution beside it:
//     build/ballsort-boards > Assets/Settings/Puzzles/BallSort.yaml
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <random>
#include <set>

#include <fmt/core.h>

#include "support/game/BallSortSolver.h"
#include "tools/Deal.h"

namespace {

using orvex::BallSortBoard;

// A board as dealt, with the measures that rank it; `moves` and `explored` stay 0 until the solver
// has run.
struct Deal {
    /// Top first, as the board files have them.
    std::vector<std::vector<int>> tubes;
    int freeTubes = 1;
    int moves = 0;
    int explored = 0;
};

BallSortBoard BoardOf(const Deal& deal) {
    BallSortBoard board;
    // The board keeps each tube bottom first, so the order is turned round: {1, 0, 0, 0} from the
    // top becomes {0, 0, 0, 1}, with the top ball last. The free tubes follow as empty ones.
    for (const auto& tube : deal.tubes) board.tubes.emplace_back(tube.rbegin(), tube.rend());
    board.tubes.resize(board.tubes.size() + deal.freeTubes);
    return board;
}

std::string Text(const std::vector<int>& values) {
    std::string text;
    // The text is empty only before the first value, so that one gets no comma: {1, 0} gives "[1,
    // 0]".
    for (const int value : values) text += (text.empty() ? "" : ", ") + std::to_string(value);
    return "[" + text + "]";
}

/// Shuffled robots, so that no tube starts finished and none holds three of a colour.
std::optional<Deal> DealOne(std::mt19937& random, int colors, int freeTubes) {
    std::vector<int> robots;
    for (int color = 0; color < colors; ++color) robots.insert(robots.end(), BallSortBoard::capacity, color);
    std::ranges::shuffle(robots, random);
    Deal deal{.freeTubes = freeTubes};
    for (int tube = 0; tube < colors; ++tube) {
        // One full tube for each colour uses up all the robots: three colours take the slices 0 to
        // 3, 4 to 7 and 8 to 11. The fours here must agree with `capacity`.
        std::vector<int> balls(robots.begin() + tube * 4, robots.begin() + tube * 4 + 4);
        for (const int color : balls) {
            // One such tube throws away the whole deal, and the caller does not deal again in its
            // place.
            if (std::ranges::count(balls, color) >= 3) return std::nullopt;
        }
        deal.tubes.push_back(balls);
    }
    return deal;
}

}  // namespace

int main() {
    // A fixed seed, so the same build deals the same boards each time. Another standard library
    // may shuffle differently and give other boards.
    std::mt19937 random(20261229);
    std::vector<Deal> pool;
    std::set<std::string> keys;
    // Colours, free tubes, and how many to deal of that kind.
    const std::vector<std::array<int, 3>> kinds = {{3, 2, 40}, {4, 2, 40}, {3, 1, 60}, {5, 2, 40},
                                                   {4, 1, 60}, {6, 2, 30}, {5, 1, 40}, {7, 2, 16}};
    // `count` is the number of attempts; refused, repeated, unsolved and too short deals use them
    // up, so fewer boards may reach the pool.
    for (const auto& [colors, freeTubes, count] : kinds) {
        for (int attempt = 0; attempt < count; ++attempt) {
            std::optional<Deal> deal = DealOne(random, colors, freeTubes);
            // The key is noted before solving, so a board that is then turned down is not solved
            // again when it comes up later.
            if (!deal || !keys.insert(BoardOf(*deal).Key()).second) continue;
            const std::optional<support::BallSortSolution> solution = support::SolveBallSort(BoardOf(*deal));
            if (!solution || solution->moves.size() < 6) continue;
            deal->moves = static_cast<int>(solution->moves.size());
            deal->explored = solution->explored;
            pool.push_back(*deal);
            // Progress goes to the error stream, because the standard output is the board file
            // itself.
            fmt::print(stderr, "{} colours, {} free: {} moves, {} positions\n", colors, freeTubes, deal->moves,
                       deal->explored);
        }
    }
    const auto harder = [](const Deal& a, const Deal& b) {
        // Moves decide first and positions only break ties: 12 moves with 900 positions rank below
        // 13 moves with 50.
        return std::tie(a.moves, a.explored) < std::tie(b.moves, b.explored);
    };
    std::ranges::sort(pool, harder);
    fmt::print(stderr, "{} boards dealt\n", pool.size());

    // The ladder climbs through the whole pool, the challenges are the six hardest, and the rooms take the easier
    // boards in between.
    const auto [ladder, challenges, rooms] = tools::Deal(pool, {.climb = 1.3, .roomsFrom = {1, 5}, .roomStride = 3});

    const auto print = [](const Deal& deal, int id) {
        std::vector<std::string> tubes;
        for (const auto& tube : deal.tubes) tubes.push_back(Text(tube));
        std::string list;
        for (const std::string& tube : tubes) list += (list.empty() ? "" : ", ") + tube;
        // Doubled braces print as single ones. What follows the # is a YAML comment, so the
        // measures are there for readers and are not loaded.
        fmt::print(
            "  - {{class: BallSortDifficultySetting, difficultyId: {}, freeContainers: {}, containers: [{}]}}"
            "  # {} moves, {} positions\n",
            id, deal.freeTubes, list, deal.moves, deal.explored);
    };
    fmt::print(
        "# The ball-sort game. Each board's tubes list their robots' colours from the top down, and its comment\n"
        "# gives the shortest solution and the positions that finding it looked at. Made by ballsort-boards.\n"
        "class: PuzzleSceneSetting\nid: 0\npuzzleName: BallSort\nambientMusic: [puzzling]\n");
    fmt::print(
        "# The arcade's ladder. The first is the tutorial: its first robot goes into the empty tube.\n"
        "difficulties:\n");
    // Written by hand and not taken from the pool, whose boards need at least six moves. This one
    // takes three: the 1 goes into the empty tube, the 0 onto the other zeros, and the 1 back onto
    // the ones.
    Deal tutorial{.tubes = {{1, 0, 0, 0}, {0, 1, 1, 1}}, .freeTubes = 1};
    const std::optional<support::BallSortSolution> solution = support::SolveBallSort(BoardOf(tutorial));
    tutorial.moves = static_cast<int>(solution->moves.size());
    tutorial.explored = solution->explored;
    print(tutorial, 0);
    // Ids start at 1 here because the tutorial has 0, and the other lists start at 100 and 200.
    // They stay unique across the file as long as the ladder and the challenges each end before
    // the next hundred.
    for (int id = 1; const Deal& deal : ladder) print(deal, id++);
    fmt::print("challengeDifficulties:\n");
    for (int id = 100; const Deal& deal : challenges) print(deal, id++);
    fmt::print("# For the terminals of rooms.\notherDifficulties:\n");
    for (int id = 200; const Deal& deal : rooms) print(deal, id++);
}
