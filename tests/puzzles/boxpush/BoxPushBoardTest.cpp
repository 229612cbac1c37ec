/*
 * Checks the box-pushing rules on plain boards, then the loader that reads boards from settings,
 * then the boards that ship with the game. Move takes a board and a step and returns the resulting
 * board, or nothing when the step is refused, so tests chain moves without a scene. Boards are
 * written and compared as text: # is wall, . floor, @ the player, O an obstacle, a capital a
 * barrel, its small letter the pad of that colour, and * a barrel on its own pad. The solver gives
 * the fewest pushes, and its solutions are replayed through Move, so it is held to the same rules
 * as the player.
 */
#include <fmt/core.h>

#include "core/settings/SceneSetting.h"
#include "engine/assets/Assets.h"
#include "puzzles/boxpush/BoxPushDifficultySetting.h"
#include "support/WorldTest.h"
#include "support/game/BoardLoaderTest.h"
#include "support/game/BoxPushSolver.h"
#include "support/game/ShippedBoards.h"

namespace orvex {
namespace {

using engine::Int2;
using support::BoxPushBoardOf;
using support::BoxPushTextOf;
using testing::HasSubstr;

// The first number is the row, counted downwards, and the second the column, so up is -1 in the
// first.
constexpr Int2 up{-1, 0};
constexpr Int2 down{1, 0};
constexpr Int2 left{0, -1};
constexpr Int2 right{0, 1};

/// The board after the steps, which must all be allowed.
BoxPushBoard Played(BoxPushBoard board, std::initializer_list<Int2> steps) {
    // A refused step makes value() throw, so a wrong list of steps fails the test instead of being
    // skipped.
    for (const Int2 step : steps) board = Move(board, step).value().board;
    return board;
}

TEST(BoxPushBoardTest, ThePlayerWalksOnFloorAndPadsAndPushesOnePieceIntoFreeFloor) {
    struct Case {
        const char* what;
        std::vector<std::string> board;
        std::vector<Int2> steps;
        /// Nothing when the last step is refused.
        const char* after;
    };
    // The list of steps must not be empty, since the last one is looked at by itself. Letters as
    // in the boards: in "a push against the edge" the first step up takes the barrel to row 0 and
    // the second is refused.
    for (const auto& [what, rows, steps, after] : std::vector<Case>{
             {"a walk onto floor", {"#####", "#@..#", "#####"}, {right}, "##### #.@.# #####"},
             {"a walk onto a pad", {"####", "#@r#", "####"}, {right}, "#### #.@# ####"},
             {"a push into free floor", {"######", "#@R..#", "######"}, {right}, "###### #.@R.# ######"},
             {"a push onto a pad", {"######", "#@R.r#", "######"}, {right, right}, "###### #..@*# ######"},
             {"a push of an obstacle", {"#####", "#.@O.", "#####"}, {right}, "##### #..@O #####"},
             {"a push up the board", {"###", "#.#", "#R#", "#@#"}, {up}, "### #R# #@# #.#"},
             {"a walk into a wall", {"####", "#@.#", "####"}, {left}, nullptr},
             {"a walk off the board", {"#@#", "###"}, {up}, nullptr},
             {"a push against a wall", {"####", "#@R#", "####"}, {right}, nullptr},
             {"a push against the edge", {"#.#", "#R#", "#@#"}, {up, up}, nullptr},
             {"a push into another barrel", {"######", "#@RG.#", "######"}, {right}, nullptr},
             {"a push into an obstacle", {"######", "#@RO.#", "######"}, {right}, nullptr},
             {"a push of an obstacle into a barrel", {"######", "#.RO@#", "######"}, {left}, nullptr},
             {"no step", {"###", "#@.", "###"}, {Int2(0, 0)}, nullptr},
             {"a step aslant", {"####", "#@.#", "#..#"}, {Int2(1, 1)}, nullptr},
             {"a leap", {"####", "#@..", "####"}, {Int2(0, 2)}, nullptr},
         }) {
        BoxPushBoard board = BoxPushBoardOf(rows);
        // Plays all steps but the last, so `board` is the position just before the step under
        // test. With a single step the loop doesn't run.
        for (int k = 0; k + 1 < std::ssize(steps); ++k) board = Move(board, steps[k]).value().board;
        const std::optional<BoxPushStep> last = Move(board, steps.back());
        // An assertion that stops the test, because the comparison below must not be reached with
        // a null text.
        ASSERT_EQ(last.has_value(), after != nullptr) << what;
        if (!last) continue;
        EXPECT_EQ(BoxPushTextOf(last->board), after) << what;
        // `board` is still the position before the step, so this looks up what stood on the cell
        // the player entered. For a walk both sides have to say that there was no piece.
        EXPECT_EQ(last->pushed, board.PieceAt(board.PlayerCell() + steps.back())) << what;
    }
}

TEST(BoxPushBoardTest, ItIsSolvedWhenEveryPadHoldsABarrelOfItsOwnColour) {
    // A barrel of another colour, or the player, leaves a pad unmatched.
    EXPECT_FALSE(Played(BoxPushBoardOf({"#####", "#@Rg#", "#####"}), {right}).IsSolved());
    // The player stands on the pad here and no barrel is on the board, so being covered is not
    // enough.
    EXPECT_FALSE(Played(BoxPushBoardOf({"####", "#@r#", "####"}), {right}).IsSolved());
    const BoxPushBoard board = BoxPushBoardOf({
        "#######",
        "#.@R.r#",
        "#.Gg..#",
        "#######",
    });
    EXPECT_FALSE(board.IsSolved());
    // Two pushes bring the red barrel home, but the green pad is still empty: one match doesn't
    // solve the board.
    EXPECT_FALSE(Played(board, {right, right}).IsSolved());
    // After the two pushes the player is at [1, 4]. Three steps left and one down lead to [2, 1],
    // behind the green barrel, and the last step pushes it from [2, 2] to [2, 3].
    const BoxPushBoard solved = Played(board, {right, right, left, left, left, down, right});
    EXPECT_TRUE(solved.IsSolved());
    EXPECT_EQ(BoxPushTextOf(solved), "####### #....*# #.@*..# #######");
    // Pushing a matched barrel off its pad clears the match.
    EXPECT_EQ(BoxPushTextOf(Played(solved, {right})), "####### #....*# #..@G.# #######");
    EXPECT_FALSE(Played(solved, {right}).IsSolved());
}

TEST(BoxPushBoardTest, TheSolverFindsTheFewestPushesAndNoneWhereThereIsNone) {
    const BoxPushBoard board = BoxPushBoardOf({
        "######",
        "#@...#",
        "#.RR.#",
        "#.rr.#",
        "######",
    });
    const std::optional<support::BoxPushSolution> solution = support::SolveBoxPush(board);
    ASSERT_TRUE(solution);
    // Each barrel needs one push down. The walk between them costs nothing in this count, though
    // it is part of the steps.
    EXPECT_EQ(solution->pushes, 2);
    BoxPushBoard played = board;
    for (const Int2 step : solution->steps) played = Move(played, step).value().board;
    EXPECT_TRUE(played.IsSolved());
    // A barrel in a corner, or one that only an obstacle in a corner could make way for.
    EXPECT_FALSE(support::SolveBoxPush(BoxPushBoardOf({"#####", "#R.@#", "#..r#", "#####"})));
    // The player can only push the obstacle left into the corner [1, 1], and then the way to [2,
    // 1], behind the barrel, is closed.
    EXPECT_FALSE(support::SolveBoxPush(BoxPushBoardOf({"#####", "#.O@#", "#.Rr#", "#####"})));
    // One column wider, the same push leaves [2, 2] reachable from above, and from there the
    // barrel goes right onto its pad.
    EXPECT_TRUE(support::SolveBoxPush(BoxPushBoardOf({"######", "#.O@.#", "#..Rr#", "######"})));
    // A solved board gives a solution without steps, which is not the same as no solution.
    EXPECT_TRUE(support::SolveBoxPush(BoxPushBoardOf({"####", "#@*#", "####"}))->steps.empty());
}

struct BoxPushLoaderTest : support::BoardLoaderTest {
    // The lines hold just the fields; the class name is passed separately.
    std::string Mistake(std::string_view lines) { return LoaderSays("BoxPushDifficultySetting", lines); }
};

TEST_F(BoxPushLoaderTest, AGoodBoardReadsInShortAndLongForm) {
    // A cell of two numbers is floor and one with a colour is a pad; an element of two numbers is
    // the player and one with a colour a barrel. Cells that are not listed become walls, which is
    // where the frame in the expected text comes from.
    Write("Settings/Good.yaml", R"(class: BoxPushDifficultySetting
difficultyId: 4
gridSize: [3, 5]
cells: [[1, 1], [1, 2], {gridPos: [1, 3], cellType: Destination, color: Blue}]
elements: [[1, 1], [1, 2, Blue]]
)");
    // Loaded through the base class, so the `class` line in the file has to pick the derived type
    // that the cast below expects.
    const engine::Asset<PuzzleDifficultySetting> loaded =
        engine::The<engine::Assets>().Load<PuzzleDifficultySetting>("Settings/Good.yaml");
    const auto* setting = dynamic_cast<const BoxPushDifficultySetting*>(loaded.get());
    ASSERT_NE(setting, nullptr);
    const BoxPushBoard board = setting->Board();
    EXPECT_EQ(BoxPushTextOf(board), "##### #@Bb# #####");
    EXPECT_EQ(board.PlayerCell(), Int2(1, 1));
    EXPECT_TRUE(Played(board, {right}).IsSolved());
}

TEST_F(BoxPushLoaderTest, ABoardThatBreaksTheRulesIsRefusedWithItsFileAndLine) {
    const std::string_view grid = "gridSize: [3, 5]\n";
    // Each call breaks one rule on a grid of 3 by 5 and leaves the rest valid, so the message
    // can't come from another fault.
    const auto board = [&](std::string_view cells, std::string_view elements) {
        return Mistake(fmt::format("{}cells: {}\nelements: {}", grid, cells, elements));
    };
    EXPECT_THAT(board("[[1, 1], [1, 2, Red]]", "[[1, 2, Red]]"), HasSubstr("one player, not 0"));
    EXPECT_THAT(board("[[1, 1], [1, 2, Red], [1, 3]]", "[[1, 1], [1, 3], [1, 2, Red]]"),
                HasSubstr("one player, not 2"));
    // [1, 3] isn't among the cells, so it is a wall, and a piece can't start there.
    EXPECT_THAT(board("[[1, 1], [1, 2, Red]]", "[[1, 1], [1, 3, Red]]"), HasSubstr("[1, 3] is no floor or pad"));
    EXPECT_THAT(board("[[1, 1], [1, 2, Red]]", "[[1, 1], [1, 1, Red]]"), HasSubstr("two pieces stand on [1, 1]"));
    // Pads of a colour may not outnumber its barrels, or the board could not be solved.
    EXPECT_THAT(board("[[1, 1], [1, 2, Red], [1, 3, Red]]", "[[1, 1], [1, 2, Red]]"),
                HasSubstr("2 Red pads and only 1 such barrels"));
    EXPECT_THAT(board("[[1, 1], [1, 2, Red], [1, 3, Obstacle]]", "[[1, 1], [1, 2, Red]]"),
                HasSubstr("a pad takes the colour of a barrel"));
    EXPECT_THAT(board("[[1, 1], [1, 2], [1, 3]]", "[[1, 1], [1, 2, Red]]"), HasSubstr("a board needs a pad"));
    // Rows count from 0, so with three of them row 3 is the first one outside.
    EXPECT_THAT(board("[[1, 1], [1, 2, Red], [3, 1]]", "[[1, 1], [1, 2, Red]]"), HasSubstr("[3, 1] is off the grid"));
    EXPECT_THAT(board("[[1, 1], [1, 2, Red], [1, 1]]", "[[1, 1], [1, 2, Red]]"), HasSubstr("[1, 1] comes twice"));
    EXPECT_THAT(Mistake("gridSize: [0, 5]\ncells: []"), HasSubstr("1 to 16 rows and columns"));
    EXPECT_THAT(Mistake("cells: []"), HasSubstr("gridSize"));
    // The message names the file and the line of the fault.
    const std::string late = board("[[1, 1],\n  [1, 2, Red],\n  [1, 1]]", "[[1, 1], [1, 2, Red]]");
    EXPECT_THAT(late, HasSubstr("Settings/Bad"));
    EXPECT_THAT(late, HasSubstr(":6"));
}

struct ShippedBoxPushBoardsTest : support::WorldTest {
    /// The fewest pushes, checked by playing the solution with the game's own rules; -1 when there is none.
    static int PushesOf(const BoxPushBoard& start) {
        const std::optional<support::BoxPushSolution> solution = support::SolveBoxPush(start);
        // A negative count also fails the lower limit that the test on triviality asks for.
        if (!solution) return -1;
        BoxPushBoard board = start;
        for (const Int2 step : solution->steps) board = Move(board, step).value().board;
        EXPECT_TRUE(board.IsSolved()) << BoxPushTextOf(start);
        return solution->pushes;
    }

