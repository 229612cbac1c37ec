#pragma once

#include <vector>

#include "core/settings/PuzzleSettings.h"
#include "engine/math/Math.h"
#include "puzzles/mergebots/MergeBotsBoard.h"

namespace engine {
class Value;
}

namespace orvex {

/// One robot of a board, and whether it and its tile start dead. Content may write `[row, column, type, size]`, with
/// a fifth entry `dead` for a dead one.
struct MergeBotsTileSetting {
    static void Describe(engine::Class<MergeBotsTileSetting>& c);
    void Read(const engine::Value& value);

    /// Row and column.
    engine::Vec2 tile{0};
    bool deadState = false;
    int botType = 0;
    int botSize = 0;
};

/// A merging-bots board: its size, rows by columns, and its robots. The loader refuses robots off the board or on
/// one tile, types and sizes that the robots' ladders lack, the goal robot at the start, and robots that would merge
/// at the first touch.
struct MergeBotsDifficultySetting : PuzzleDifficultySetting {
    /// The puzzle's bases start at this many rows.
    static constexpr int fewestRows = 4;
    static constexpr int mostSide = 8;

    static void Describe(engine::Class<MergeBotsDifficultySetting>& c);
    void Read(const engine::Value& value);

    int Rows() const { return static_cast<int>(gridSize.x); }
    int Columns() const { return static_cast<int>(gridSize.y); }
    /// The robots in the order of the list, which gives their ids.
    MergeBotsBoard Board(const std::vector<int>& ladders = MergeBotsBoard::standardLadders) const;

    /// x rows, y columns.
    engine::Vec2 gridSize{5, 5};
    std::vector<MergeBotsTileSetting> mergeBotSettings;
};

}  // namespace orvex
