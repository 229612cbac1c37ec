#pragma once

#include <vector>

#include "core/settings/PuzzleSettings.h"
#include "engine/math/Math.h"
#include "puzzles/robogo/RoboGoBoard.h"

namespace engine {
class Value;
}

namespace orvex {

/// A link between two points of a chase board, each a (row, column) of whole numbers. Content writes it as
/// `[row1, column1, row2, column2, type]`. Its type is a `RoboGoLink`: 0 open, 1 covered, anything else a gap.
struct RoboGoConnection {
    static void Describe(engine::Class<RoboGoConnection>& c);
    void Read(const engine::Value& value);

    RoboGoConnection() = default;
    RoboGoConnection(engine::Vec2 point1, engine::Vec2 point2, int connectionType)
        : point1(point1), point2(point2), connectionType(connectionType) {}

    /// The same two ends, either way round.
    bool operator==(const RoboGoConnection& other) const;

    engine::Vec2 point1{0};
    engine::Vec2 point2{0};
    int connectionType = 0;
};

/// A chase board: where the robot starts, the goal, and the links. The guard starts at the far end of the last link
/// that touches the goal, and the loader refuses a board that would leave it, the robot or the goal nowhere.
struct RoboGoDifficultySetting : PuzzleDifficultySetting {
    static void Describe(engine::Class<RoboGoDifficultySetting>& c);
    void Read(const engine::Value& value);

    /// The ends of the links without repeats, in the order first met.
    std::vector<engine::Vec2> GetUniquePoints() const;
    /// Where the guard starts: the other end of the last link on the goal, or the goal when none touches it.
    engine::Vec2 EnemySpawnPosition() const;
    RoboGoBoard Board() const;

    engine::Vec2 playerSpawnPosition{0};
    engine::Vec2 goalPosition{0};
    std::vector<RoboGoConnection> connections;
};

/// A grid position as a cell; positions hold whole numbers.
RoboGoCell CellOf(engine::Vec2 position);
RoboGoLink LinkOf(int connectionType);

}  // namespace orvex