    // A member, so it is loaded anew for each test, after the WorldTest base has been set up.
    engine::Asset<PuzzleSceneSetting> game =
        engine::The<engine::Assets>().Load<PuzzleSceneSetting>("Settings/Puzzles/BoxPush.yaml");
};

TEST_F(ShippedBoxPushBoardsTest, EveryBoardIsSolvableDifferentAndNoneIsTrivial) {
    ASSERT_EQ(game->id, 1);
    const auto boards = support::EveryShippedBoard<BoxPushDifficultySetting>(*game);
    // Two boards count as the same when their texts match, whatever their difficultyId or the
    // order of their elements in the file.
    support::ExpectNoLayoutTwice(
        boards, [](const BoxPushDifficultySetting& setting) { return BoxPushTextOf(setting.Board()); });
    for (const BoxPushDifficultySetting* setting : boards) {
        EXPECT_FALSE(setting->Board().IsSolved()) << setting->difficultyId;
        // The limit also catches boards without a solution, as those count as -1.
        EXPECT_GE(PushesOf(setting->Board()), 4) << setting->difficultyId;
    }
}

TEST_F(ShippedBoxPushBoardsTest, TheLadderGetsHarderPackByPackAndTheChallengesAreHardest) {
    // Hardness is measured by the fewest pushes; the player's walking steps don't count.
    support::ExpectHarderPackByPack<BoxPushDifficultySetting>(
        *game, [](const BoxPushDifficultySetting& setting) { return PushesOf(setting.Board()); });
}

TEST_F(ShippedBoxPushBoardsTest, TheTutorialsHandShowsTwoStepsLeftOnAWayWithTheFewestPushes) {
    const BoxPushDifficultySetting& tutorial = *support::BoardsOf<BoxPushDifficultySetting>(game->difficulties).front();
    EXPECT_EQ(tutorial.difficultyId, 0);
    const BoxPushBoard board = tutorial.Board();
    // The hand slides from the robot to the cell two columns to its left; going there pushes a barrel home.
    EXPECT_TRUE(board.CanStand(board.PlayerCell() + left + left));
    const BoxPushBoard after = Played(board, {left, left});
    // One step can lower the fewest pushes left by one at most. A drop of two over two steps
    // therefore proves that both were pushes and that both lie on a shortest way.
    EXPECT_EQ(PushesOf(after) + 2, PushesOf(board));
    EXPECT_THAT(BoxPushTextOf(after), HasSubstr("*"));
}

}  // namespace
}  // namespace orvex
