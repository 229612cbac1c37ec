/*
 * Solves merge boards breadth first and turns them into text and back. `UsefulMoves` narrows the
 * drops to try, the game's `Move` plays them, and `seen` keeps a board with a known key from being
 * stored again. Each node remembers its parent's index and the drop that led to it, from which the
 * answer is read backwards. `MergeBotsBoardOf` and `TextOf` share one two-character word per
 * robot.
 */
#include "support/game/MergeBotsSolver.h"

#include <algorithm>
#include <cctype>
#include <deque>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <unordered_map>

namespace support {

using orvex::MergeBotsBoard;
using Tile = MergeBotsBoard::Tile;

namespace {

struct Node {
    MergeBotsBoard board;
    int parent;
    std::pair<Tile, Tile> move;
};

constexpr Tile sides[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

/// A live robot onto a live tile beside one of its kind, or onto one of its kind: the drops that can start or make a
/// group. Any other drop only puts it somewhere else, or pushes another robot somewhere, which a later drop of that
/// robot does as well; a drop on a dead tile ends on a live one nearby, which a drop there gives as well.
std::vector<std::pair<Tile, Tile>> UsefulMoves(const MergeBotsBoard& board) {
    std::vector<std::pair<Tile, Tile>> moves;
    for (int row = 0; row < board.rows; ++row) {
        for (int column = 0; column < board.columns; ++column) {
            const Tile from{row, column};
            const std::optional<MergeBotsBoard::Bot>& mover = board.At(from);
            // Robots that are dead or stand on a dead tile are never picked up, though a live one
            // may still be dropped beside a dead one of its kind.
            if (!mover || mover->dead || board.IsDead(from)) continue;
            const auto besideItsKind = [&](Tile to) {
                return std::ranges::any_of(sides, [&](Tile side) {
                    const Tile next = to.Step(side.row, side.column);
                    // The mover leaves `from`, so it must not count as its own neighbour: a lone
                    // robot dropped one tile to the right is beside nothing.
                    if (next == from || !board.OnBoard(next)) return false;
                    const std::optional<MergeBotsBoard::Bot>& bot = board.At(next);
                    return bot && bot->type == mover->type && bot->size == mover->size;
                });
            };
            for (int toRow = 0; toRow < board.rows; ++toRow) {
                for (int toColumn = 0; toColumn < board.columns; ++toColumn) {
                    const Tile to{toRow, toColumn};
                    if (to == from || board.IsDead(to)) continue;
                    const std::optional<MergeBotsBoard::Bot>& held = board.At(to);
                    const bool itsKind = held && held->type == mover->type && held->size == mover->size;
                    if (itsKind || besideItsKind(to)) moves.emplace_back(from, to);
                }
            }
        }
    }
    return moves;
}

}  // namespace

std::optional<MergeBotsSolution> SolveMergeBots(const MergeBotsBoard& board, int limit) {
    std::vector<Node> nodes{{board, -1, {}}};
    std::unordered_map<std::string, int> seen{{board.Key(), 0}};
    // Holds `nodes` and `seen` by reference, so `explored` is the count at the moment of the call.
    const auto solution = [&](int index) {
        MergeBotsSolution found{.explored = static_cast<int>(seen.size())};
        for (int at = index; nodes[at].parent >= 0; at = nodes[at].parent) found.moves.push_back(nodes[at].move);
        std::ranges::reverse(found.moves);
        return found;
    };
    // Later boards are tested as they are made, so the start needs a test of its own; its answer
    // has no moves.
    if (board.IsSolved()) return solution(0);
    std::deque<int> queue{0};
    while (!queue.empty()) {
        const int index = queue.front();
        queue.pop_front();
        for (const auto& [from, to] : UsefulMoves(nodes[index].board)) {
            std::optional<MergeBotsBoard> next = orvex::Move(nodes[index].board, from, to);
            if (!next || !seen.try_emplace(next->Key(), static_cast<int>(nodes.size())).second) continue;
            if (std::ssize(seen) > limit) return std::nullopt;
            // Asked before the board is moved into `nodes`, after which `next` can no longer be
            // relied on. Returning at once still gives a shortest answer, because boards are made
            // in order of their number of moves.
            const bool solved = next->IsSolved();
            nodes.push_back({std::move(*next), index, {from, to}});
            if (solved) return solution(static_cast<int>(nodes.size()) - 1);
            queue.push_back(static_cast<int>(nodes.size()) - 1);
        }
    }
    return std::nullopt;
}

MergeBotsBoard MergeBotsBoardOf(const std::vector<std::string>& rows) {
    std::vector<std::vector<std::string>> words;
    for (const std::string& row : rows) {
        std::istringstream stream(row);
        // Splits at any run of white space, so columns can be lined up with extra spaces.
        words.emplace_back(std::istream_iterator<std::string>(stream), std::istream_iterator<std::string>());
    }
    const int columns = words.empty() ? 0 : static_cast<int>(words.front().size());
    MergeBotsBoard board = MergeBotsBoard::Empty(static_cast<int>(rows.size()), columns);
    for (int row = 0; row < board.rows; ++row) {
        // The first row sets the width. This check also keeps the loop below from reading past a
        // short row.
        if (std::ssize(words[row]) != columns) throw std::invalid_argument("rows of different lengths");
        for (int column = 0; column < columns; ++column) {
            const std::string& word = words[row][column];
            if (word == "..") continue;
            const bool dead = std::isupper(static_cast<unsigned char>(word[0]));
            // "B0" gives type 1, size 0 and dead; "a2" gives type 0, size 2 and live. Just the
            // first two characters are read, so a word needs both.
            board.Add({row, column}, std::tolower(static_cast<unsigned char>(word[0])) - 'a', word[1] - '0', dead);
        }
    }
    return board;
}

std::string TextOf(const MergeBotsBoard& board) {
    std::string text;
    for (int row = 0; row < board.rows; ++row) {
        if (row > 0) text += '/';
        for (int column = 0; column < board.columns; ++column) {
            if (column > 0) text += ' ';
            const std::optional<MergeBotsBoard::Bot>& bot = board.At({row, column});
            if (!bot) {
                // "xx" is a dead tile with no robot on it, a word that `MergeBotsBoardOf` does not
                // know.
                text += board.IsDead({row, column}) ? "xx" : "..";
                continue;
            }
            // The size is one character, so it reads as a digit from 0 to 9.
            text += static_cast<char>((bot->dead ? 'A' : 'a') + bot->type);
            text += static_cast<char>('0' + bot->size);
        }
    }
    return text;
}

}  // namespace support
