#include "support/game/DuneSolver.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>

namespace support {

using engine::Int2;
using orvex::DuneBoard;

namespace {

/// How a placing was first reached.
struct Step {
    std::uint64_t from = 0;
    Int2 swipe{0};
};

/// The robots' cells, lowest first, six bits each: the robots are alike, so their order does not count.
std::uint64_t KeyOf(const DuneBoard& board) {
    std::vector<int> cells;
    for (const Int2 robot : board.robots) cells.push_back(robot.x * board.size.y + robot.y);
    std::ranges::sort(cells);
    std::uint64_t key = 0;
    for (const int cell : cells) key = key << 6 | static_cast<std::uint64_t>(cell);
    return key;
}

}  // namespace

std::optional<DuneSolution> SolveDune(const DuneBoard& board, int limit) {
    const std::uint64_t start = KeyOf(board);
    std::unordered_map<std::uint64_t, Step> reached{{start, {}}};
    // Breadth first, one whole ring of placings at a time.
    std::vector<DuneBoard> ring{board};
    while (!ring.empty()) {
        std::vector<DuneBoard> next;
        for (const DuneBoard& at : ring) {
            const std::uint64_t key = KeyOf(at);
            if (!at.IsSolved()) {
                for (const Int2 direction : orvex::duneDirections) {
                    DuneBoard after = orvex::Swipe(at, direction).board;
                    if (reached.try_emplace(KeyOf(after), Step{key, direction}).second)
                        next.push_back(std::move(after));
                }
                if (std::ssize(reached) > limit) return std::nullopt;
                continue;
            }
            DuneSolution solution{.explored = static_cast<int>(reached.size())};
            for (std::uint64_t back = key; back != start; back = reached.at(back).from) {
                solution.swipes.push_back(reached.at(back).swipe);
            }
            std::ranges::reverse(solution.swipes);
            return solution;
        }
        ring = std::move(next);
    }
    return std::nullopt;
}

}  // namespace support
