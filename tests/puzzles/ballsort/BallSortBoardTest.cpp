/*
 * Checks the ball-sort rules on small boards written out by hand, then uses a solver and those
 * same rules to vet the boards that ship. The first part settles which moves are allowed, when a
 * board is solved and which layouts share a key. The second part builds on that: solutions are
 * replayed move by move, and keys reveal repeated layouts. No puzzle scene is opened for this.
 */
#include <numeric>

#include <fmt/core.h>

#include "core/settings/SceneSetting.h"
#include "engine/assets/Assets.h"
#include "puzzles/ballsort/BallSortDifficultySetting.h"
#include "support/WorldTest.h"
#include "support/game/BallSortSolver.h"
#include "support/game/BoardLoaderTest.h"
#include "support/game/ShippedBoards.h"

namespace orvex {
namespace {

using engine::Asset;
using testing::HasSubstr;

// A tube lists its robots from the bottom up, so its back is the top one, the one that moves. Four
// robots fill a tube.
BallSortBoard BoardOf(std::vector<BallSortBoard::Tube> tubes) {
    return {.tubes = std::move(tubes)};
}

TEST(BallSortBoardTest, ARobotGoesIntoAnEmptyTubeOrOntoItsOwnColourWithRoom) {
    // Bottom first: 0 is full of one colour, 1 has room and 1 on top, 2 is empty, 3 has room and 0 on top.
    const BallSortBoard board = BoardOf({{0, 0, 0, 0}, {0, 1}, {}, {1, 0}});
    struct Case {
        int from, to;
        bool allowed;
    };
    for (const auto& [from, to, allowed] : std::vector<Case>{{0, 2, true},
                                                             {0, 3, true},
                                                             {3, 0, false},  // full
                                                             {1, 3, false},  // another colour on top
                                                             {3, 1, false},
                                                             {1, 2, true},
                                                             {2, 1, false},  // nothing to take
                                                             {1, 1, false},  // the same tube
                                                             {1, 7, false},
                                                             {-1, 1, false}}) {
        EXPECT_EQ(board.CanMove(from, to), allowed) << from << " to " << to;
        // Move answers with a new board and leaves its argument as it was, which the comparisons
        // below rely on. A refused move gives an empty optional, also for tubes 7 and -1, which do
        // not exist.
        const std::optional<BallSortBoard> next = Move(board, from, to);
        ASSERT_EQ(next.has_value(), allowed) << from << " to " << to;
        if (!allowed) continue;
        EXPECT_EQ(next->tubes[to].back(), board.tubes[from].back());
        EXPECT_EQ(next->tubes[from].size() + 1, board.tubes[from].size());
        EXPECT_EQ(next->tubes[to].size(), board.tubes[to].size() + 1);
    }
}

TEST(BallSortBoardTest, ItIsSolvedWhenEveryTubeIsEmptyOrFullOfOneColour) {
    EXPECT_TRUE(BoardOf({{0, 0, 0, 0}, {}, {1, 1, 1, 1}}).IsSolved());
    // The first two tubes hold a single colour each, but neither is full, so the four 0s still
    // have to come together.
    EXPECT_FALSE(BoardOf({{0, 0, 0}, {0}, {1, 1, 1, 1}}).IsSolved());
    EXPECT_FALSE(BoardOf({{0, 0, 1, 1}, {1, 1, 0, 0}, {}}).IsSolved());
    // The key ignores the order of the tubes but not the order inside one: {0, 1} and {1, 0}
    // differ. The search for repeated shipped layouts uses it, so the same tubes rearranged count
    // as a repeat.
    EXPECT_EQ(BoardOf({{0, 1}, {}, {1}}).Key(), BoardOf({{1}, {0, 1}, {}}).Key());
    EXPECT_NE(BoardOf({{0, 1}, {}, {1}}).Key(), BoardOf({{1, 0}, {}, {1}}).Key());
}

TEST(BallSortBoardTest, TheSolverFindsAShortestWayAndNoneWhereThereIsNone) {
    const std::optional<support::BallSortSolution> three =
        support::SolveBallSort(BoardOf({{0, 0, 0, 1}, {1, 1, 1, 0}, {}}));
    ASSERT_TRUE(three);
    // The 1 goes to the free tube, the 0 onto the three 0s, then the 1 onto the three 1s.
    EXPECT_EQ(three->moves.size(), 3u);
    // Without a free tube nothing can move at all.
    EXPECT_FALSE(support::SolveBallSort(BoardOf({{0, 0, 0, 1}, {1, 1, 1, 0}})));
    // A sorted board has a solution of no moves, which is not the same as having no solution.
    EXPECT_TRUE(support::SolveBallSort(BoardOf({{0, 0, 0, 0}, {}}))->moves.empty());
}

struct ShippedBoardsTest : support::BoardLoaderTest {
    // Gives the length of a shortest solution, or -1 if there is none. As -1 is below the minimum
    // asked of a board, an unsolvable one fails the same check as one that is too easy.
    static int MovesOf(const BallSortDifficultySetting& setting) {
        const std::optional<support::BallSortSolution> solution = support::SolveBallSort(setting.Board());
        if (!solution) return -1;
        // Played through the game's own rules, the moves sort it.
        BallSortBoard board = setting.Board();
        // value() throws if the rules refuse a move, so a solver that disagrees with the game
        // fails the test.
        for (const auto& [from, to] : solution->moves) board = Move(board, from, to).value();
        EXPECT_TRUE(board.IsSolved()) << setting.difficultyId;
        return static_cast<int>(solution->moves.size());
    }

