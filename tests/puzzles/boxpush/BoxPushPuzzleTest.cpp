/*
 * Plays the box-pushing puzzle in its real scene and checks that pieces, pads, tutorial, skip and
 * restart keep in step with the board. The constructor writes the settings with three small
 * boards, Open starts the game on one of them, and Swipe sends a direction and waits for the robot
 * to arrive. Checks look at two sides: the board as text, which changes as soon as a step is
 * accepted, and the objects in the scene, which move there over time. ExpectPiecesInPlace ties the
 * two together once nothing moves.
 */
#include "core/flow/StoryTest.h"
#include "engine/particles/ParticleEffect.h"
#include "puzzles/boxpush/BoxPushPuzzle.h"
#include "puzzles/framework/PuzzleInput.h"
#include "support/Near.h"
#include "support/game/BoxPushSolver.h"
#include "ui/framework/UIManager.h"

namespace orvex {
namespace {

using namespace engine;
using namespace testing;
using support::BoxPushTextOf;

// Row first and column second, as on the board, not x and y on the screen: a swipe up is -1 in the
// first number.
constexpr Vec2 up{-1, 0};
constexpr Vec2 down{1, 0};
constexpr Vec2 left{0, -1};
constexpr Vec2 right{0, 1};

/// The game's scene, on boards of the test's own: a tutorial with a wall above the robot and two barrels in a row to
/// its left, a board with an obstacle, and one that a single push solves.
class BoxPushPuzzleTest : public StoryTest {
protected:
    // Written before Open starts the game, so the puzzle is loaded from these boards. The drawings
    // above each entry are comments in the settings and use the same letters as the expected
    // texts.
    BoxPushPuzzleTest() {
        Write("Settings/Puzzles/BoxPush.yaml", R"(
class: PuzzleSceneSetting
id: 1
puzzleName: BoxPush
difficulties:
  # #######
  # #rRR@.#
  # #######
  - {class: BoxPushDifficultySetting, difficultyId: 0, gridSize: [3, 7], cells: [[1, 1, Red], [1, 2], [1, 3], [1, 4], [1, 5]],
     elements: [[1, 4], [1, 2, Red], [1, 3, Red]]}
  # ########
  # #@R.r..#
  # #.O.b..#
  # #..B...#
  # ########
  - class: BoxPushDifficultySetting
    difficultyId: 1
    gridSize: [5, 8]
    cells: [[1, 1], [1, 2], [1, 3], [1, 4, Red], [1, 5], [1, 6], [2, 1], [2, 2], [2, 3], [2, 4, Blue], [2, 5], [2, 6],
            [3, 1], [3, 2], [3, 3], [3, 4], [3, 5], [3, 6]]
    elements: [[1, 1], [1, 2, Red], [2, 2, Obstacle], [3, 3, Blue]]
  # ######
  # #@Gg.#
  # ######
  - {class: BoxPushDifficultySetting, difficultyId: 2, gridSize: [3, 6], cells: [[1, 1], [1, 2], [1, 3, Green], [1, 4]],
     elements: [[1, 1], [1, 2, Green]]}
)");
        // Keeps the events in order, so a test can also see that one did not come.
        Puzzles::OnPuzzleEvent.Add(&listener, [this](Puzzles::PuzzleEvent event, Puzzle&) { heard.push_back(event); });
    }

    // The first number of the pair is the puzzle's id in the settings above, the second picks the
    // board by its difficultyId.
    BoxPushPuzzle& Open(int difficultyId) {
        StartInHub();
        TheGame().OpenPuzzle({1, difficultyId}, Puzzle::PuzzleLoadType::Arcade, colors::black, true, .2f, 0);
        AwaitUncovered();
        puzzle = dynamic_cast<BoxPushPuzzle*>(TheGame().puzzle.Get());
        // A null here would otherwise be dereferenced in the return below.
        if (!puzzle) throw std::runtime_error("no box-pushing puzzle opened");
        return *puzzle;
    }

