#include "support/game/DuneSolver.h"

#include <algorithm>
#include <unordered_map>

namespace support {

using engine::Int2;
using orvex::DuneBoard;

namespace {

/// How a placing was first reached.
struct Step {
    std::string from;
    Int2 swipe{0};
};

}  // namespace

std::optional<DuneSolution> SolveDune(const DuneBoard& board, int limit) {
    std::unordered_map<std::string, Step> reached{{board.Key(), {}}};
    // Breadth first, one whole ring of placings at a time.
    std::vector<DuneBoard> ring{board};
    while (!ring.empty()) {
        std::vector<DuneBoard> next;
        for (const DuneBoard& at : ring) {
            if (!at.IsSolved()) {
                for (const Int2 direction : orvex::duneDirections) {
                    DuneBoard after = orvex::Swipe(at, direction).board;
                    if (reached.try_emplace(after.Key(), Step{at.Key(), direction}).second) {
                        next.push_back(std::move(after));
                    }
                }
                if (std::ssize(reached) > limit) return std::nullopt;
                continue;
            }
            DuneSolution solution{.explored = static_cast<int>(reached.size())};
            for (std::string key = at.Key(); key != board.Key(); key = reached.at(key).from) {
                solution.swipes.push_back(reached.at(key).swipe);
            }
            std::ranges::reverse(solution.swipes);
            return solution;
        }
        ring = std::move(next);
    }
    return std::nullopt;
}

}  // namespace support
