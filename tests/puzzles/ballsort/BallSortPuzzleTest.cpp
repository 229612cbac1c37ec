/*
 * Drives the ball-sort scene by clicking tubes and checks that the board, the robots standing in
 * the tubes and the events sent out stay in step. Open comes first in each test: it starts the
 * hub, loads one of the boards the fixture writes and stores the puzzle that Tap then acts on.
 * Authored tubes list their robots from the top down while the board keeps them bottom first, so
 * layouts appear reversed in the checks. Where a test has to see a robot still on its way, it
 * calls ContainerClicked itself, without the wait in Tap.
 */
#include "core/MaterialStyle.h"
#include "core/flow/StoryTest.h"
#include "core/services/Sounds.h"
#include "engine/particles/ParticleEffect.h"
#include "puzzles/ballsort/BallSortPuzzle.h"
#include "support/Near.h"
#include "ui/framework/Menu.h"
#include "ui/framework/UIManager.h"

namespace orvex {
namespace {

using namespace engine;
using namespace testing;
using Tubes = std::vector<BallSortBoard::Tube>;

/// The game's scene, on boards of the test's own: a tutorial whose first tube could take its top robot straight back,
/// and three colours with two free tubes.
class BallSortPuzzleTest : public StoryTest {
protected:
    BallSortPuzzleTest() {
        Write("Settings/Puzzles/BallSort.yaml", R"(
class: PuzzleSceneSetting
id: 0
puzzleName: BallSort
difficulties:
  - {class: BallSortDifficultySetting, difficultyId: 0, freeContainers: 1, containers: [[0, 0, 1, 1], [1, 1, 0, 0]]}
  - {class: BallSortDifficultySetting, difficultyId: 1, freeContainers: 2, containers: [[0, 1, 0, 1], [2, 2, 1, 0], [1, 2, 0, 2]]}
  - {class: BallSortDifficultySetting, difficultyId: 2, freeContainers: 1, containers: [[0, 1, 1, 1], [1, 0, 0, 0]]}
)");
        // Added before a puzzle opens, so that heard begins with its Create event.
        Puzzles::OnPuzzleEvent.Add(&listener, [this](Puzzles::PuzzleEvent event, Puzzle&) { heard.push_back(event); });
    }

    BallSortPuzzle& Open(int difficultyId) {
        StartInHub();
        TheGame().OpenPuzzle({0, difficultyId}, Puzzle::PuzzleLoadType::Arcade, colors::black, true, .2f, 0);
        AwaitUncovered();
        puzzle = dynamic_cast<BallSortPuzzle*>(TheGame().puzzle.Get());
        // The cast gives null for no puzzle as well as for one of another kind. Throwing ends the
        // test here; the ASSERT macros cannot be used in a function that returns a value.
        if (!puzzle) throw std::runtime_error("no ball-sort puzzle opened");
        return *puzzle;
    }

    void Tap(int tube) {
        // Calls the click handler directly, so no pointer input is needed. The half second lets a
        // lift or drop finish, so that positions can be compared afterwards.
        puzzle->ContainerClicked(*puzzle->spawnedContainers.at(tube));
        Wait(.5f);
    }

    /// The first authored tube that holds the other's top colour on top, or else -1.
    int AuthoredTubeWithTop(int colorId, int except) const {
        // Looks at the three authored tubes and not at the free ones. Those it compares must hold
        // a robot, as back() is undefined on an empty tube.
        for (int tube = 0; tube < 3; ++tube) {
            if (tube != except && puzzle->Board().tubes[tube].back() == colorId) return tube;
        }
        return -1;
    }

    /// Every robot stands in its slot, as the board has it.
    void ExpectRobotsInPlace() const {
        for (const engine::Ref<BallSortContainer>& tube : puzzle->spawnedContainers) {
            // The sizes come first because a failed ASSERT leaves the function, which keeps the
            // rows below valid in both lists. The container's own index picks the board's tube,
            // not its place in spawnedContainers.
            ASSERT_EQ(tube->robots.size(), puzzle->Board().tubes[tube->index].size());
            for (int row = 0; row < std::ssize(tube->robots); ++row) {
                EXPECT_EQ(tube->robots[row]->ColorId(), puzzle->Board().tubes[tube->index][row]);
                EXPECT_THAT(tube->robots[row]->GetObject().LocalPosition(),
                            support::IsWithin(1e-3f, tube->GetPosition(row)));
            }
        }
    }

