#include <cmath>

#include "core/flow/StoryTest.h"
#include "core/level/GameCamera.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "levels/targets/PhysicsBehaviour.h"
#include "puzzles/robogo/RoboGoPuzzle.h"
#include "support/LogCapture.h"
#include "support/Near.h"
#include "ui/framework/UIManager.h"

namespace orvex {
namespace {

using namespace engine;
using namespace testing;

/// The game's scene, on boards of the test's own:
///
///     0  the shipped tutorial: a loop round which the guard chases the robot until a covered link hides it
///     1  a row of five, from the robot's start to the goal, with the guard on the fourth point
///     2  the same row, with the robot starting on its second point, one gap from the guard
///     3  the tutorial's loop with its covered link opened, so that the guard still chases at the goal, and a
///        diagonal gap
class RoboGoPuzzleTest : public StoryTest {
protected:
    RoboGoPuzzleTest() {
        Write("Settings/Puzzles/RoboGo.yaml", R"(
class: PuzzleSceneSetting
id: 5
puzzleName: RoboGo
difficulties:
  - class: RoboGoDifficultySetting
    difficultyId: 0
    playerSpawnPosition: [2, 2]
    goalPosition: [0, 2]
    connections: [[2, 2, 2, 1, 0], [2, 1, 1, 1, 0], [1, 1, 0, 1, 0], [2, 1, 2, 0, 0], [2, 0, 1, 0, 0], [1, 0, 0, 0, 0], [0, 0, 0, 1, 1], [0, 1, 0, 2, 0]]
  - class: RoboGoDifficultySetting
    difficultyId: 1
    playerSpawnPosition: [0, 0]
    goalPosition: [0, 4]
    connections: [[0, 0, 0, 1, 0], [0, 1, 0, 2, 0], [0, 2, 0, 3, 0], [0, 3, 0, 4, 0]]
  - class: RoboGoDifficultySetting
    difficultyId: 2
    playerSpawnPosition: [0, 1]
    goalPosition: [0, 4]
    connections: [[0, 0, 0, 1, 0], [0, 1, 0, 2, 0], [0, 2, 0, 3, 0], [0, 3, 0, 4, 0]]
  - class: RoboGoDifficultySetting
    difficultyId: 3
    playerSpawnPosition: [2, 2]
    goalPosition: [0, 2]
    connections: [[2, 2, 2, 1, 0], [2, 1, 1, 1, 0], [1, 1, 0, 1, 0], [2, 1, 2, 0, 0], [2, 0, 1, 0, 0], [1, 0, 0, 0, 0], [0, 0, 0, 1, 0], [1, 1, 2, 2, 2], [0, 1, 0, 2, 0]]
)");
        Puzzles::OnPuzzleEvent.Add(&listener, [this](Puzzles::PuzzleEvent event, Puzzle&) { heard.push_back(event); });
    }

    RoboGoPuzzle& Open(int difficultyId) {
        StartInHub();
        TheGame().OpenPuzzle({5, difficultyId}, Puzzle::PuzzleLoadType::Arcade, colors::black, true, .2f, 0);
        AwaitUncovered();
        puzzle = dynamic_cast<RoboGoPuzzle*>(TheGame().puzzle.Get());
        if (!puzzle) throw std::runtime_error("no chase puzzle opened");
        // The camera flies in, and the robots grow in and take taps two seconds after they appear.
        Wait(2.2f);
        return *puzzle;
    }

    /// Where the point at the cell is drawn.
    Vec2 PixelOf(RoboGoCell cell) const {
        const Camera& camera = *puzzle->puzzleCamera->GetObject().GetInTree<Camera>();
        const Vec3 screen = camera.WorldToScreen(puzzle->GetPoint(cell)->GetObject().Position());
        return {screen.x, screen.y};
    }

    void Press(RoboGoCell cell) {
        The<Input>().Feed({InputEvent::Type::Press, PixelOf(cell)});
        Step();
    }

    void Release() {
        The<Input>().Feed({InputEvent::Type::Release, The<Input>().Pointer()});
        Step();
    }

    /// A finger on the point, through the game's own input.
    void Tap(RoboGoCell cell) {
        Press(cell);
        Release();
    }

    /// Until the turn has played out.
    void Settle() {
        for (int frame = 0; frame < 600 && puzzle->IsMoving(); ++frame) Step();
        ASSERT_FALSE(puzzle->IsMoving()) << "the turn never ends";
    }

    static bool Has(std::string_view name) { return FindObjects(name, Hidden::Include).size() == 1; }

    Vec3 LocalOf(RoboGoCell cell) const { return puzzle->GetWorldPosition(cell); }

