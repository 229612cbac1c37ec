/*
 * Stores a grid of points and links and plays the chase on it turn by turn. Sized makes the
 * storage, Join fills it, and walking and seeing both come down to LinkBetween. Move works on a
 * copy of the given state, so the caller's own state changes only when it takes over the result.
 */
#include "puzzles/robogo/RoboGoBoard.h"

#include <algorithm>

#include <fmt/core.h>

namespace orvex {

namespace {

/// The eight steps a guard looks along, in the order it looks: rows from the far side, and in each the columns from
/// the left.
constexpr RoboGoCell lookOrder[] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}};

}  // namespace

RoboGoBoard RoboGoBoard::Sized(int rows, int cols) {
    RoboGoBoard board;
    board.rows = std::max(rows, 0);
    board.cols = std::max(cols, 0);
    board.points.assign(static_cast<std::size_t>(board.rows * board.cols), false);
    board.links.resize(board.points.size());
    return board;
}

bool RoboGoBoard::Inside(RoboGoCell cell) const {
    return cell.row >= 0 && cell.col >= 0 && cell.row < rows && cell.col < cols;
}

bool RoboGoBoard::HasPoint(RoboGoCell cell) const {
    return Inside(cell) && points[Index(cell)];
}

// The link is stored at both ends, so a search from either one finds it. Ends that are equal or
// off the board are ignored without a report.
void RoboGoBoard::Join(RoboGoCell a, RoboGoCell b, RoboGoLink type) {
    if (!Inside(a) || !Inside(b) || a == b) return;
    points[Index(a)] = points[Index(b)] = true;
    if (LinkBetween(a, b)) return;
    links[Index(a)].push_back({b, type});
    links[Index(b)].push_back({a, type});
}

std::optional<RoboGoLink> RoboGoBoard::LinkBetween(RoboGoCell a, RoboGoCell b) const {
    if (!HasPoint(a) || !HasPoint(b)) return std::nullopt;
    for (const Link& link : links[Index(a)]) {
        if (link.to == b) return link.type;
    }
    return std::nullopt;
}

bool RoboGoBoard::CanWalk(RoboGoCell from, RoboGoCell to) const {
    const std::optional<RoboGoLink> link = LinkBetween(from, to);
    // An empty optional equals neither type, so points without a link are not walkable.
    return link == RoboGoLink::Open || link == RoboGoLink::Covered;
}

bool RoboGoBoard::CanSee(RoboGoCell from, RoboGoCell direction, RoboGoCell target) const {
    if (direction == RoboGoCell{}) return false;
    for (RoboGoCell at = from;;) {
        const RoboGoCell next = at + direction;
        const std::optional<RoboGoLink> link = LinkBetween(at, next);
        // Also ends the loop: past the board's edge there is no link. Tested before the target, it
        // keeps a robot just behind a covered link hidden, while a gap lets the view through.
        if (!link || link == RoboGoLink::Covered) return false;
        if (next == target) return true;
        at = next;
    }
}

std::vector<RoboGoCell> RoboGoBoard::Points() const {
    std::vector<RoboGoCell> found;
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < cols; ++col) {
            if (HasPoint({row, col})) found.push_back({row, col});
        }
    }
    return found;
}

const std::vector<RoboGoBoard::Link>& RoboGoBoard::LinksOf(RoboGoCell cell) const {
    static const std::vector<Link> none;
    return Inside(cell) ? links[Index(cell)] : none;
}

RoboGoState RoboGoState::Start(const RoboGoBoard& board) {
    return {.player = board.start, .guard = board.guardStart, .chasing = false, .spotted = board.guardStart};
}

bool RoboGoState::CanMove(const RoboGoBoard& board, RoboGoCell to) const {
    return to != guard && to != player && board.CanWalk(player, to);
}

bool RoboGoState::Look(const RoboGoBoard& board) {
    const bool sees =
        std::ranges::any_of(lookOrder, [&](RoboGoCell direction) { return board.CanSee(guard, direction, player); });
    if (sees) {
        chasing = true;
        spotted = player;
    } else if (guard == spotted) {
        chasing = false;
    }
    return sees;
}

// Each axis moves by at most one: from (4,1) toward (1,4) the differences -3 and 3 clamp to -1 and
// 1, giving (3,2).
RoboGoCell RoboGoState::ChaseStep() const {
    return guard + RoboGoCell{std::clamp(spotted.row - guard.row, -1, 1), std::clamp(spotted.col - guard.col, -1, 1)};
}

std::string RoboGoState::Key() const {
    // The old spot is left out, as it no longer affects play once the chase is over.
    if (!chasing) return fmt::format("{},{} {},{}", player.row, player.col, guard.row, guard.col);
    return fmt::format("{},{} {},{} {},{}", player.row, player.col, guard.row, guard.col, spotted.row, spotted.col);
}

std::optional<RoboGoTurn> Move(const RoboGoBoard& board, const RoboGoState& state, RoboGoCell to) {
    if (!state.CanMove(board, to)) return std::nullopt;
    RoboGoTurn turn{.state = state};
    RoboGoState& next = turn.state;
    next.player = to;
    if (to == board.goal) {
        turn.outcome = RoboGoOutcome::Won;
        return turn;
    }
    next.Look(board);
    // Past this line the guard is not on the spot, since Look would have ended the chase there, so
    // ChaseStep really moves it.
    if (!next.chasing) return turn;
    turn.guardStepped = true;
    turn.guardFrom = next.guard;
    next.guard = next.ChaseStep();
    if (next.Caught()) {
        turn.outcome = RoboGoOutcome::Caught;
        return turn;
    }
    // From its new point the guard may see the robot afresh, or give up on an empty spot.
    next.Look(board);
    return turn;
}

}  // namespace orvex
