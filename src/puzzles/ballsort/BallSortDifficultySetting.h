#pragma once

#include <vector>

#include "core/settings/PuzzleSettings.h"
#include "puzzles/ballsort/BallSortBoard.h"

namespace engine {
class Value;
}

namespace orvex {

/// One full tube of a board: its colour ids from the top down. Content writes just the list.
struct BallSortContainerSetting {
    static void Describe(engine::Class<BallSortContainerSetting>& c);
    void Read(const engine::Value& value);

    std::vector<int> balls;
};

/// A ball-sort board: full tubes, and one or two empty ones beside them. Each colour comes in fours.
struct BallSortDifficultySetting : PuzzleDifficultySetting {
    /// As many as the puzzle has robot colours, each with a mark of its own.
    static constexpr int colorCount = 7;

    static void Describe(engine::Class<BallSortDifficultySetting>& c);
    void Read(const engine::Value& value);

    /// Shuffles the order of the tubes.
    void Modify() override;
    /// The authored tubes in order, then the empty ones.
    BallSortBoard Board() const;

    int freeContainers = 1;
    std::vector<BallSortContainerSetting> containers;
};

}  // namespace orvex
