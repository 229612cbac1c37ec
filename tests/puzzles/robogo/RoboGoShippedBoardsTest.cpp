#include <algorithm>

#include <fmt/core.h>

#include "core/settings/SceneSetting.h"
#include "engine/assets/Assets.h"
#include "puzzles/robogo/RoboGoDifficultySetting.h"
#include "support/WorldTest.h"
#include "support/game/RoboGoSolver.h"
#include "support/game/ShippedBoards.h"

namespace orvex {
namespace {

using engine::Asset;

TEST(RoboGoSolverTest, ItFindsAShortestWayPastTheGuardAndNoneWhereThereIsNone) {
    // A corridor to the goal, with the guard on the last point before it: one step in, and it is seen and caught.
    RoboGoBoard board = RoboGoBoard::Sized(1, 4);
    for (int col = 0; col < 3; ++col) board.Join({0, col}, {0, col + 1}, RoboGoLink::Open);
    board.start = {0, 0};
    board.goal = {0, 3};
    board.guardStart = {0, 2};
    EXPECT_FALSE(support::SolveRoboGo(board));
    // A covered link on the guard's line lets the robot slip past it: the guard never sees it and stays put, so the
    // goal stays blocked until the robot lures the guard away along an open line.
    board = RoboGoBoard::Sized(3, 3);
    board.Join({2, 0}, {1, 0}, RoboGoLink::Open);
    board.Join({1, 0}, {0, 0}, RoboGoLink::Open);
    board.Join({0, 0}, {0, 1}, RoboGoLink::Covered);
    board.Join({0, 1}, {0, 2}, RoboGoLink::Open);
    board.Join({2, 0}, {2, 1}, RoboGoLink::Open);
    board.Join({2, 1}, {1, 1}, RoboGoLink::Open);
    board.Join({1, 1}, {0, 1}, RoboGoLink::Open);
    board.start = {2, 1};
    board.goal = {0, 2};
    board.guardStart = {0, 1};
    const std::optional<support::RoboGoSolution> solution = support::SolveRoboGo(board);
    ASSERT_TRUE(solution);
    RoboGoState state = RoboGoState::Start(board);
    for (std::size_t k = 0; k < solution->moves.size(); ++k) {
        const std::optional<RoboGoTurn> turn = Move(board, state, solution->moves[k]);
        ASSERT_TRUE(turn) << "move " << k;
        ASSERT_NE(turn->outcome, RoboGoOutcome::Caught) << "move " << k;
        EXPECT_EQ(turn->outcome == RoboGoOutcome::Won, k + 1 == solution->moves.size());
        state = turn->state;
    }
    // It steps aside and back into the guard's line to be seen, then walks the loop the other way round; the guard
    // follows and loses it behind the covered link: seven moves, none shorter.
    EXPECT_EQ(solution->moves, (std::vector<RoboGoCell>{{2, 0}, {2, 1}, {2, 0}, {1, 0}, {0, 0}, {0, 1}, {0, 2}}));
}

/// The boards that the game ships, each solved by the game's own rules.
struct RoboGoShippedBoardsTest : support::WorldTest {
    /// Its shortest solution's moves, played through `Move` to the goal; -1 when there is none.
    static int MovesOf(const RoboGoDifficultySetting& setting) {
        const RoboGoBoard board = setting.Board();
        const std::optional<support::RoboGoSolution> solution = support::SolveRoboGo(board);
        if (!solution) return -1;
        RoboGoState state = RoboGoState::Start(board);
        RoboGoOutcome outcome = RoboGoOutcome::Moved;
        for (const RoboGoCell to : solution->moves) {
            const std::optional<RoboGoTurn> turn = Move(board, state, to);
            if (!turn || outcome != RoboGoOutcome::Moved) return -1;
            state = turn->state;
            outcome = turn->outcome;
        }
        EXPECT_EQ(outcome, RoboGoOutcome::Won) << setting.difficultyId;
        return static_cast<int>(solution->moves.size());
    }