    Asset<PuzzleSceneSetting> game =
        engine::The<engine::Assets>().Load<PuzzleSceneSetting>("Settings/Puzzles/BallSort.yaml");
};

TEST_F(ShippedBoardsTest, EveryBoardIsSolvableDifferentAndNoneIsTrivial) {
    const auto boards = support::EveryShippedBoard<BallSortDifficultySetting>(*game);
    support::ExpectNoLayoutTwice(boards, [](const BallSortDifficultySetting& board) { return board.Board().Key(); });
    for (const BallSortDifficultySetting* board : boards) {
        for (const BallSortBoard::Tube& tube : board->Board().tubes) {
            EXPECT_TRUE(tube.empty() || !BallSortBoard::IsComplete(tube))
                << board->difficultyId << " starts with a sorted tube";
        }
        EXPECT_GE(MovesOf(*board), board->difficultyId == 0 ? 3 : 6) << board->difficultyId;
    }
}

TEST_F(ShippedBoardsTest, TheLadderGetsHarderPackByPackAndTheChallengesAreHardest) {
    support::ExpectHarderPackByPack<BallSortDifficultySetting>(*game, MovesOf);
}

TEST_F(ShippedBoardsTest, TheTutorialsFirstRobotGoesIntoTheEmptyTubeOnAShortestWay) {
    const BallSortDifficultySetting& tutorial =
        *support::BoardsOf<BallSortDifficultySetting>(game->difficulties).front();
    EXPECT_EQ(tutorial.difficultyId, 0);
    const BallSortBoard board = tutorial.Board();
    // The hand shows the first tube, then the first other tube that takes its robot.
    int target = 1;
    while (!board.CanMove(0, target)) ++target;
    EXPECT_TRUE(board.tubes[target].empty());
    const BallSortBoard after = Move(board, 0, target).value();
    // A move on a shortest way brings the remaining length down by exactly one; a detour would
    // not. If the board takes 3 moves, 2 have to be left.
    EXPECT_EQ(support::SolveBallSort(after)->moves.size() + 1, support::SolveBallSort(board)->moves.size());
}

TEST_F(ShippedBoardsTest, ABoardThatCannotBeSortedIsRefused) {
    const auto mistake = [&](std::string_view board) { return LoaderSays("BallSortDifficultySetting", board); };
    EXPECT_THAT(mistake("containers: [[0, 0, 0]]"), HasSubstr("four robots"));
    // Colour 1 comes 2 + 2 + 1 = 5 times, one more than a tube can hold.
    EXPECT_THAT(mistake("containers: [[0, 0, 1, 1], [1, 1, 0, 0], [2, 2, 2, 1]]"), HasSubstr("colour 1 comes 5 times"));
    EXPECT_THAT(mistake("freeContainers: 3\ncontainers: [[0, 0, 0, 0]]"), HasSubstr("one or two free tubes"));
    EXPECT_THAT(mistake("containers: [[0, 0, 9, 9]]"), HasSubstr("no colour 9"));
}

}  // namespace
}  // namespace orvex
