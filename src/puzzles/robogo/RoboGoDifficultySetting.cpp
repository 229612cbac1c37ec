/*
 * Reads a board's links, start and goal from content, checks them, and turns them into the
 * RoboGoBoard that the rules play on. Positions are Vec2 with the row in x and the column in y,
 * and CellOf makes cells of them. Read reports links off the grid or between distant points, and a
 * start or goal that no link touches. The guard's place is not a field: EnemySpawnPosition derives
 * it from the links at the goal.
 */
#include "puzzles/robogo/RoboGoDifficultySetting.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "core/Extensions.h"
#include "engine/scene/Class.h"

namespace orvex {

using namespace engine;

namespace {

/// Links join neighbours, straight or diagonal: a guard looks and steps one point at a time.
bool AreNeighbours(RoboGoCell a, RoboGoCell b) {
    return a != b && std::abs(a.row - b.row) <= 1 && std::abs(a.col - b.col) <= 1;
}

bool IsGridPosition(Vec2 position) {
    return position.x >= 0 && position.y >= 0 && position.x == std::floor(position.x) &&
           position.y == std::floor(position.y);
}

std::string Text(Vec2 position) {
    return fmt::format("({}, {})", position.x, position.y);
}

}  // namespace

RoboGoCell CellOf(Vec2 position) {
    return {static_cast<int>(std::lround(position.x)), static_cast<int>(std::lround(position.y))};
}

// Any number besides those of Open and Covered becomes a gap, so 2, 7 and -1 all give the same
// link.
RoboGoLink LinkOf(int connectionType) {
    if (connectionType == static_cast<int>(RoboGoLink::Open)) return RoboGoLink::Open;
    if (connectionType == static_cast<int>(RoboGoLink::Covered)) return RoboGoLink::Covered;
    return RoboGoLink::Gap;
}

ENGINE_CLASS(RoboGoConnection);
void RoboGoConnection::Describe(Class<RoboGoConnection>& c) {
    c.Field("point1", &RoboGoConnection::point1)
        .Field("point2", &RoboGoConnection::point2)
        .Field("connectionType", &RoboGoConnection::connectionType);
}

// Takes a map of named fields or a plain list of row, column, row, column and type: 0, 1, 1, 2, 1
// is a covered link from (0,1) to (1,2).
void RoboGoConnection::Read(const Value& value) {
    if (value.IsMap()) return ReadFields(value, *this);
    const std::vector<Value> items = value.Items(5);
    point1 = Vec2(items[0].Number(), items[1].Number());
    point2 = Vec2(items[2].Number(), items[3].Number());
    connectionType = items[4].Integer();
}

// Direction and type don't count: links between the same two points are equal even if one is open
// and the other covered.
bool RoboGoConnection::operator==(const RoboGoConnection& other) const {
    return (point1 == other.point1 && point2 == other.point2) || (point1 == other.point2 && point2 == other.point1);
}

ENGINE_CLASS(RoboGoDifficultySetting);
void RoboGoDifficultySetting::Describe(Class<RoboGoDifficultySetting>& c) {
    c.Base<PuzzleDifficultySetting>()
        .Field("playerSpawnPosition", &RoboGoDifficultySetting::playerSpawnPosition)
        .Field("goalPosition", &RoboGoDifficultySetting::goalPosition)
        .Field("connections", &RoboGoDifficultySetting::connections);
}

void RoboGoDifficultySetting::Read(const Value& value) {
    ReadFields(value, *this);
    const Value where = value["connections"] ? value["connections"] : value;
    const std::vector<Value> items = value["connections"] ? where.Items() : std::vector<Value>{};
    for (std::size_t k = 0; k < connections.size(); ++k) {
        const RoboGoConnection& link = connections[k];
        // Failures are reported at the link's own entry where there is one, otherwise at the value
        // that holds the links.
        const Value& at = k < items.size() ? items[k] : where;
        // Must come before the neighbour test, which sees rounded cells: an end at (1.4, 0) would
        // pass there as (1, 0).
        if (!IsGridPosition(link.point1) || !IsGridPosition(link.point2)) {
            at.Fail("a link joins points of the grid: rows and columns of whole numbers, 0 or more");
        }
        if (!AreNeighbours(CellOf(link.point1), CellOf(link.point2))) {
            at.Fail(fmt::format("the link from {} to {} does not join two neighbouring points", Text(link.point1),
                                Text(link.point2)));
        }
    }
    const std::vector<Vec2> points = GetUniquePoints();
    const auto isPoint = [&](Vec2 position) { return std::ranges::find(points, position) != points.end(); };
    const Value startAt = value["playerSpawnPosition"] ? value["playerSpawnPosition"] : value;
    const Value goalAt = value["goalPosition"] ? value["goalPosition"] : value;
    if (!isPoint(playerSpawnPosition))
        startAt.Fail(fmt::format("no link reaches the start {}", Text(playerSpawnPosition)));
    if (!isPoint(goalPosition)) goalAt.Fail(fmt::format("no link reaches the goal {}", Text(goalPosition)));
    if (playerSpawnPosition == goalPosition) goalAt.Fail("the robot would start on the goal");
    // This also rules out a board whose only link joins start and goal, because the guard would
    // then begin at the start.
    if (playerSpawnPosition == EnemySpawnPosition()) startAt.Fail("the robot would start where the guard does");
}

std::vector<Vec2> RoboGoDifficultySetting::GetUniquePoints() const {
    std::vector<Vec2> points;
    for (const RoboGoConnection& link : connections) {
        ListExtensions::AddUnique(points, link.point1);
        ListExtensions::AddUnique(points, link.point2);
    }
    return points;
}

// The last link touching the goal decides, so the order of the links matters. With the goal at
// (2,2), a link to (1,2) followed by one to (2,1) puts the guard on (2,1). Without such a link the
// result is the goal itself.
Vec2 RoboGoDifficultySetting::EnemySpawnPosition() const {
    Vec2 spawn = goalPosition;
    for (const RoboGoConnection& link : connections) {
        if (link.point1 == link.point2) continue;
        if (link.point1 == goalPosition) spawn = link.point2;
        if (link.point2 == goalPosition) spawn = link.point1;
    }
    return spawn;
}

RoboGoBoard RoboGoDifficultySetting::Board() const {
    int rows = 0;
    int cols = 0;
    for (const Vec2 point : GetUniquePoints()) {
        rows = std::max(rows, CellOf(point).row);
        cols = std::max(cols, CellOf(point).col);
    }
    // Rows and columns count from 0, so a largest row of 3 needs 4 rows. With no links at all the
    // board is still one cell, without a point.
    RoboGoBoard board = RoboGoBoard::Sized(rows + 1, cols + 1);
    for (const RoboGoConnection& link : connections)
        board.Join(CellOf(link.point1), CellOf(link.point2), LinkOf(link.connectionType));
    board.start = CellOf(playerSpawnPosition);
    board.goal = CellOf(goalPosition);
    board.guardStart = CellOf(EnemySpawnPosition());
    return board;
}

}  // namespace orvex