    /// A swipe, and time for the robot to take its step.
    void Swipe(Vec2 direction) {
        // The step's animation must fit into the wait, because a swipe during it is dropped. Tests
        // that want to act in the middle of a step call OnSwipe themselves.
        puzzle->OnSwipe(direction);
        Wait(.3f);
    }

    std::string Text() const { return BoxPushTextOf(puzzle->Board()); }

    /// Every piece of the scene stands where the board has it, on a cell that knows it.
    void ExpectPiecesInPlace() const {
        // The spawned elements and the board's pieces share their order: index k is the same piece
        // in both.
        for (int k = 0; k < std::ssize(puzzle->spawnedElements); ++k) {
            const BoxPushElement& element = *puzzle->spawnedElements[k].first;
            EXPECT_EQ(element.gridPos, puzzle->Board().pieces[k].cell) << k;
            EXPECT_THAT(element.GetObject().LocalPosition(),
                        support::IsWithin(1e-3f, puzzle->GetWorldPosition(element.gridPos)))
                << k;
            // The link from cell to element is kept apart from the element's own gridPos, so a
            // move has to update both.
            EXPECT_EQ(puzzle->CellAt(element.gridPos)->element, &element) << k;
        }
    }

    const BoxPushDestinationCell& Pad(Int2 cell) const {
        // A cast to a reference throws when the cell is no pad, so a wrong position can't pass
        // unnoticed.
        return dynamic_cast<const BoxPushDestinationCell&>(*puzzle->CellAt(cell));
    }

