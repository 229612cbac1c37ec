/*
 * Searches breadth first through the positions that a ball-sort board can reach. `nodes` keeps
 * each position with the index of the one it came from, `seen` holds their keys so that none is
 * queued twice, and `queue` holds the indices still to expand. When a solved position comes off
 * the queue, its chain of parents, read backwards, gives the moves.
 */
#include "support/game/BallSortSolver.h"

#include <algorithm>
#include <deque>
#include <unordered_map>

namespace support {

using orvex::BallSortBoard;

namespace {

struct Node {
    BallSortBoard board;
    int parent;
    std::pair<int, int> move;
};

/// Moves that can matter: never out of a finished tube, and into only the first of the empty ones.
std::vector<std::pair<int, int>> UsefulMoves(const BallSortBoard& board) {
    std::vector<std::pair<int, int>> moves;
    const int count = static_cast<int>(board.tubes.size());
    for (int from = 0; from < count; ++from) {
        const BallSortBoard::Tube& source = board.tubes[from];
        if (source.empty() || (std::ssize(source) == BallSortBoard::capacity && BallSortBoard::IsComplete(source))) {
            continue;
        }
        bool triedEmpty = false;
        for (int to = 0; to < count; ++to) {
            if (!board.CanMove(from, to)) continue;
            // The first empty tube sets the flag and is kept, later ones are skipped: with tubes 2
            // and 3 empty, tube 0 gets (0, 2) but not (0, 3).
            if (board.tubes[to].empty() && std::exchange(triedEmpty, true)) continue;
            moves.emplace_back(from, to);
        }
    }
    return moves;
}

}  // namespace

std::optional<BallSortSolution> SolveBallSort(const BallSortBoard& board, int limit) {
    std::vector<Node> nodes{{board, -1, {}}};
    std::unordered_map<std::string, int> seen{{board.Key(), 0}};
    std::deque<int> queue{0};
    while (!queue.empty()) {
        const int index = queue.front();
        queue.pop_front();
        if (nodes[index].board.IsSolved()) {
            BallSortSolution solution{.explored = static_cast<int>(seen.size())};
            // The start has parent -1 and no move of its own, so the walk stops before adding it.
            for (int at = index; nodes[at].parent >= 0; at = nodes[at].parent) solution.moves.push_back(nodes[at].move);
            std::ranges::reverse(solution.moves);
            return solution;
        }
        for (const auto& [from, to] : UsefulMoves(nodes[index].board)) {
            std::optional<BallSortBoard> next = orvex::Move(nodes[index].board, from, to);
            if (!next || !seen.try_emplace(next->Key(), static_cast<int>(nodes.size())).second) continue;
            if (std::ssize(seen) > limit) return std::nullopt;
            nodes.push_back({std::move(*next), index, {from, to}});
            queue.push_back(static_cast<int>(nodes.size()) - 1);
        }
    }
    return std::nullopt;
}

}  // namespace support
