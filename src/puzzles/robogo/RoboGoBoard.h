#pragma once

#include <compare>
#include <optional>
#include <string>
#include <vector>

namespace orvex {

/// A place on the chase board's grid: its row, counted from the far side, and its column, from the left.
struct RoboGoCell {
    int row = 0;
    int col = 0;

    RoboGoCell operator+(RoboGoCell other) const { return {row + other.row, col + other.col}; }
    auto operator<=>(const RoboGoCell&) const = default;
};

/// What a link lets through.
enum class RoboGoLink {
    /// The robot walks it and the guard sees along it.
    Open = 0,
    /// The robot walks it, but it hides the robot from a guard looking along it.
    Covered = 1,
    /// The guard sees along it, but the robot cannot walk it. Content may give any other number for this.
    Gap = 2,
};

/// The rules of the robot-and-guard chase, apart from any scene: points on a grid joined by links between neighbours,
/// straight or diagonal. The robot walks one link a turn; a guard that sees it along a straight line of links marks
/// the spot and steps one point toward it after each of the robot's steps, until it stands there without seeing the
/// robot. The guard catching the robot ends the try; the robot reaching the goal wins.
struct RoboGoBoard {
    struct Link {
        RoboGoCell to;
        RoboGoLink type = RoboGoLink::Open;
    };

    int rows = 0;
    int cols = 0;
    RoboGoCell start;
    RoboGoCell goal;
    RoboGoCell guardStart;

    /// An empty board of so many rows and columns, with no points.
    static RoboGoBoard Sized(int rows, int cols);

    /// Makes both ends points, unless they are already. A second link between the same two keeps the first.
    void Join(RoboGoCell a, RoboGoCell b, RoboGoLink type);

    bool Inside(RoboGoCell cell) const;
    bool HasPoint(RoboGoCell cell) const;
    /// The link between the two points, if any.
    std::optional<RoboGoLink> LinkBetween(RoboGoCell a, RoboGoCell b) const;
    /// The robot may walk from one to the other: a link that is open or covered joins them.
    bool CanWalk(RoboGoCell from, RoboGoCell to) const;
    /// The guard at `from` sees `target` along the straight line of links that starts with the step `direction`,
    /// none of them covered.
    bool CanSee(RoboGoCell from, RoboGoCell direction, RoboGoCell target) const;
    /// The points, row by row.
    std::vector<RoboGoCell> Points() const;
    const std::vector<Link>& LinksOf(RoboGoCell cell) const;

private:
    std::vector<bool> points;
    std::vector<std::vector<Link>> links;

    int Index(RoboGoCell cell) const { return cell.row * cols + cell.col; }
};

/// Where the robot and the guard stand between turns, and what the guard is after.
struct RoboGoState {
    RoboGoCell player;
    RoboGoCell guard;
    /// The guard saw the robot and heads for `spotted`, where it saw it last.
    bool chasing = false;
    RoboGoCell spotted;

    static RoboGoState Start(const RoboGoBoard& board);

    /// The robot may go there this turn: a point linked to its own by a walkable link, where the guard is not.
    bool CanMove(const RoboGoBoard& board, RoboGoCell to) const;
    /// The guard looks along every straight line from its point. Seeing the robot, it marks the spot and chases it;
    /// otherwise, standing on the spot, it gives up. Returns whether it saw the robot.
    bool Look(const RoboGoBoard& board);
    /// Where a chasing guard steps next: one point along the line to the spot, diagonals included.
    RoboGoCell ChaseStep() const;
    bool Caught() const { return guard == player; }
    /// Two states that play on the same way: the spot counts only while the guard chases it.
    std::string Key() const;

    bool operator==(const RoboGoState&) const = default;
};

/// How a turn ended.
enum class RoboGoOutcome {
    /// Both had their turn; the robot may move again.
    Moved,
    /// The guard stepped onto the robot, and the board starts again.
    Caught,
    /// The robot reached the goal. The guard gets no turn.
    Won,
};

struct RoboGoTurn {
    /// As it stands at the end of the turn; for a catch, with the guard on the robot.
    RoboGoState state;
    RoboGoOutcome outcome = RoboGoOutcome::Moved;
    /// Whether the guard stepped, from where.
    bool guardStepped = false;
    RoboGoCell guardFrom;
};

/// One whole turn: the robot's step to `to`, then the guard's look, step and look again. Nothing when the robot may
/// not go there.
std::optional<RoboGoTurn> Move(const RoboGoBoard& board, const RoboGoState& state, RoboGoCell to);

}  // namespace orvex
