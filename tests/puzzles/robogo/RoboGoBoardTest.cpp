/*
 * Checks a chase over linked points, in which the robot takes a step and the guard then looks,
 * follows or gives up. Most boards are built here from lists of links, and Move plays one turn on
 * them, returning the new state with an outcome, or nothing for a refused step. Passing each
 * returned state to the next Move plays a longer chase. CanWalk and CanSee are checked apart,
 * because a covered link can be walked but hides the robot, while a gap does the reverse. The last
 * tests load boards from YAML to check the guard's start and the messages for refused boards.
 */
#include <fmt/core.h>

#include "engine/assets/Assets.h"
#include "puzzles/robogo/RoboGoDifficultySetting.h"
#include "support/WorldTest.h"
#include "support/game/BoardLoaderTest.h"

namespace orvex {
namespace {

using testing::HasSubstr;

// A link given without a type is open, so the lists below spell out only the covered ones and the
// gaps.
struct Link {
    RoboGoCell a, b;
    RoboGoLink type = RoboGoLink::Open;
};

RoboGoBoard BoardOf(int rows, int cols, const std::vector<Link>& links) {
    RoboGoBoard board = RoboGoBoard::Sized(rows, cols);
    for (const auto& [a, b, type] : links) board.Join(a, b, type);
    // Off the board, unless a test needs one.
    board.goal = {-1, -1};
    return board;
}

// The guard begins calm: chasing keeps its default, and the spot is the guard's own cell, which
// gives it nowhere to go.
RoboGoState At(RoboGoCell player, RoboGoCell guard) {
    return {.player = player, .guard = guard, .spotted = guard};
}

std::string Text(RoboGoCell cell) {
    return fmt::format("({}, {})", cell.row, cell.col);
}

TEST(RoboGoBoardTest, CoveredLinksHideTheRobotAndGapsStopItButNotTheGuardsEye) {
    using enum RoboGoLink;
    // A row of open, covered and gap links, and a diagonal of two open ones.
    const RoboGoBoard board = BoardOf(
        3, 4, {{{0, 0}, {0, 1}}, {{0, 1}, {0, 2}, Covered}, {{0, 2}, {0, 3}, Gap}, {{0, 0}, {1, 1}}, {{1, 1}, {2, 2}}});
    struct Walk {
        RoboGoCell from, to;
        bool allowed;
    };
    // The gap is tried from both ends. (0, 0) to (0, 2) is two links and so no single step, and
    // (-1, 0) has to be refused although it lies outside the grid.
    for (const auto& [from, to, allowed] : std::vector<Walk>{{{0, 0}, {0, 1}, true},
                                                             {{0, 1}, {0, 2}, true},
                                                             {{0, 2}, {0, 3}, false},
                                                             {{0, 3}, {0, 2}, false},
                                                             {{0, 0}, {0, 2}, false},
                                                             {{0, 0}, {1, 1}, true},
                                                             {{2, 2}, {1, 1}, true},
                                                             {{1, 0}, {1, 1}, false},
                                                             {{0, 0}, {-1, 0}, false}}) {
        EXPECT_EQ(board.CanWalk(from, to), allowed) << Text(from) << " to " << Text(to);
    }
    struct Sight {
        RoboGoCell from, direction, target;
        bool seen;
    };
    // From (0, 3) the guard looks over the gap to (0, 2), but the covered link beyond it hides (0,
    // 1). Downwards from (0, 0) there is no link to look along, though (2, 2) is visible on the
    // diagonal. A direction of (0, 0) leads nowhere and sees nothing, not even its own cell.
    for (const auto& [from, direction, target, seen] : std::vector<Sight>{{{0, 3}, {0, -1}, {0, 2}, true},
                                                                          {{0, 3}, {0, -1}, {0, 1}, false},
                                                                          {{0, 0}, {0, 1}, {0, 1}, true},
                                                                          {{0, 0}, {0, 1}, {0, 2}, false},
                                                                          {{0, 0}, {1, 1}, {2, 2}, true},
                                                                          {{2, 2}, {-1, -1}, {0, 0}, true},
                                                                          {{0, 0}, {1, 0}, {2, 2}, false},
                                                                          {{0, 0}, {0, 0}, {0, 0}, false}}) {
        EXPECT_EQ(board.CanSee(from, direction, target), seen) << Text(from) << " to " << Text(target);
    }
    // Never onto the guard, nor staying put.
    EXPECT_FALSE(At({0, 0}, {0, 1}).CanMove(board, {0, 1}));
    // The same step is allowed once the guard stands elsewhere, so it was the guard that ruled it
    // out and not the link.
    EXPECT_TRUE(At({0, 0}, {2, 2}).CanMove(board, {0, 1}));
    EXPECT_FALSE(At({0, 0}, {2, 2}).CanMove(board, {0, 0}));
    EXPECT_FALSE(Move(board, At({0, 2}, {2, 2}), {0, 3}));
}

TEST(RoboGoBoardTest, TheGuardChasesTheSpotAfterLosingSightAndGivesUpOnlyStandingThere) {
    // A row of four open links; from its second point a covered link leads up, and an open one on to the right.
    const RoboGoBoard board = BoardOf(2, 4,
                                      {{{1, 0}, {1, 1}},
                                       {{1, 1}, {1, 2}},
                                       {{1, 2}, {1, 3}},
                                       {{0, 1}, {1, 1}, RoboGoLink::Covered},
                                       {{0, 1}, {0, 2}}});
    struct Step {
        RoboGoCell to;
        RoboGoCell guard;
        bool chasing;
        RoboGoCell spotted;
    };
    // The guard looks after the robot has stepped, so in the first turn it sees the robot on (1,
    // 1), not on (1, 0).
    RoboGoState state = At({1, 0}, {1, 3});
    // In the last row the robot on (0, 2) is diagonal to the guard on (1, 1), but no link joins
    // the two, so being near is not being seen. The spot stays on record after the chase; chasing
    // says whether it still counts.
    for (const auto& [to, guard, chasing, spotted] : std::vector<Step>{
             // Seen two links away: it marks the spot, steps, and still sees the robot beside it.
             {{1, 1}, {1, 2}, true, {1, 1}},
             // Up the covered link, out of sight: it still makes for the spot, and there gives up.
             {{0, 1}, {1, 1}, false, {1, 1}},
             // Off the line it looks along: it stays.
             {{0, 2}, {1, 1}, false, {1, 1}},
         }) {
        const std::optional<RoboGoTurn> turn = Move(board, state, to);
        ASSERT_TRUE(turn) << Text(to);
        EXPECT_EQ(turn->outcome, RoboGoOutcome::Moved);
        // Each row goes on from the state that the row before it left, so the rows cannot be
        // reordered or tried alone.
        state = turn->state;
        EXPECT_EQ(state.player, to);
        EXPECT_EQ(state.guard, guard) << "after the step to " << Text(to);
        EXPECT_EQ(state.chasing, chasing) << "after the step to " << Text(to);
        EXPECT_EQ(state.spotted, spotted) << "after the step to " << Text(to);
    }
    // A guard that gave up does not come back for the old spot.
    EXPECT_EQ(Move(board, state, {0, 1})->state.guard, (RoboGoCell{1, 1}));
}

TEST(RoboGoBoardTest, DiagonalsGiveDiagonalSightAndStepsAndAStepOntoTheRobotCatchesIt) {
    const RoboGoBoard board = BoardOf(3, 3, {{{0, 0}, {1, 1}}, {{1, 1}, {2, 2}}, {{0, 0}, {0, 1}}, {{0, 1}, {0, 2}}});
    // On (0, 0) the robot is in line with the guard along the two diagonal links. The guard marks
    // that cell and steps from (2, 2) to (1, 1), one link and not the whole way.
    const RoboGoTurn seen = *Move(board, At({0, 1}, {2, 2}), {0, 0});
    EXPECT_EQ(seen.outcome, RoboGoOutcome::Moved);
    EXPECT_TRUE(seen.guardStepped);
    EXPECT_EQ(seen.state.guard, (RoboGoCell{1, 1}));
    EXPECT_EQ(seen.state.spotted, (RoboGoCell{0, 0}));
    // Staying beside it in sight, the robot is caught from the guard's side.
    const RoboGoTurn caught = *Move(board, At({0, 2}, {1, 1}), {0, 1});
    // (0, 1) and (1, 1) are neighbours without a link, so the guard cannot step across and the
    // robot gets away with this turn.
    EXPECT_EQ(caught.outcome, RoboGoOutcome::Moved);
    const RoboGoTurn next = *Move(board, caught.state, {0, 0});
    // (0, 0) does have a link to (1, 1), and the guard takes it onto the robot. Both then share a
    // cell, so guardFrom is what still tells where the guard came from.
    EXPECT_EQ(next.outcome, RoboGoOutcome::Caught);
    EXPECT_EQ(next.guardFrom, (RoboGoCell{1, 1}));
    EXPECT_TRUE(next.state.Caught());
}

TEST(RoboGoBoardTest, ReachingTheGoalWinsAtOnceAndTheChasingGuardGetsNoTurn) {
    RoboGoBoard board =
        BoardOf(2, 5, {{{0, 0}, {0, 1}}, {{0, 1}, {0, 2}}, {{0, 2}, {0, 3}}, {{0, 3}, {0, 4}}, {{0, 0}, {1, 0}}});
    board.goal = {1, 0};
    // The robot steps into the corner, four open links from the guard and in its line of sight, so
    // the guard comes from (0, 4) to (0, 3) and the chase is on.
    const RoboGoTurn spotted = *Move(board, At({0, 1}, {0, 4}), {0, 0});
    ASSERT_TRUE(spotted.state.chasing);
    EXPECT_EQ(spotted.state.guard, (RoboGoCell{0, 3}));
    const RoboGoTurn won = *Move(board, spotted.state, {1, 0});
    EXPECT_EQ(won.outcome, RoboGoOutcome::Won);
    // The win has to be decided before the guard's turn: with one more step towards its spot it
    // would stand on (0, 2).
    EXPECT_FALSE(won.guardStepped);
    EXPECT_EQ(won.state.guard, (RoboGoCell{0, 3}));
    // The spot matters only while the guard chases it.
    RoboGoState calm = At({0, 0}, {0, 4});
    RoboGoState other = calm;
    other.spotted = {0, 2};
    // States that differ only in the spot of a calm guard share a key, so code that compares keys
    // takes them for one position. Once the guard is chasing, the key has to change, because the
    // guard will move.
    EXPECT_EQ(calm.Key(), other.Key());
    other.chasing = true;
    EXPECT_NE(calm.Key(), other.Key());
}

struct RoboGoSettingTest : support::BoardLoaderTest {
    std::string Mistake(std::string_view board) { return LoaderSays("RoboGoDifficultySetting", board); }
};

TEST_F(RoboGoSettingTest, TheGuardStartsAtTheFarEndOfTheLastLinkOnTheGoal) {
    // Two links touch the goal (0, 1), one from (1, 0) and one from (1, 1). The later one places
    // the guard, so the order of the connections matters, and it does so even though that link is
    // a gap.
    Write("Settings/Chase.yaml", R"(class: RoboGoDifficultySetting
difficultyId: 3
playerSpawnPosition: [2, 0]
goalPosition: [0, 1]
connections: [[2, 0, 1, 0, 0], [1, 0, 0, 1, 1], {point1: [0, 1], point2: [1, 1], connectionType: 2}, [1, 1, 2, 0, 7]]
)");
    const auto setting = engine::The<engine::Assets>().Load<PuzzleDifficultySetting>("Settings/Chase.yaml");
    // A cast to a reference throws when the file yields another class, so there is no null to
    // check.
    const auto& chase = dynamic_cast<const RoboGoDifficultySetting&>(*setting);
    // Points come in the order of their first mention, and (2, 0), named again by the last link,
    // is listed once.
    EXPECT_EQ(chase.GetUniquePoints(), (std::vector<engine::Vec2>{{2, 0}, {1, 0}, {0, 1}, {1, 1}}));
    EXPECT_EQ(chase.EnemySpawnPosition(), engine::Vec2(1, 1));
    const RoboGoBoard board = chase.Board();
    // The size follows from the largest coordinates: row 2 gives three rows and column 1 gives two
    // columns.
    EXPECT_EQ(board.rows, 3);
    EXPECT_EQ(board.cols, 2);
    EXPECT_EQ(board.guardStart, (RoboGoCell{1, 1}));
    EXPECT_EQ(board.LinkBetween({1, 0}, {0, 1}), RoboGoLink::Covered);
    // Any type but the two walkable ones is a gap.
    EXPECT_EQ(board.LinkBetween({2, 0}, {1, 1}), RoboGoLink::Gap);
    // (0, 0) lies within the grid, but no link touches it, so it is no point of the board.
    EXPECT_FALSE(board.HasPoint({0, 0}));
    // Connections are equal when they join the same two points; neither the order of the points
    // nor the type counts.
    EXPECT_EQ(RoboGoConnection({0, 1}, {1, 1}, 0), RoboGoConnection({1, 1}, {0, 1}, 2));
    EXPECT_NE(RoboGoConnection({0, 1}, {1, 1}, 0), RoboGoConnection({0, 1}, {1, 0}, 0));
}

TEST_F(RoboGoSettingTest, ABoardThatLeavesTheRobotTheGoalOrTheGuardNowhereIsRefusedWithItsPlace) {
    EXPECT_THAT(Mistake("playerSpawnPosition: [0, 0]\ngoalPosition: [0, 1]\nconnections: [[0, 1, 1, 1, 0]]"),
                HasSubstr("no link reaches the start (0, 0)"));
    EXPECT_THAT(Mistake("playerSpawnPosition: [0, 0]\ngoalPosition: [2, 2]\nconnections: [[0, 0, 0, 1, 0]]"),
                HasSubstr("no link reaches the goal (2, 2)"));
    // The goal's only link leads back to (0, 0), so the guard would be placed on the robot's own
    // start.
    EXPECT_THAT(Mistake("playerSpawnPosition: [0, 0]\ngoalPosition: [0, 1]\nconnections: [[0, 0, 0, 1, 0]]"),
                HasSubstr("where the guard does"));
    EXPECT_THAT(Mistake("playerSpawnPosition: [0, 0]\ngoalPosition: [0, 0]\nconnections: [[0, 0, 0, 1, 0]]"),
                HasSubstr("start on the goal"));
    // The start and the goal both have a link and the guard would start on (1, 1), so the second
    // link is the only mistake: it spans two rows.
    const std::string far = Mistake(
        "playerSpawnPosition: [0, 0]\ngoalPosition: [0, 1]\nconnections:\n  - [0, 1, 1, 1, 0]\n"
        "  - [0, 0, 2, 0, 0]");
    EXPECT_THAT(far, HasSubstr("(0, 0) to (2, 0) does not join two neighbouring points"));
    EXPECT_THAT(far, HasSubstr("Bad4.yaml:7:"));
    // A link from a point to itself is refused as well: neighbours are one step apart, not zero.
    EXPECT_THAT(Mistake("playerSpawnPosition: [0, 0]\ngoalPosition: [0, 1]\nconnections: [[0, 0, 0, 0, 0]]"),
                HasSubstr("neighbouring"));
    EXPECT_THAT(Mistake("playerSpawnPosition: [0, 0]\ngoalPosition: [0, 1]\nconnections: [[0, .5, 0, 1, 0]]"),
                HasSubstr("whole numbers"));
    // The short form of a link needs all five numbers; a missing type is refused and not read as
    // open.
    EXPECT_THAT(Mistake("playerSpawnPosition: [0, 0]\ngoalPosition: [0, 1]\nconnections: [[0, 0, 0, 1]]"),
                HasSubstr("5"));
}

}  // namespace
}  // namespace orvex
