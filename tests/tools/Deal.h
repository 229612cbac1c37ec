#pragma once

#include <cmath>
#include <set>
#include <utility>
#include <vector>

// How a board generator deals its pool of boards, sorted easiest first, into a puzzle game's three lists.

namespace tools {

/// The shape of a deal.
struct DealShape {
    /// The ladder's rungs stand at this power of their height through the pool: above 1 they linger among the easier
    /// boards, below 1 among the harder.
    double climb = 1;
    /// The way a rung steps when the board it lands on is taken already: 1 to a harder one, -1 to an easier one.
    int seek = 1;
    /// The rooms take boards from this share of the way up the pool, every `roomStride`, leaving the ladder's.
    std::pair<int, int> roomsFrom{1, 5};
    int roomStride = 3;
};

template <class Board>
struct Dealt {
    /// 29 rungs: the tutorial, which no generator deals, comes before them.
    std::vector<Board> ladder;
    /// The six hardest.
    std::vector<Board> challenges;
    /// Ten for the terminals of rooms.
    std::vector<Board> rooms;
};

template <class Board>
Dealt<Board> Deal(std::vector<Board> pool, const DealShape& shape) {
    constexpr int rungs = 29;
    constexpr int challengeCount = 6;
    constexpr int roomCount = 10;
    Dealt<Board> dealt;
    dealt.challenges.assign(pool.end() - challengeCount, pool.end());
    pool.erase(pool.end() - challengeCount, pool.end());
    std::set<int> taken;
    for (int rung = 0; rung < rungs; ++rung) {
        int pick = static_cast<int>(std::lround(std::pow(rung / (rungs - 1.0), shape.climb) * (std::ssize(pool) - 1)));
        while (taken.contains(pick)) pick += shape.seek;
        taken.insert(pick);
        dealt.ladder.push_back(pool[pick]);
    }
    const auto [part, whole] = shape.roomsFrom;
    for (int at = static_cast<int>(pool.size() * part / whole); std::ssize(dealt.rooms) < roomCount;
         at += shape.roomStride) {
        if (!taken.contains(at)) dealt.rooms.push_back(pool[at]);
    }
    return dealt;
}

}  // namespace tools
