/*
 * Checks the rules of a sliding-robot puzzle in three stages: on small boards built by hand, on
 * boards read from settings text, and on the boards the game ships. A swipe takes a board and a
 * direction and yields a new board, in which each robot has gone at most one cell; the old board
 * stays usable for further swipes. The later tests turn a setting into such a board, ask the
 * solver for a shortest way and replay it swipe by swipe to see that it ends solved. Each fixture
 * builds on the world or loader support it needs, while the first tests need none.
 */
#include <fmt/core.h>

#include "core/settings/SceneSetting.h"
#include "engine/assets/Assets.h"
#include "puzzles/dune/DuneDifficultySetting.h"
#include "support/WorldTest.h"
#include "support/game/BoardLoaderTest.h"
#include "support/game/DuneSolver.h"
#include "support/game/ShippedBoards.h"

namespace orvex {
namespace {

using engine::Int2;
using testing::ElementsAre;
using testing::HasSubstr;

// Cells and directions are (row, column) with rows counted from the top, so up is -1 in the first
// number.
constexpr Int2 up{-1, 0};
constexpr Int2 down{1, 0};
constexpr Int2 left{0, -1};
constexpr Int2 right{0, 1};

/// A bare board of three rows and five columns, with a portal in each corner of the top row.
DuneBoard Bare(std::vector<Int2> robots) {
    // The blocked list has one flag per cell, 3 * 5 = 15, all false. A change of size has to
    // change that count too.
    return {.size = {3, 5}, .robots = std::move(robots), .portals = {{0, 0}, {0, 4}}, .blocked = std::vector<bool>(15)};
}

// The result lists robots by how near they are to the wall swiped at, not in the order given. A
// robot held back by the wall holds back the one right behind it, while a gap is closed by one
// cell per swipe.
TEST(DuneBoardTest, RobotsInALineMoveTogetherOrBumpTogether) {
    struct Case {
        const char* what;
        std::vector<Int2> robots;
        Int2 direction;
        std::vector<Int2> after;
        // Runs parallel to the robots after the swipe, not to those before it.
        std::vector<bool> moved;
    };
    for (const auto& [what, robots, direction, after, moved] : std::vector<Case>{
             {"three against the right wall", {{1, 2}, {1, 3}, {1, 4}}, right, {{1, 4}, {1, 3}, {1, 2}}, {0, 0, 0}},
             {"three with a free cell before the wall",
              {{1, 1}, {1, 2}, {1, 3}},
              right,
              {{1, 4}, {1, 3}, {1, 2}},
              {1, 1, 1}},
             {"the same, listed the other way", {{1, 3}, {1, 1}, {1, 2}}, right, {{1, 4}, {1, 3}, {1, 2}}, {1, 1, 1}},
             {"two with a gap, against the left wall", {{2, 0}, {2, 2}}, left, {{2, 0}, {2, 1}}, {0, 1}},
             {"a column upwards, the top one at the edge",
              {{0, 1}, {1, 1}, {2, 3}},
              up,
              {{0, 1}, {1, 1}, {1, 3}},
              {0, 0, 1}},
             {"down, nearest the bottom first", {{0, 1}, {2, 1}, {1, 4}}, down, {{2, 1}, {2, 4}, {1, 1}}, {0, 1, 1}},
         }) {
        const DuneSwipe swipe = Swipe(Bare(robots), direction);
        EXPECT_EQ(swipe.board.robots, after) << what;
        EXPECT_EQ(swipe.moved, moved) << what;
        for (int k = 0; k < std::ssize(robots); ++k) {
            // The order list leads from a robot's new place in the list back to its old one. For
            // (1, 3), (1, 1), (1, 2) swiped right it has to be 0, 2, 1: the last entry is old
            // robot 1, and (1, 1) plus (0, 1) gives (1, 2).
            EXPECT_EQ(robots[swipe.order[k]] + (moved[k] ? direction : Int2(0)), after[k]) << what;
        }
    }
}

TEST(DuneBoardTest, AnyCellOfABlockStopsARobot) {
    DuneBoard board = Bare({{0, 2}, {1, 3}, {2, 0}});
    // The square covers (1, 1) to (2, 2).
    ASSERT_TRUE(board.AddBlock({1, 1}, 3));
    EXPECT_TRUE(board.IsBlocked({2, 2}));
    EXPECT_FALSE(board.IsBlocked({0, 2}));
    const DuneSwipe downwards = Swipe(board, down);
    // The robot at (0, 2) would enter (1, 2), a cell of the square, and stays; (1, 3) has a free
    // cell below it. The one at (2, 0) is already at the edge and comes first.
    EXPECT_THAT(downwards.board.robots, ElementsAre(Int2(2, 0), Int2(2, 3), Int2(0, 2)));
    EXPECT_THAT(downwards.moved, ElementsAre(false, true, false));
    const DuneSwipe leftwards = Swipe(board, left);
    // The robot beside the square's other top cell bumps into it too.
    EXPECT_THAT(leftwards.board.robots, ElementsAre(Int2(2, 0), Int2(0, 1), Int2(1, 3)));
    EXPECT_THAT(leftwards.moved, ElementsAre(false, true, false));
    // A block may neither leave the grid nor lie on another.
    EXPECT_FALSE(board.AddBlock({2, 4}, 2));
    // Shape 2 reaches one row further down, so from (0, 1) it would lie on the square's cell (1,
    // 1), and from (2, 4) it would leave the three rows.
    EXPECT_FALSE(board.AddBlock({0, 1}, 2));
    EXPECT_FALSE(board.AddBlock({0, 0}, 9));
    // The refused call with shape 9 has left its starting cell unmarked.
    EXPECT_FALSE(board.IsBlocked({0, 0}));
}

TEST(DuneBoardTest, ItIsSolvedWhenEveryPortalHoldsARobotWhateverTheirOrder) {
    EXPECT_FALSE(Bare({{0, 0}, {1, 4}}).IsSolved());
    EXPECT_EQ(Bare({{0, 0}, {1, 4}}).HeldPortals(), 1);
    // More robots than portals is fine: the spare one at (1, 1) may stand anywhere.
    EXPECT_TRUE(Bare({{0, 4}, {1, 1}, {0, 0}}).IsSolved());
    // The key ignores the order of the robots, so positions that differ only in their listing
    // count as one.
    EXPECT_EQ(Bare({{0, 4}, {0, 0}}).Key(), Bare({{0, 0}, {0, 4}}).Key());
    EXPECT_NE(Bare({{0, 4}, {0, 0}}).Key(), Bare({{0, 0}, {0, 3}}).Key());
    const DuneBoard board = Bare({});
    EXPECT_EQ(board.DistanceToBorder({1, 1}, down), 1);
    EXPECT_EQ(board.DistanceToBorder({1, 1}, right), 3);
    // A diagonal is not a swipe direction and gives 0 rather than a distance.
    EXPECT_EQ(board.DistanceToBorder({1, 1}, {1, 1}), 0);
}

TEST(DuneBoardTest, TheSolverFindsAShortestWayAndNoneWhereThereIsNone) {
    // Robots only come closer by way of a wall that holds one of them back: two swipes up and two to the left.
    DuneBoard board{.size = {3, 5}, .robots = {{1, 1}, {2, 4}}, .portals = {{0, 0}, {0, 2}}};
    // The initializer above leaves the blocked list empty, and it must have a flag for each of the
    // 15 cells before the board is used.
    board.blocked.resize(15);
    const std::optional<support::DuneSolution> four = support::SolveDune(board);
    ASSERT_TRUE(four);
    EXPECT_EQ(four->swipes.size(), 4u);
    // A way of four swipes passes through more than four positions, counting the start.
    EXPECT_GT(four->explored, 4);
    for (const Int2 direction : four->swipes) board = Swipe(board, direction).board;
    EXPECT_TRUE(board.IsSolved());
    // A board that is solved from the start gives an empty way, which is not the same as no way at
    // all.
    EXPECT_TRUE(support::SolveDune(Bare({{0, 0}, {0, 4}}))->swipes.empty());
    // Side by side, two robots can never spread apart to both ends.
    DuneBoard row{.size = {1, 3}, .robots = {{0, 0}, {0, 1}}, .portals = {{0, 0}, {0, 2}}, .blocked = {0, 0, 0}};
    // Only two positions can be reached, columns 0 and 1 or columns 1 and 2, and neither fills
    // both portals. The row is built by hand because the loader wants at least two rows.
    EXPECT_FALSE(support::SolveDune(row));
}

struct DuneSettingTest : support::BoardLoaderTest {
    /// A board that gives no size is four rows by five columns.
    std::string Mistake(std::string_view board) {
        // A board that names its own size must not get a second gridSize line. The line put in
        // front also counts towards the line numbers in the loader's messages.
        const bool sized = board.find("gridSize") != std::string_view::npos;
        return LoaderSays("DuneDifficultySetting", fmt::format("{}{}", sized ? "" : "gridSize: [4, 5]\n", board));
    }
};

TEST_F(DuneSettingTest, ABoardIsReadAsAuthored) {
    Write("Settings/Good.yaml", R"(
class: DuneDifficultySetting
difficultyId: 3
gridSize: [4, 5]
robotPositions: [[0, 0], [3, 4]]
specialCells: [{cellType: 1, gridPos: [2, 3]}, {cellType: 1, gridPos: [1, 0]}]
blocks: [{blockIndex: 1, gridPos: [3, 0]}]
)");
    const auto setting = engine::The<engine::Assets>().Load<PuzzleDifficultySetting>("Settings/Good.yaml");
    // A cast to a reference throws when the loaded setting is of another class, so the test stops
    // here instead of reading a wrong object.
    const auto& dune = dynamic_cast<const DuneDifficultySetting&>(*setting);
    EXPECT_EQ(dune.GetCellSettings()[2][3], DuneDifficultySetting::portalType);
    EXPECT_EQ(dune.GetCellSettings()[0][3], DuneDifficultySetting::floorType);
    const DuneBoard board = dune.Board();
    EXPECT_EQ(board.size, Int2(4, 5));
    EXPECT_THAT(board.robots, ElementsAre(Int2(0, 0), Int2(3, 4)));
    // Row by row.
    EXPECT_THAT(board.portals, ElementsAre(Int2(1, 0), Int2(2, 3)));
    // Shape 1 lies across two cells, (3, 0) and (3, 1), and ends before (3, 2).
    EXPECT_TRUE(board.IsBlocked({3, 1}));
    EXPECT_FALSE(board.IsBlocked({3, 2}));
}

// Every case spoils one thing in a board that otherwise has a portal at (0, 0) and a robot at (3,
// 4), the last cell of the default grid.
TEST_F(DuneSettingTest, ABoardThatBreaksTheRulesIsRefusedWithItsLine) {
    const std::string portal = "specialCells: [{cellType: 1, gridPos: [0, 0]}]\n";
    const std::string robot = "robotPositions: [[3, 4]]\n";
    EXPECT_THAT(Mistake(portal + "robotPositions: [[3, 4], [4, 0]]"), HasSubstr("(4, 0) is outside the grid"));
    EXPECT_THAT(Mistake(portal + "robotPositions: [[3, 4], [3, 4]]"), HasSubstr("two robots stand at (3, 4)"));
    EXPECT_THAT(Mistake(portal + robot + "blocks: [{blockIndex: 2, gridPos: [3, 1]}]"), HasSubstr("leaves the grid"));
    EXPECT_THAT(Mistake(portal + robot + "blocks: [{blockIndex: 0, gridPos: [0, 0]}]"), HasSubstr("covers the portal"));
    // The square from (2, 3) reaches (3, 4), the robot's cell.
    EXPECT_THAT(Mistake(portal + robot + "blocks: [{blockIndex: 3, gridPos: [2, 3]}]"), HasSubstr("stands on a block"));
    EXPECT_THAT(Mistake(portal + robot + "blocks: [{blockIndex: 7, gridPos: [1, 1]}]"), HasSubstr("no block 7"));
    EXPECT_THAT(Mistake(robot), HasSubstr("needs a portal"));
    EXPECT_THAT(Mistake(robot + "specialCells: [{cellType: 1, gridPos: [0, 0]}, {cellType: 1, gridPos: [0, 1]}]"),
                HasSubstr("1 robots cannot fill 2 portals"));
    EXPECT_THAT(Mistake(robot + "specialCells: [{cellType: 4, gridPos: [0, 0]}]"), HasSubstr("no cell type 4"));
    // The second entry has another cell type, yet naming the same cell again is refused all the
    // same.
    EXPECT_THAT(Mistake(robot + "specialCells: [{cellType: 1, gridPos: [0, 0]}, {cellType: 0, gridPos: [0, 0]}]"),
                HasSubstr("given twice"));
    EXPECT_THAT(Mistake("gridSize: [1, 9]\n" + portal + robot), HasSubstr("2 to 8 rows"));
    // The line of the robot that is wrong.
    EXPECT_THAT(Mistake(portal + "robotPositions:\n  - [1, 1]\n  - [9, 9]\n"), HasSubstr("Bad11.yaml:7"));
}

struct ShippedDuneBoardsTest : support::WorldTest {
    /// The shortest solution's swipes, played through the game's own rules; -1 when there is none.
    static int SwipesOf(const DuneDifficultySetting& setting) {
        const std::optional<support::DuneSolution> solution = support::SolveDune(setting.Board());
        // The value -1 lies below every minimum asked for, so a board without a solution fails
        // that comparison.
        if (!solution) return -1;
        DuneBoard board = setting.Board();
        for (const Int2 direction : solution->swipes) board = Swipe(board, direction).board;
        EXPECT_TRUE(board.IsSolved()) << setting.difficultyId;
        return static_cast<int>(solution->swipes.size());
    }

