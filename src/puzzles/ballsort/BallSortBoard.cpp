/*
 * Decides which moves are allowed, when a board is solved and which boards are equivalent. CanMove
 * checks the tube indices before it asks CanPlace about the top robot, and Move builds on CanMove.
 */
#include "puzzles/ballsort/BallSortBoard.h"

#include <algorithm>

namespace orvex {

bool BallSortBoard::IsComplete(const Tube& tube) {
    if (tube.empty()) return true;
    return std::ssize(tube) == capacity && std::ranges::count(tube, tube.back()) == capacity;
}

bool BallSortBoard::CanPlace(const Tube& tube, int colorId) {
    if (tube.empty()) return true;
    return std::ssize(tube) < capacity && tube.back() == colorId;
}

bool BallSortBoard::IsSolved() const {
    return std::ranges::all_of(tubes, IsComplete);
}

bool BallSortBoard::CanMove(int from, int to) const {
    const int count = static_cast<int>(tubes.size());
    if (from == to || from < 0 || to < 0 || from >= count || to >= count || tubes[from].empty()) return false;
    return CanPlace(tubes[to], tubes[from].back());
}

// Sorting the tubes' texts removes their order. Tubes {1, 1}, {} and {0} become "bb", "" and "a",
// and the key is "|a|bb|"; empty tubes still count through their separator.
std::string BallSortBoard::Key() const {
    std::vector<std::string> texts;
    for (const Tube& tube : tubes) {
        std::string text;
        for (const int colorId : tube) text += static_cast<char>('a' + colorId);
        texts.push_back(text);
    }
    std::ranges::sort(texts);
    std::string key;
    for (const std::string& text : texts) key += text + '|';
    return key;
}

std::optional<BallSortBoard> Move(const BallSortBoard& board, int from, int to) {
    if (!board.CanMove(from, to)) return std::nullopt;
    // Works on a copy, so the given board stays as it was.
    BallSortBoard next = board;
    next.tubes[to].push_back(next.tubes[from].back());
    next.tubes[from].pop_back();
    return next;
}

}  // namespace orvex