    engine::Ref<BoxPushPuzzle> puzzle;
    std::vector<Puzzles::PuzzleEvent> heard;
    Referent listener;
};

TEST_F(BoxPushPuzzleTest, TheBoardIsBuiltAsAuthoredInsideWallsAndTwoFrames) {
    Open(1);
    EXPECT_EQ(Text(), "######## #@R.r..# #.O.b..# #..B...# ########");
    // 5 rows of 8: walls have cells in the grid too.
    ASSERT_EQ(puzzle->grid.size(), 40u);
    // Row 0 is the far side, column 0 the left, centred on the middle.
    EXPECT_THAT(puzzle->GetWorldPosition({0, 0}), support::IsWithin(1e-4f, Vec3(-3.5f, 0, 2)));
    // Column 7 lies at 7 - 3.5 = 3.5 and row 4 at 2 - 4 = -2, so z falls as the row grows.
    EXPECT_THAT(puzzle->GetWorldPosition({4, 7}), support::IsWithin(1e-4f, Vec3(3.5f, 0, -2)));
    struct Case {
        Int2 cell;
        BoxPushCellType type;
        /// Quarter turns the other way about the vertical.
        int turns;
    };
    for (const auto& [cell, type, turns] : std::vector<Case>{{{0, 0}, BoxPushCellType::Wall, 1},
                                                             {{0, 3}, BoxPushCellType::Wall, 0},
                                                             {{4, 3}, BoxPushCellType::Wall, 2},
                                                             {{2, 7}, BoxPushCellType::Wall, 3},
                                                             {{1, 4}, BoxPushCellType::Destination, 0},
                                                             {{2, 1}, BoxPushCellType::Empty, 0}}) {
        const BoxPushCell& built = *puzzle->CellAt(cell);
        EXPECT_EQ(built.type, type) << cell.x << ", " << cell.y;
        EXPECT_EQ(built.gridPos, cell);
        EXPECT_THAT(built.GetObject().LocalPosition(), support::IsWithin(1e-4f, puzzle->GetWorldPosition(cell)));
        // Turned axes are compared instead of angles, because -270 and 90 degrees are the same
        // turn.
        const Vec3 right = built.GetObject().LocalRotation() * axis::right;
        const Vec3 expected = FromEuler(Vec3(0, -90.f * turns, 0)) * axis::right;
        EXPECT_THAT(right, support::IsWithin(1e-4f, expected)) << cell.x << ", " << cell.y;
    }
    // The corners and the walls beside them take walls of their own.
    EXPECT_TRUE(BoxPushPuzzle::IsAdjacentToCorner(0, 1, 1, 5, 8));
    EXPECT_TRUE(BoxPushPuzzle::IsAdjacentToCorner(3, 7, 1, 5, 8));
    EXPECT_FALSE(BoxPushPuzzle::IsAdjacentToCorner(2, 2, 1, 5, 8));
    // Row 5 would be next to the corner at row 4, but it is outside a grid of 5 rows and must not
    // count.
    EXPECT_FALSE(BoxPushPuzzle::IsAdjacentToCorner(5, 0, 1, 5, 8));
    ExpectPiecesInPlace();
    EXPECT_EQ(puzzle->player->GetObject().name, "Player");
}

TEST_F(BoxPushPuzzleTest, PushingABarrelOntoItsPadMatchesItAndPushingItOffClearsIt) {
    Open(1);
    // Two pushes take the red barrel from column 2 over 3 to its pad at 4; the first must not
    // match anything yet.
    Swipe(right);
    EXPECT_EQ(Text(), "######## #.@Rr..# #.O.b..# #..B...# ########");
    EXPECT_FALSE(Pad({1, 4}).isMatching);
    Swipe(right);
    EXPECT_EQ(Text(), "######## #..@*..# #.O.b..# #..B...# ########");
    EXPECT_TRUE(Pad({1, 4}).isMatching);
    // A short burst may have stopped emitting by the end of the swipe's wait while its particles
    // are still alive, so either will do.
    EXPECT_TRUE(Pad({1, 4}).matchParticle->IsEmitting() || Pad({1, 4}).matchParticle->IsAlive());
    // The robot on a pad matches nothing.
    Swipe(down);
    Swipe(right);
    EXPECT_EQ(Text(), "######## #...*..# #.O.@..# #..B...# ########");
    EXPECT_FALSE(Pad({2, 4}).isMatching);
    // The way round to [1, 3], left of the matched barrel, from where the last swipe pushes it on
    // to column 5.
    Swipe(left);
    Swipe(up);
    Swipe(right);
    EXPECT_EQ(Text(), "######## #...@R.# #.O.b..# #..B...# ########");
    EXPECT_FALSE(Pad({1, 4}).isMatching);
    ExpectPiecesInPlace();
    // The blue pad has had no barrel on it at any time, so the puzzle is still open.
    EXPECT_FALSE(puzzle->Completed());
}

TEST_F(BoxPushPuzzleTest, WallsAndPiecesBeyondStopAPushAndASwipeWhileWalkingIsDropped) {
    Open(1);
    const std::string start = Text();
    // Walls lie above and to the left of the start. The swipes that follow lead round to [3, 2],
    // below the obstacle.
    Swipe(up);
    Swipe(left);
    EXPECT_EQ(Text(), start);
    Swipe(down);
    Swipe(down);
    Swipe(right);
    EXPECT_EQ(Text(), "######## #.R.r..# #.O.b..# #.@B...# ########");
    // The obstacle into the red barrel: no chains of pushes.
    Swipe(up);
    EXPECT_EQ(Text(), "######## #.R.r..# #.O.b..# #.@B...# ########");
    // Sent without a wait between them. Were the second one queued instead of dropped, the blue
    // barrel would end at column 5 and not 4.
    puzzle->OnSwipe(right);
    puzzle->OnSwipe(right);
    Wait(.3f);
    // The second swipe came while the robot was still walking.
    EXPECT_EQ(Text(), "######## #.R.r..# #.O.b..# #..@B..# ########");
    // The blue barrel against the wall below.
    Swipe(up);
    Swipe(right);
    // The robot stands on the blue pad at [2, 4] with the barrel below it at [3, 4]; row 4 is
    // wall, so both stay.
    Swipe(down);
    EXPECT_EQ(Text(), "######## #.R.r..# #.O.@..# #...B..# ########");
    ExpectPiecesInPlace();
}

TEST_F(BoxPushPuzzleTest, TheLastBarrelCompletesThePuzzleAsItsPushStarts) {
    Open(2);
    puzzle->OnSwipe(right);
    // Checked without any wait: the puzzle counts as complete inside the call to OnSwipe, while
    // the barrel is still on its way.
    EXPECT_TRUE(puzzle->Completed());
    EXPECT_TRUE(Pad({1, 3}).isMatching);
    EXPECT_FALSE(puzzle->input->IsEnabled());
    // The input is off; the barrel sinks into its pad with the plate.
    puzzle->OnSwipe(left);
    // The wait goes past completeDelay, since the sinking and the Complete event are checked
    // below.
    Wait(puzzle->completeDelay + .1f);
    EXPECT_EQ(Text(), "###### #.@*.# ######");
    // Index 1 is the barrel, the second element in the settings. Being a child of the platform is
    // what takes it down together with the plate.
    EXPECT_EQ(puzzle->spawnedElements[1].first->GetObject().Parent(), Pad({1, 3}).platform.Get());
    EXPECT_THAT(Pad({1, 3}).platform->LocalPosition().y, FloatNear(-.65f, 1e-3f));
    EXPECT_THAT(heard, ElementsAre(Puzzles::PuzzleEvent::Create, Puzzles::PuzzleEvent::Complete));
}

TEST_F(BoxPushPuzzleTest, SkipPutsBarrelsOnTheirPadsObstaclesOnFloorAndTheRobotHome) {
    Open(1);
    // The obstacle onto the blue pad, the red barrel one step on.
    Swipe(right);
    // Back to [1, 1], then down to [2, 1], to push the obstacle from column 2 over 3 onto the blue
    // pad at 4.
    Swipe(left);
    Swipe(down);
    Swipe(right);
    Swipe(right);
    EXPECT_EQ(Text(), "######## #..Rr..# #..@O..# #..B...# ########");
    Puzzles::SkipPuzzle();
    // The obstacle has to give up the pad and lands on [1, 2], which is free because the red
    // barrel went to its own pad and the robot to [1, 1].
    EXPECT_EQ(Text(), "######## #@O.*..# #...*..# #......# ########");
    ExpectPiecesInPlace();
    EXPECT_TRUE(Pad({1, 4}).isMatching);
    EXPECT_TRUE(Pad({2, 4}).isMatching);
    EXPECT_TRUE(puzzle->Completed());
    // Completed already answers true here, but the Complete event follows after the delay, so
    // listeners hear Skip first.
    EXPECT_THAT(heard, ElementsAre(Puzzles::PuzzleEvent::Create, Puzzles::PuzzleEvent::Skip));
    Wait(puzzle->completeDelay + .1f);
    EXPECT_THAT(heard,
                ElementsAre(Puzzles::PuzzleEvent::Create, Puzzles::PuzzleEvent::Skip, Puzzles::PuzzleEvent::Complete));
}

TEST_F(BoxPushPuzzleTest, SkipNeverPutsTwoPiecesOnOneCell) {
    Open(1);
    // The obstacle onto the robot's start, where the robot goes back to.
    for (const Vec2 step : {right, right, down, left, down, left, up}) Swipe(step);
    // This obstacle stands on plain floor and blocks no pad; it has to give way just because [1,
    // 1] is the robot's start.
    EXPECT_EQ(Text(), "######## #O..*..# #@..b..# #..B...# ########");
    Puzzles::SkipPuzzle();
    // The obstacle moves one cell on, to [1, 2], so the robot can stand on its start again.
    EXPECT_EQ(Text(), "######## #@O.*..# #...*..# #......# ########");
    ExpectPiecesInPlace();
}

TEST_F(BoxPushPuzzleTest, AnObstacleOnTheFloorStaysWhereItIsOnSkip) {
    Open(1);
    Swipe(down);
    Swipe(right);
    EXPECT_EQ(Text(), "######## #.R.r..# #.@Ob..# #..B...# ########");
    Puzzles::SkipPuzzle();
    // [2, 3] is neither a pad nor the robot's start, so the obstacle is left there, unlike in the
    // two tests above.
    EXPECT_EQ(Text(), "######## #@..*..# #..O*..# #......# ########");
    ExpectPiecesInPlace();
}

TEST_F(BoxPushPuzzleTest, RestartPutsEveryPieceBackAtOnceAndTheRobotCanWalkAtOnce) {
    Open(1);
    const std::string start = Text();
    Swipe(right);
    Swipe(right);
    EXPECT_TRUE(Pad({1, 4}).isMatching);
    Swipe(down);
    // In the middle of a step.
    puzzle->OnSwipe(left);
    // The robot and the obstacle are both moving at this moment; the restart has to end their
    // animations as well as reset the board.
    Puzzles::RestartPuzzle();
    EXPECT_EQ(Text(), start);
    // A step blocks further ones until it is over. As this one was cut short, the restart itself
    // has to allow walking again.
    EXPECT_TRUE(puzzle->player->canMove);
    EXPECT_FALSE(Pad({1, 4}).isMatching);
    ExpectPiecesInPlace();
    // An animation left running would pull a piece off its cell during this time, which the check
    // right after the restart could not show.
    Wait(.5f);
    ExpectPiecesInPlace();
    Swipe(right);
    EXPECT_EQ(Text(), "######## #.@Rr..# #.O.b..# #..B...# ########");
    // There is no second Create: a restart puts the same pieces back instead of building the
    // puzzle anew.
    EXPECT_THAT(heard, ElementsAre(Puzzles::PuzzleEvent::Create, Puzzles::PuzzleEvent::Restart));
}

TEST_F(BoxPushPuzzleTest, TheRobotTurnsToFaceEachStepAndRestartTurnsItBack) {
    Open(1);
    // The robot's right side tells its heading. Facing up the board it is the world's right, and
    // after a step to the right it points towards the viewer, which is -forward.
    const auto rightSide = [&] { return puzzle->player->GetObject().LocalRotation() * axis::right; };
    EXPECT_THAT(rightSide(), support::IsWithin(1e-4f, axis::right));
    Swipe(down);
    EXPECT_THAT(rightSide(), support::IsWithin(1e-3f, -axis::right));
    Swipe(right);
    EXPECT_THAT(rightSide(), support::IsWithin(1e-3f, -axis::forward));
    Swipe(left);
    EXPECT_THAT(rightSide(), support::IsWithin(1e-3f, axis::forward));
    Swipe(up);
    EXPECT_THAT(rightSide(), support::IsWithin(1e-3f, axis::right));
    Swipe(down);
    Puzzles::RestartPuzzle();
    // No wait since the restart, and a tighter tolerance than after a step: the heading is set at
    // once, not turned over time.
    EXPECT_THAT(rightSide(), support::IsWithin(1e-4f, axis::right));
}

TEST_F(BoxPushPuzzleTest, TheTutorialEndsWithTheFirstSwipeThatCanGoEvenIfItsPushIsRefused) {
    Open(0);
    EXPECT_TRUE(puzzle->InTutorial());
    // While the hand is being shown, swipes are off and the UI is locked; the wait below outlasts
    // that part, after which the input is on but the lock remains.
    EXPECT_FALSE(puzzle->input->IsEnabled());
    EXPECT_TRUE(UIManager::Instance()->Locked());
    Wait(2.4f);
    EXPECT_TRUE(puzzle->input->IsEnabled());
    // Into the walls above and below: nothing, and the tutorial goes on.
    Swipe(up);
    Swipe(down);
    EXPECT_TRUE(puzzle->InTutorial());
    EXPECT_TRUE(UIManager::Instance()->Locked());
    // A barrel into a barrel moves nothing, and ends the tutorial all the same.
    Swipe(left);
    // What counts is whether the cell beside the robot is a wall. To the left it holds a barrel,
    // so the swipe ends the tutorial although the second barrel stops the push.
    EXPECT_FALSE(puzzle->InTutorial());
    EXPECT_FALSE(UIManager::Instance()->Locked());
    EXPECT_TRUE(puzzle->input->IsEnabled());
    // The same as the starting board, which shows that the tutorial ended without a move.
    EXPECT_EQ(Text(), "####### #rRR@.# #######");
}

}  // namespace
}  // namespace orvex