    /// The same board whatever the order or direction of its links.
    static std::string Layout(const RoboGoDifficultySetting& setting) {
        std::vector<std::string> links;
        for (const RoboGoConnection& link : setting.connections) {
            // By value: minmax of two temporaries would hand back references to them.
            const std::pair<RoboGoCell, RoboGoCell> ends = std::minmax(CellOf(link.point1), CellOf(link.point2));
            const auto& [a, b] = ends;
            links.push_back(fmt::format("{},{}-{},{}:{}", a.row, a.col, b.row, b.col, link.connectionType));
        }
        std::ranges::sort(links);
        std::string layout = fmt::format("{} {} {} {} |", setting.playerSpawnPosition.x, setting.playerSpawnPosition.y,
                                         setting.goalPosition.x, setting.goalPosition.y);
        for (const std::string& link : links) layout += " " + link;
        return layout;
    }

    Asset<PuzzleSceneSetting> game =
        engine::The<engine::Assets>().Load<PuzzleSceneSetting>("Settings/Puzzles/RoboGo.yaml");
};

TEST_F(RoboGoShippedBoardsTest, EveryBoardIsSolvableDifferentAndNeedsMoreThanAWalkToTheGoal) {
    ASSERT_EQ(game->id, 5);
    const auto boards = support::EveryShippedBoard<RoboGoDifficultySetting>(*game);
    // Each list counts on from its own first id: 0 for the ladder, 100 for the challenges, 200 for the rooms.
    std::vector<int> ids;
    std::vector<int> expected;
    for (const RoboGoDifficultySetting* board : boards) ids.push_back(board->difficultyId);
    for (const auto& [first, count] : {std::pair{0, 30}, {100, 6}, {200, 10}}) {
        for (int id = first; id < first + count; ++id) expected.push_back(id);
    }
    EXPECT_EQ(ids, expected);
    support::ExpectNoLayoutTwice(boards, Layout);
    for (const RoboGoDifficultySetting* board : boards) {
        // Walked as if no guard were there, the robot is caught or blocked on the way.
        RoboGoBoard unguarded = board->Board();
        unguarded.guardStart = {-9, -9};
        const std::optional<support::RoboGoSolution> walk = support::SolveRoboGo(unguarded);
        ASSERT_TRUE(walk) << board->difficultyId;
        EXPECT_GT(MovesOf(*board), static_cast<int>(walk->moves.size())) << board->difficultyId;
    }
}

TEST_F(RoboGoShippedBoardsTest, TheLadderGetsLongerPackByPackAndTheChallengesAreLongest) {
    support::ExpectHarderPackByPack<RoboGoDifficultySetting>(*game, MovesOf);
}

TEST_F(RoboGoShippedBoardsTest, TheTutorialsRobotHasOnePointToGoToAndTheGuardSeesItThere) {
    const RoboGoDifficultySetting& tutorial = *support::BoardsOf<RoboGoDifficultySetting>(game->difficulties).front();
    ASSERT_EQ(tutorial.difficultyId, 0);
    const RoboGoBoard board = tutorial.Board();
    const RoboGoState start = RoboGoState::Start(board);
    std::vector<RoboGoCell> reachable;
    for (const RoboGoCell cell : board.Points()) {
        if (start.CanMove(board, cell)) reachable.push_back(cell);
    }
    // The hand shows the nearest point the robot can go to: here the only one, where the chase begins at once.
    ASSERT_EQ(reachable.size(), 1u);
    const RoboGoTurn first = Move(board, start, reachable.front()).value();
    EXPECT_TRUE(first.guardStepped);
    EXPECT_EQ(first.outcome, RoboGoOutcome::Moved);
    EXPECT_TRUE(support::SolveRoboGo(board, first.state));
}

}  // namespace
}  // namespace orvex
