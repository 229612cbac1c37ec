/*
 * Searches a board's states breadth first, trying `Move` along each link from the player's cell,
 * so the first win met takes the fewest moves. Found states stay in one vector and point to their
 * parents by index, and the way is read backwards along those indices. A state whose key was met
 * before is not queued again, which ends the search even where the links run in circles.
 */
#include "support/game/RoboGoSolver.h"

#include <algorithm>
#include <deque>
#include <string>
#include <unordered_map>

namespace support {

using namespace orvex;

namespace {

struct Node {
    RoboGoState state;
    int parent;
    RoboGoCell move;
};

}  // namespace

std::optional<RoboGoSolution> SolveRoboGo(const RoboGoBoard& board, const RoboGoState& state) {
    std::vector<Node> nodes{{state, -1, {}}};
    std::unordered_map<std::string, int> seen{{state.Key(), 0}};
    std::deque<int> queue{0};
    const auto path = [&](int at, RoboGoCell last) {
        // `explored` counts the stored states, with the start and those still queued; the winning
        // state is never stored, so its move comes in as `last`.
        RoboGoSolution solution{.moves = {last}, .explored = static_cast<int>(seen.size())};
        for (; nodes[at].parent >= 0; at = nodes[at].parent) solution.moves.push_back(nodes[at].move);
        std::ranges::reverse(solution.moves);
        return solution;
    };
    while (!queue.empty()) {
        const int index = queue.front();
        queue.pop_front();
        for (const RoboGoBoard::Link& link : board.LinksOf(nodes[index].state.player)) {
            const std::optional<RoboGoTurn> turn = Move(board, nodes[index].state, link.to);
            if (!turn || turn->outcome == RoboGoOutcome::Caught) continue;
            if (turn->outcome == RoboGoOutcome::Won) return path(index, link.to);
            if (!seen.try_emplace(turn->state.Key(), static_cast<int>(nodes.size())).second) continue;
            // Growing the vector may move its nodes, so parents and queue entries are indices, not
            // pointers.
            nodes.push_back({turn->state, index, link.to});
            queue.push_back(static_cast<int>(nodes.size()) - 1);
        }
    }
    return std::nullopt;
}

}  // namespace support