    void ExpectRobotsAt(RoboGoCell player, RoboGoCell guard) const {
        EXPECT_EQ(puzzle->State().player, player);
        EXPECT_EQ(puzzle->State().guard, guard);
        EXPECT_EQ(puzzle->Player()->gridPos, player);
        EXPECT_EQ(puzzle->Enemy()->gridPos, guard);
        EXPECT_THAT(puzzle->Player()->GetObject().LocalPosition(), support::IsWithin(1e-3f, LocalOf(player)));
        EXPECT_THAT(puzzle->Enemy()->GetObject().LocalPosition(), support::IsWithin(1e-3f, LocalOf(guard)));
    }

    engine::Ref<RoboGoPuzzle> puzzle;
    std::vector<Puzzles::PuzzleEvent> heard;
    Referent listener;
};

TEST_F(RoboGoPuzzleTest, TheBoardIsBuiltOnItsGridWithItsLinksTurnedAndStretchedAndTheRobotsFacingTheirWay) {
    Open(3);
    // Three by three, three apart, centred.
    EXPECT_THAT(LocalOf({0, 0}), support::IsWithin(1e-4f, Vec3(-3, .1f, 3)));
    EXPECT_THAT(LocalOf({2, 2}), support::IsWithin(1e-4f, Vec3(3, .1f, -3)));
    EXPECT_FALSE(puzzle->GetPoint({1, 2}));
    EXPECT_FALSE(puzzle->GetPoint({3, 0}));
    EXPECT_EQ(puzzle->GetPoint({0, 2})->GetObject().name, "Point0_2");
    // The link along a row lies along x, one down a column across it, and a diagonal is stretched.
    const Object& row = Find("Link2_2_2_1");
    EXPECT_NEAR(std::abs(DeltaAngle(row.LocalEuler().y, 180)), 0, .01f);
    EXPECT_THAT(row.LocalPosition(), support::IsWithin(1e-4f, Vec3(1.5f, .1f, -3)));
    EXPECT_NEAR(std::abs(DeltaAngle(Find("Link2_1_1_1").LocalEuler().y, -90)), 0, .01f);
    const Object& diagonal = Find("Link1_1_2_2");
    EXPECT_NEAR(std::abs(DeltaAngle(diagonal.LocalEuler().y, 45)), 0, .01f);
    EXPECT_THAT(diagonal.LocalScale(), support::IsWithin(1e-4f, Vec3(1.8f, 1, 1)));
    // No link is drawn onto the goal, which faces the way in: from (0, 1), along +x.
    EXPECT_FALSE(Has("Link0_1_0_2"));
    EXPECT_NEAR(std::abs(DeltaAngle(puzzle->GetPoint({0, 2})->GetObject().LocalEuler().y, 0)), 0, .01f);
    // Of the four squares, the one that the diagonal crosses gets no filler.
    EXPECT_TRUE(Has("Filler0_0"));
    EXPECT_TRUE(Has("Filler0_1"));
    EXPECT_TRUE(Has("Filler1_0"));
    EXPECT_FALSE(Has("Filler1_1"));
    // The robot faces the goal, the guard away from it.
    ExpectRobotsAt({2, 2}, {0, 1});
    EXPECT_THAT(puzzle->Player()->GetObject().Forward(), support::IsWithin(1e-3f, Vec3(0, 0, 1)));
    EXPECT_THAT(puzzle->Enemy()->GetObject().Forward(), support::IsWithin(1e-3f, Vec3(-1, 0, 0)));
    EXPECT_THAT(puzzle->Player()->GetObject().LocalScale(), support::IsWithin(1e-3f, Vec3(1)));
}

TEST_F(RoboGoPuzzleTest, TheTutorialShowsTheOnePointToGoToAndEachTurnPlaysOutAsTheRulesHaveIt) {
    Open(0);
    // The tutorial's hand shows the one point the robot can reach; the rest take no tap until it is done.
    EXPECT_TRUE(puzzle->InTutorial());
    EXPECT_TRUE(puzzle->GetPoint({2, 1})->isEnabled);
    EXPECT_FALSE(puzzle->GetPoint({2, 0})->isEnabled);
    EXPECT_TRUE(UIManager::Instance()->Locked());
    // The guard's point and one two links away are refused, and the marker does not swell.
    EXPECT_FALSE(puzzle->CanMoveToPoint({0, 1}));
    EXPECT_FALSE(puzzle->CanMoveToPoint({1, 1}));
    EXPECT_FALSE(puzzle->CanMoveToPoint({2, 2}));
    Press({1, 1});
    EXPECT_FALSE(puzzle->GetPoint({1, 1})->pointerDown);
    Release();

    RoboGoState rules = puzzle->State();
    for (const RoboGoCell to : std::vector<RoboGoCell>{{2, 1}, {2, 0}, {1, 0}, {0, 0}, {0, 1}}) {
        Tap(to);
        Settle();
        rules = Move(puzzle->Board(), rules, to)->state;
        EXPECT_EQ(puzzle->State(), rules);
        ExpectRobotsAt(rules.player, rules.guard);
        // The spot is marked while the guard chases it.
        EXPECT_EQ(puzzle->highlight->Active(), rules.chasing);
        EXPECT_EQ(puzzle->Enemy()->isAlert, rules.chasing);
        if (rules.chasing) {
            EXPECT_THAT(puzzle->highlight->GetObject().Position(),
                        support::IsWithin(1e-3f, puzzle->GetPoint(rules.spotted)->GetObject().Position()));
        }
    }
    // The first tap ended the tutorial, and the covered link hid the robot at last.
    EXPECT_FALSE(puzzle->InTutorial());
    EXPECT_FALSE(UIManager::Instance()->Locked());
    EXPECT_FALSE(puzzle->State().chasing);
    EXPECT_THAT(heard, ElementsAre(Puzzles::PuzzleEvent::Create));
    Tap({0, 2});
    EXPECT_TRUE(puzzle->Completed());
}

TEST_F(RoboGoPuzzleTest, ATapHeldWhileTheGuardTakesItsPointWalksNowhere) {
    Open(1);
    Tap({0, 1});
    // Pressed while the robot walks, before the guard, which has seen it, steps between them.
    Press({0, 2});
    EXPECT_TRUE(puzzle->GetPoint({0, 2})->pointerDown);
    Settle();
    ASSERT_EQ(puzzle->State().guard, (RoboGoCell{0, 2}));
    Release();
    Wait(.1f);
    EXPECT_FALSE(puzzle->IsMoving());
    ExpectRobotsAt({0, 1}, {0, 2});
    EXPECT_EQ(PuzzlePart::currentPart, nullptr);
    EXPECT_THAT(puzzle->GetPoint({0, 2})->pointObject->LocalScale(), support::IsWithin(1e-3f, Vec3(1)));
}

TEST_F(RoboGoPuzzleTest, OneTapIsQueuedWhileATurnPlaysOutAndIsDroppedWhenTheGuardTakesItsPoint) {
    Open(1);
    support::LogCapture log;
    Tap({0, 1});
    // The next tap is judged from where the robot is going, and waits for the turn; a third is refused.
    Tap({0, 0});
    EXPECT_TRUE(puzzle->HasQueued());
    Tap({0, 2});
    EXPECT_THAT(log.infos, Contains(HasSubstr("RETURNED HERE")));
    Settle();
    // Seen at (0, 1), then back at (0, 0), and the guard followed twice.
    EXPECT_FALSE(puzzle->HasQueued());
    ExpectRobotsAt({0, 0}, {0, 1});

    Puzzles::RestartPuzzle();
    Wait(2.1f);
    Tap({0, 1});
    Tap({0, 2});
    EXPECT_TRUE(puzzle->HasQueued());
    Settle();
    // The guard stepped onto the queued point, so the robot stays.
    EXPECT_FALSE(puzzle->HasQueued());
    ExpectRobotsAt({0, 1}, {0, 2});
}

TEST_F(RoboGoPuzzleTest, CaughtTheRobotFallsApartAwayFromTheGuardAndTheBoardStartsAgainAfterTwoSeconds) {
    Open(2);
    Tap({0, 2});
    for (int frame = 0; frame < 120 && puzzle->State().guard != RoboGoCell{0, 2}; ++frame) Step();
    Wait(.6f);
    // Caught: its pieces are thrown away from the guard, to the left, and up.
    const engine::Ref<RoboGoPlayer> broken = puzzle->Player();
    ASSERT_TRUE(puzzle->State().Caught());
    EXPECT_TRUE(puzzle->IsMoving());
    for (const engine::Ref<Object>& part : broken->parts) EXPECT_TRUE(part->Get<PhysicsBehaviour>()) << part->name;
    Wait(.3f);
    const Vec3 head = broken->parts[1]->Position() - broken->GetObject().Position();
    EXPECT_LT(head.x, -.1f);
    // Taps wait for the restart, and two seconds beyond it.
    EXPECT_FALSE(puzzle->CanMoveToPoint({0, 0}));
    Wait(1.8f);
    EXPECT_TRUE(puzzle->Restarting());
    EXPECT_NE(puzzle->Player(), broken);
    ExpectRobotsAt({0, 1}, {0, 3});
    EXPECT_FALSE(puzzle->State().chasing);
    EXPECT_FALSE(puzzle->highlight->Active());
    Wait(1.5f);
    EXPECT_FALSE(puzzle->CanMoveToPoint({0, 0}));
    Wait(.6f);
    EXPECT_TRUE(puzzle->CanMoveToPoint({0, 0}));
    EXPECT_THAT(heard, ElementsAre(Puzzles::PuzzleEvent::Create));
}

TEST_F(RoboGoPuzzleTest, OnTheGoalItCompletesAtOnceAndTheChasingGuardGetsNoTurn) {
    Open(3);
    for (const RoboGoCell to : std::vector<RoboGoCell>{{2, 1}, {2, 0}, {1, 0}, {0, 0}, {0, 1}}) {
        Tap(to);
        Settle();
    }
    ASSERT_TRUE(puzzle->State().chasing);
    const RoboGoCell guard = puzzle->State().guard;
    ASSERT_EQ(guard, (RoboGoCell{0, 0}));
    Tap({0, 2});
    EXPECT_TRUE(puzzle->Completed());
    EXPECT_THAT(heard, ElementsAre(Puzzles::PuzzleEvent::Create));
    Wait(1);
    EXPECT_EQ(puzzle->State().guard, guard);
    EXPECT_THAT(puzzle->Enemy()->GetObject().LocalPosition(), support::IsWithin(1e-3f, LocalOf(guard)));
    // Taps are refused, and the robot flies off.
    EXPECT_FALSE(puzzle->CanMoveToPoint({0, 1}));
    Wait(1.6f);
    EXPECT_GT(puzzle->Player()->GetObject().LocalPosition().y, 5);
    Wait(.5f);
    EXPECT_THAT(heard, ElementsAre(Puzzles::PuzzleEvent::Create, Puzzles::PuzzleEvent::Complete));
}

TEST_F(RoboGoPuzzleTest, ASkipWhileTheRobotLiesInPiecesCompletesAndNoRestartFollows) {
    Open(2);
    Tap({0, 2});
    for (int frame = 0; frame < 120 && !puzzle->State().Caught(); ++frame) Step();
    ASSERT_TRUE(puzzle->State().Caught());
    Wait(.6f);
    const engine::Ref<RoboGoPlayer> robot = puzzle->Player();
    ASSERT_TRUE(robot->parts.front()->Get<PhysicsBehaviour>());
    Puzzles::SkipPuzzle();
    EXPECT_TRUE(puzzle->Completed());
    EXPECT_EQ(puzzle->State().player, (RoboGoCell{0, 4}));
    // Past the time of the restart that the catch had asked for: the same robot, never put back at the start.
    Wait(2.2f);
    EXPECT_EQ(puzzle->Player(), robot);
    EXPECT_EQ(puzzle->Player()->gridPos, (RoboGoCell{0, 4}));
    EXPECT_FALSE(puzzle->Restarting());
    Wait(.7f);
    EXPECT_THAT(heard,
                ElementsAre(Puzzles::PuzzleEvent::Create, Puzzles::PuzzleEvent::Skip, Puzzles::PuzzleEvent::Complete));
}

TEST_F(RoboGoPuzzleTest, ASkipWhileTheRobotsAreStillGrowingInTakesOffAWholeRobot) {
    Open(1);
    Puzzles::RestartPuzzle();
    Wait(.3f);
    ASSERT_LT(puzzle->Player()->GetObject().LocalScale().x, .5f);
    Puzzles::SkipPuzzle();
    EXPECT_TRUE(puzzle->Completed());
    EXPECT_THAT(puzzle->Player()->GetObject().LocalScale(), support::IsWithin(1e-3f, Vec3(1)));
    // Still whole as it rises.
    Wait(1.5f);
    EXPECT_THAT(puzzle->Player()->GetObject().LocalScale(), support::IsWithin(1e-3f, Vec3(1)));
    EXPECT_GT(puzzle->Player()->GetObject().LocalPosition().y, 1);
}

TEST_F(RoboGoPuzzleTest, RestartPutsBothBackAndARestartWhileRestartingIsIgnored) {
    Open(1);
    Tap({0, 1});
    Settle();
    ASSERT_TRUE(puzzle->State().chasing);
    Puzzles::RestartPuzzle();
    const engine::Ref<RoboGoPlayer> fresh = puzzle->Player();
    ExpectRobotsAt({0, 0}, {0, 3});
    EXPECT_FALSE(puzzle->State().chasing);
    EXPECT_FALSE(puzzle->highlight->Active());
    EXPECT_FALSE(puzzle->Enemy()->isAlert);
    // The robots grow in after half a second.
    EXPECT_THAT(fresh->GetObject().LocalScale(), support::IsWithin(1e-3f, Vec3(0)));
    Wait(1.1f);
    Puzzles::RestartPuzzle();
    EXPECT_EQ(puzzle->Player(), fresh);
    EXPECT_THAT(fresh->GetObject().LocalScale(), support::IsWithin(1e-3f, Vec3(1)));
    Wait(1);
    EXPECT_TRUE(puzzle->CanMoveToPoint({0, 1}));
}

}  // namespace
}  // namespace orvex