    engine::Asset<PuzzleSceneSetting> game =
        engine::The<engine::Assets>().Load<PuzzleSceneSetting>("Settings/Puzzles/Dune.yaml");
};

TEST_F(ShippedDuneBoardsTest, EveryBoardIsSolvableDifferentAndNoneIsTrivial) {
    EXPECT_EQ(game->id, 2);
    const auto boards = support::EveryShippedBoard<DuneDifficultySetting>(*game);
    // Two boards count as the same when size, robots, portals and blocked cells all agree. The
    // robots enter by their key, so listing them in another order does not make a board different.
    support::ExpectNoLayoutTwice(boards, [](const DuneDifficultySetting& setting) {
        const DuneBoard board = setting.Board();
        std::string layout = fmt::format("{}x{} {}", board.size.x, board.size.y, board.Key());
        for (const Int2 portal : board.portals) layout += fmt::format("({}, {})", portal.x, portal.y);
        for (const bool blocked : board.blocked) layout += blocked ? '#' : '.';
        return layout;
    });
    for (const DuneDifficultySetting* setting : boards) {
        EXPECT_GE(SwipesOf(*setting), setting->difficultyId == 0 ? 2 : 5) << setting->difficultyId;
        // Swiping one way over and over is no solution.
        for (const Int2 direction : duneDirections) {
            DuneBoard at = setting->Board();
            // A robot crosses a side of eight cells in seven swipes, so eight bring all of them to
            // rest there. The check comes after each swipe because a board could be solved on the
            // way and not at the end.
            for (int swipe = 0; swipe < 8; ++swipe) {
                at = Swipe(at, direction).board;
                EXPECT_FALSE(at.IsSolved()) << setting->difficultyId << " is solved one way";
            }
        }
    }
}

TEST_F(ShippedDuneBoardsTest, TheLadderGetsHarderPackByPackAndTheChallengesAreHardest) {
    // The measure of difficulty is the length of the shortest solution. SwipesOf is static so that
    // it can be handed over as a plain function.
    support::ExpectHarderPackByPack<DuneDifficultySetting>(*game, SwipesOf);
}

TEST_F(ShippedDuneBoardsTest, TheTutorialsHandShowsTheFirstTwoSwipesOfAShortestWay) {
    const DuneDifficultySetting& tutorial = *support::BoardsOf<DuneDifficultySetting>(game->difficulties).front();
    EXPECT_EQ(tutorial.difficultyId, 0);
    // Towards the viewer, then from left to right; then the player finishes it alone.
    const DuneBoard shown = Swipe(Swipe(tutorial.Board(), down).board, right).board;
    EXPECT_FALSE(shown.IsSolved());
    EXPECT_EQ(SwipesOf(tutorial), 3);
    // Two swipes shown and one left make the three of the shortest way, so neither shown swipe is
    // wasted. If one were, more than one would remain here.
    EXPECT_EQ(support::SolveDune(shown)->swipes.size(), 1u);
}

}  // namespace
}  // namespace orvex