    engine::Ref<BallSortPuzzle> puzzle;
    std::vector<Puzzles::PuzzleEvent> heard;
    Referent listener;
};

TEST_F(BallSortPuzzleTest, TheBoardIsBuiltAsAuthoredInARowCentredOnTheMiddle) {
    Open(1);
    ASSERT_EQ(puzzle->spawnedContainers.size(), 5u);
    // This tube is authored as [1, 2, 0, 2] from the top, hence {2, 0, 2, 1} from the bottom. The
    // authored tubes are shuffled, so the check does not say which of them it is.
    EXPECT_THAT(puzzle->Board().tubes, Contains(BallSortBoard::Tube{2, 0, 2, 1}));
    EXPECT_THAT(puzzle->Board().tubes[3], IsEmpty());
    EXPECT_THAT(puzzle->Board().tubes[4], IsEmpty());
    // The first free tube is on the right, the second on the left.
    EXPECT_FLOAT_EQ(puzzle->spawnedContainers[3]->GetObject().LocalPosition().x, 3.4f);
    EXPECT_FLOAT_EQ(puzzle->spawnedContainers[4]->GetObject().LocalPosition().x, -3.4f);
    ExpectRobotsInPlace();
}

TEST_F(BallSortPuzzleTest, ATapLiftsATapOnTheSameTubePutsBackAndAnEmptyTubeGivesNothing) {
    Open(1);
    const BallSortBoard start = puzzle->Board();
    Tap(3);
    EXPECT_FALSE(puzzle->PoppedRobot());
    Tap(0);
    ASSERT_TRUE(puzzle->PoppedRobot());
    // Rows 0 to 3 are the slots of a full tube, so row 4 is the hover just above it.
    EXPECT_THAT(puzzle->PoppedRobot()->GetObject().LocalPosition(),
                support::IsWithin(1e-3f, puzzle->spawnedContainers[0]->GetPosition(4)));
    Tap(0);
    EXPECT_FALSE(puzzle->PoppedRobot());
    EXPECT_EQ(puzzle->Board(), start);
    ExpectRobotsInPlace();
}

TEST_F(BallSortPuzzleTest, ARobotThatCannotGoThereGoesHomeAndTheTubeTappedLiftsItsOwn) {
    Open(1);
    const BallSortBoard start = puzzle->Board();
    Tap(0);
    const engine::Ref<BallSortRobot> first = puzzle->PoppedRobot();
    // Every authored tube is full.
    Tap(1);
    // Tube 1's robot is lifted at this point, yet the board has not changed: a robot counts as
    // part of its tube until it is put into another.
    EXPECT_EQ(puzzle->Board(), start);
    ASSERT_TRUE(puzzle->PoppedRobot());
    EXPECT_NE(puzzle->PoppedRobot(), first);
    EXPECT_EQ(puzzle->spawnedContainers[0]->robots.back(), first);
    Tap(4);
    EXPECT_FALSE(puzzle->PoppedRobot());
    EXPECT_EQ(puzzle->Board(), Move(start, 1, 4));
    ExpectRobotsInPlace();
    // Onto its own colour, in a tube with room.
    const int colorId = puzzle->Board().tubes[4].back();
    const int source = AuthoredTubeWithTop(colorId, 1);
    if (source >= 0) {
        Tap(source);
        Tap(4);
        EXPECT_THAT(puzzle->Board().tubes[4], ElementsAre(colorId, colorId));
    }
}

TEST_F(BallSortPuzzleTest, RestartPutsEveryRobotBackAtOnceEvenWithOneLifted) {
    Open(1);
    const BallSortBoard start = puzzle->Board();
    Tap(0);
    Tap(3);
    Tap(1);
    // With no wait here, the restart comes while tube 1's robot is still on its way to tube 4. The
    // robot from tube 0 has already landed in tube 3, so the restart has to undo a finished move
    // and one in flight.
    puzzle->ContainerClicked(*puzzle->spawnedContainers[4]);
    Puzzles::RestartPuzzle();
    EXPECT_EQ(puzzle->Board(), start);
    EXPECT_FALSE(puzzle->PoppedRobot());
    ExpectRobotsInPlace();
    // A movement that outlived the restart would show up within this second as a robot out of its
    // slot.
    Wait(1);
    ExpectRobotsInPlace();
    EXPECT_THAT(heard, ElementsAre(Puzzles::PuzzleEvent::Create, Puzzles::PuzzleEvent::Restart));
}

TEST_F(BallSortPuzzleTest, SkipSortsLowestColoursFirstIntoTheAuthoredTubesAndCompletes) {
    Open(1);
    Tap(2);
    // Tube 2's robot is still lifted when the skip comes, and it has to end up sorted with the
    // rest.
    Puzzles::SkipPuzzle();
    EXPECT_EQ(puzzle->Board().tubes, (Tubes{{0, 0, 0, 0}, {1, 1, 1, 1}, {2, 2, 2, 2}, {}, {}}));
    ExpectRobotsInPlace();
    // This covers all five tubes, so the two left empty have to be marked complete as well.
    EXPECT_TRUE(std::ranges::all_of(puzzle->spawnedContainers, [](const auto& tube) { return tube->isComplete; }));
    // The puzzle's buttons stop at the win, while the end plays out.
    const UIManager& ui = *UIManager::Instance();
    EXPECT_EQ(ui.CurrentMenuType(), UIMenuType::PUZZLE);
    EXPECT_FALSE(ui.CurrentMenu()->ButtonsEnabled());
    // Taps after the win do nothing, while the robots sink into their tubes.
    Tap(0);
    EXPECT_FALSE(puzzle->PoppedRobot());
    EXPECT_THAT(heard, ElementsAre(Puzzles::PuzzleEvent::Create, Puzzles::PuzzleEvent::Skip));
    // Complete is held back by this delay, which is why the list above ends with Skip.
    Wait(puzzle->completeDelay);
    EXPECT_THAT(heard,
                ElementsAre(Puzzles::PuzzleEvent::Create, Puzzles::PuzzleEvent::Skip, Puzzles::PuzzleEvent::Complete));
}

TEST_F(BallSortPuzzleTest, ATubeFullOfOneColourSoundsWhenItsLastRobotIsSentAndLightsUpWhenItLandsUntilOneLeaves) {
    Open(2);
    // The tubes are shuffled: one has a robot of colour 0 on three of colour 1, the other the other way round.
    const int nearlyFull = puzzle->Board().tubes[0].back() == 0 ? 0 : 1;
    const int other = 1 - nearlyFull;
    const int freeTube = 2;
    const BallSortContainer& tube = *puzzle->spawnedContainers[nearlyFull];
    const auto lit = [&] {
        return std::ranges::all_of(tube.robots, [](const engine::Ref<BallSortRobot>& robot) {
            return robot->iris->GetColor(MaterialStyle::colorId) == robot->irisOnColor;
        });
    };
    const Sounds& sounds = *Sounds::Instance();
    // From the bottom, the chosen tube is {1, 1, 1, 0} and the other {0, 0, 0, 1}. The 0 moves to
    // the free tube, then the other's 1 is lifted, ready to become the fourth 1 in the chosen
    // tube.
    Tap(nearlyFull);
    Tap(freeTube);
    Tap(other);
    EXPECT_FALSE(sounds.IsPlaying("SFX-MinigameBallsSuccess"));
    EXPECT_FALSE(lit());

    puzzle->ContainerClicked(*puzzle->spawnedContainers[nearlyFull]);
    // The flag and the sound change as soon as the robot is sent; the irises and the particles
    // wait for it to land. A Tap would have waited past that difference.
    EXPECT_TRUE(tube.isComplete);
    EXPECT_TRUE(sounds.IsPlaying("SFX-MinigameBallsSuccess"));
    EXPECT_FALSE(lit());
    EXPECT_FALSE(tube.matchParticle->IsEmitting());
    // Over to the hover above the tube, then the drop.
    Wait(.1f);
    EXPECT_FALSE(lit());
    Wait(.2f + tube.popTime);
    EXPECT_TRUE(lit());
    EXPECT_TRUE(tube.matchParticle->IsEmitting());
    // The 0s are still split, three in one tube and one in another, so the board is not solved.
    EXPECT_FALSE(puzzle->Completed());

    // One dark robot is enough to make lit() false, so the robot about to be lifted is kept to
    // check its own iris.
    const engine::Ref<BallSortRobot> top = tube.robots.back();
    Tap(nearlyFull);
    EXPECT_FALSE(tube.isComplete);
    EXPECT_FALSE(lit());
    EXPECT_NE(top->iris->GetColor(MaterialStyle::colorId), top->irisOnColor);
    EXPECT_FALSE(tube.matchParticle->IsEmitting());
}

TEST_F(BallSortPuzzleTest, TheTutorialsHandNeverShowsTheTubeThatTheRobotCameFrom) {
    Open(0);
    const auto enabled = [&] {
        std::vector<int> tubes;
        for (const engine::Ref<BallSortContainer>& tube : puzzle->spawnedContainers) {
            if (tube->isEnabled) tubes.push_back(tube->index);
        }
        return tubes;
    };
    EXPECT_TRUE(puzzle->InTutorial());
    EXPECT_THAT(enabled(), IsEmpty());
    Wait(2.4f);
    // The tutorial enables no tube at first; after the pause, the one to tap is the only one
    // enabled.
    EXPECT_THAT(enabled(), ElementsAre(0));
    Tap(0);
    // The first tube could take its robot back, which would only end in the same step again.
    EXPECT_THAT(enabled(), ElementsAre(2));
    EXPECT_TRUE(UIManager::Instance()->Locked());
    Tap(2);
    EXPECT_FALSE(puzzle->InTutorial());
    EXPECT_FALSE(UIManager::Instance()->Locked());
    EXPECT_THAT(enabled(), ElementsAre(0, 1, 2));
    // Tube 0 began as {1, 1, 0, 0}. Its top 0 could not go onto the full tube 1, so it went to the
    // empty tube 2.
    EXPECT_EQ(puzzle->Board().tubes, (Tubes{{1, 1, 0}, {0, 0, 1, 1}, {0}}));
}

}  // namespace
}  // namespace orvex
