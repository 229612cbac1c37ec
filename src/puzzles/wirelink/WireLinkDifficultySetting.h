#pragma once

#include <vector>

#include "core/settings/PuzzleSettings.h"
#include "engine/math/Math.h"
#include "puzzles/wirelink/WireLinkBoard.h"

namespace engine {
class Value;
}

namespace orvex {

/// The two goals of a pair, as rows and columns, and their colour.
struct WireLinkConnectionSetting {
    static void Describe(engine::Class<WireLinkConnectionSetting>& c);

    engine::Vec2 point1GridPos{0};
    engine::Vec2 point2GridPos{0};
    WireLinkColor color = WireLinkColor::None;
};

/// A colour-wire board: its rows and columns, and its pairs of goals. Each colour makes at most one pair, whose goals
/// lie inside the grid, on cells of their own, and never side by side.
struct WireLinkDifficultySetting : PuzzleDifficultySetting {
    static void Describe(engine::Class<WireLinkDifficultySetting>& c);
    void Read(const engine::Value& value);

    int Rows() const { return static_cast<int>(gridSize.x); }
    int Columns() const { return static_cast<int>(gridSize.y); }
    /// The rules' board, as built.
    WireLinkBoard Board() const;

    /// Rows, then columns.
    engine::Vec2 gridSize{0};
    std::vector<WireLinkConnectionSetting> connections;
};

}  // namespace orvex
