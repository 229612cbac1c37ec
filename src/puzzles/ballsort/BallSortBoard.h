#pragma once

#include <optional>
#include <string>
#include <vector>

namespace orvex {

/// The rules of ball sort, apart from any scene: tubes of robots, each a colour id, bottom first. A robot goes into an
/// empty tube, or onto one of its own colour in a tube that is not full. The board is sorted when every tube is empty
/// or full of one colour.
struct BallSortBoard {
    static constexpr int capacity = 4;

    using Tube = std::vector<int>;

    std::vector<Tube> tubes;

    /// Empty, or full of one colour.
    static bool IsComplete(const Tube& tube);
    static bool CanPlace(const Tube& tube, int colorId);

    bool IsSolved() const;
    /// The top robot of `from` may go to `to`: another tube.
    bool CanMove(int from, int to) const;
    /// A text that two boards share when they differ only in the order of their tubes.
    std::string Key() const;

    bool operator==(const BallSortBoard&) const = default;
};

/// The board after one robot has gone from the top of `from` to `to`, or nothing when that is not allowed.
std::optional<BallSortBoard> Move(const BallSortBoard& board, int from, int to);

}  // namespace orvex
