#include "core/MaterialStyle.h"
#include "core/flow/StoryTest.h"
#include "core/services/Sounds.h"
#include "engine/render/Light.h"
#include "puzzles/dune/DunePuzzle.h"
#include "puzzles/framework/PuzzleInput.h"
#include "support/Near.h"
#include "support/game/DuneSolver.h"
#include "ui/framework/UIManager.h"

namespace orvex {
namespace {

using namespace engine;
using namespace testing;

constexpr Vec2 up{-1, 0};
constexpr Vec2 down{1, 0};
constexpr Vec2 left{0, -1};
constexpr Vec2 right{0, 1};

/// The game's scene, on boards of the test's own: a tutorial that a swipe down wins at once, a board of three rows and
/// five columns with a square block and two portals, and one whose last robot starts on a portal.
class DunePuzzleTest : public StoryTest {
protected:
    DunePuzzleTest() {
        Write("Settings/Puzzles/Dune.yaml", R"(
class: PuzzleSceneSetting
id: 2
puzzleName: Dune
difficulties:
  - {class: DuneDifficultySetting, difficultyId: 0, gridSize: [3, 3], robotPositions: [[0, 0], [0, 2]],
     specialCells: [{cellType: 1, gridPos: [1, 0]}, {cellType: 1, gridPos: [1, 2]}]}
  - {class: DuneDifficultySetting, difficultyId: 1, gridSize: [3, 5], robotPositions: [[1, 0], [1, 1], [1, 2]],
     specialCells: [{cellType: 1, gridPos: [2, 4]}, {cellType: 1, gridPos: [0, 2]}],
     blocks: [{blockIndex: 3, gridPos: [0, 3]}]}
otherDifficulties:
  - {class: DuneDifficultySetting, difficultyId: 200, gridSize: [3, 3], robotPositions: [[0, 0], [0, 1]],
     specialCells: [{cellType: 1, gridPos: [1, 1]}, {cellType: 1, gridPos: [2, 2]}]}
  - {class: DuneDifficultySetting, difficultyId: 201, gridSize: [2, 3], robotPositions: [[0, 2], [1, 2], [1, 0]],
     specialCells: [{cellType: 1, gridPos: [0, 0]}, {cellType: 1, gridPos: [1, 0]}]}
)");
        Puzzles::OnPuzzleEvent.Add(&listener, [this](Puzzles::PuzzleEvent event, Puzzle&) { heard.push_back(event); });
    }

    DunePuzzle& Open(int difficultyId) {
        StartInHub();
        TheGame().OpenPuzzle({2, difficultyId}, Puzzle::PuzzleLoadType::Arcade, colors::black, true, .2f, 0);
        AwaitUncovered();
        puzzle = dynamic_cast<DunePuzzle*>(TheGame().puzzle.Get());
        if (!puzzle) throw std::runtime_error("no sliding-bots puzzle opened");
        return *puzzle;
    }

    /// As the input raises it, and long enough for every robot to roll or bump.
    void SwipeAndWait(Vec2 direction) {
        puzzle->input->OnSwipe.Raise(direction);
        Wait(.5f);
    }

    /// The robots' cells in the order of `bots`.
    std::vector<Int2> Cells() const {
        std::vector<Int2> cells;
        for (const engine::Ref<DuneBot>& bot : puzzle->bots) cells.push_back(bot->gridPos);
        return cells;
    }

    /// Every robot stands on its cell, which holds it, as the board has it.
    void ExpectRobotsInPlace() const {
        ASSERT_EQ(Cells(), puzzle->Board().robots);
        for (const engine::Ref<DuneBot>& bot : puzzle->bots) {
            EXPECT_FALSE(bot->IsBusy());
            EXPECT_EQ(puzzle->GetGridCellElement(bot->gridPos), bot);
            Vec3 expected = puzzle->GetWorldPosition(bot->gridPos);
            if (puzzle->Board().IsPortal(bot->gridPos)) expected.y += .15f;
            EXPECT_THAT(bot->GetObject().LocalPosition(), support::IsWithin(1e-3f, expected));
        }
    }

    std::vector<bool> Lit() const {
        std::vector<bool> lit;
        for (const engine::Ref<DunePortal>& portal : puzzle->portals) lit.push_back(portal->IsActive());
        return lit;
    }

    engine::Ref<DunePuzzle> puzzle;
    std::vector<Puzzles::PuzzleEvent> heard;
    Referent listener;
};

TEST_F(DunePuzzleTest, TheBoardIsBuiltAsAuthoredCentredAndFramed) {
    Open(1);
    ASSERT_EQ(puzzle->portals.size(), 2u);
    // Row by row.
    EXPECT_EQ(puzzle->portals[0]->gridPos, Int2(0, 2));
    EXPECT_EQ(puzzle->portals[1]->gridPos, Int2(2, 4));
    EXPECT_THAT(puzzle->GetWorldPosition({0, 0}), support::IsWithin(1e-4f, Vec3(-3, 0, 1.5f)));
    EXPECT_THAT(puzzle->GetWorldPosition({2, 4}), support::IsWithin(1e-4f, Vec3(3, 0, -1.5f)));
    ExpectRobotsInPlace();
    // The square covers all four of its cells, and nothing lies outside the grid.
    const engine::Ref<DuneElement> block = puzzle->GetGridCellElement({0, 3});
    ASSERT_TRUE(block);
    EXPECT_FALSE(dynamic_cast<DuneBot*>(block.Get()));
    for (const Int2 cell : {Int2(0, 4), Int2(1, 3), Int2(1, 4)}) EXPECT_EQ(puzzle->GetGridCellElement(cell), block);
    EXPECT_FALSE(puzzle->GetGridCellElement({2, 3}));
    EXPECT_FALSE(puzzle->GetGridCellElement({3, 0}));
    EXPECT_TRUE(puzzle->IsOutsideGrid({0, 5}));
    // Each wall stands at its edge, the top and bottom ones across the whole width.
    EXPECT_THAT(puzzle->wallTop->LocalPosition(), support::IsWithin(1e-4f, Vec3(0, 0, 2.25f)));
    EXPECT_THAT(puzzle->wallBottom->LocalPosition(), support::IsWithin(1e-4f, Vec3(0, 0, -2.25f)));
    EXPECT_THAT(puzzle->wallLeft->LocalPosition(), support::IsWithin(1e-4f, Vec3(-3.75f, 0, 0)));
    EXPECT_THAT(puzzle->wallRight->LocalPosition(), support::IsWithin(1e-4f, Vec3(3.75f, 0, 0)));
    EXPECT_FLOAT_EQ(puzzle->wallTop->LocalScale().x, 7.5f + 2 * puzzle->wallThickness);
    EXPECT_FLOAT_EQ(puzzle->wallLeft->LocalScale().x, 4.5f);
}

TEST_F(DunePuzzleTest, RobotsInARowBumpAgainstABlockOrTheWallAndFollowEachOtherWhereThereIsRoom) {
    Open(1);
    // The square stops the robot nearest to it, and so the two behind it; the same at the left wall.
    puzzle->input->OnSwipe.Raise(right);
    EXPECT_TRUE(puzzle->AnyBotBusy());
    EXPECT_THAT(Cells(), ElementsAre(Int2(1, 2), Int2(1, 1), Int2(1, 0)));
    Wait(.5f);
    ExpectRobotsInPlace();
    SwipeAndWait(left);
    EXPECT_THAT(Cells(), ElementsAre(Int2(1, 0), Int2(1, 1), Int2(1, 2)));
    ExpectRobotsInPlace();
    // Below the square there is room: all three roll one cell, the one nearest the wall first.
    SwipeAndWait(down);
    SwipeAndWait(right);
    EXPECT_THAT(Cells(), ElementsAre(Int2(2, 3), Int2(2, 2), Int2(2, 1)));
    ExpectRobotsInPlace();
    // Each has turned to face the way it rolled, and a restart turns it back to the viewer.
    for (const engine::Ref<DuneBot>& bot : puzzle->bots) {
        EXPECT_THAT(bot->GetObject().Forward(), support::IsWithin(1e-3f, Vec3(1, 0, 0)));
    }
    SwipeAndWait(up);
    EXPECT_THAT(puzzle->bots[2]->GetObject().Forward(), support::IsWithin(1e-3f, Vec3(0, 0, 1)));
    Puzzles::RestartPuzzle();
    for (const engine::Ref<DuneBot>& bot : puzzle->bots) {
        EXPECT_THAT(bot->GetObject().Forward(), support::IsWithin(1e-3f, Vec3(0, 0, -1)));
    }
}

TEST_F(DunePuzzleTest, ASwipeWhileARobotIsStillMovingOrBumpingIsIgnored) {
    Open(1);
    puzzle->input->OnSwipe.Raise(down);
    Wait(.1f);
    puzzle->input->OnSwipe.Raise(up);
    Wait(.5f);
    EXPECT_THAT(puzzle->Board().robots, Each(Field(&Int2::x, 2)));
    // Against the bottom edge they all bump, there and back.
    puzzle->input->OnSwipe.Raise(down);
    Wait(.15f);
    EXPECT_TRUE(puzzle->AnyBotBusy());
    puzzle->input->OnSwipe.Raise(up);
    Wait(.5f);
    EXPECT_THAT(puzzle->Board().robots, Each(Field(&Int2::x, 2)));
    ExpectRobotsInPlace();
}

TEST_F(DunePuzzleTest, APortalLightsWhileARobotStandsOnItAndTheGlowStopsWhenNoneDoes) {
    Open(1);
    Sounds& sounds = *Sounds::Instance();
    SwipeAndWait(down);
    SwipeAndWait(right);
    EXPECT_THAT(Lit(), ElementsAre(false, false));
    EXPECT_FALSE(sounds.IsPlaying("SFX-MinigameDuneGlow"));
    SwipeAndWait(right);
    // (2, 4) now holds a robot.
    EXPECT_THAT(Lit(), ElementsAre(false, true));
    EXPECT_TRUE(sounds.IsPlaying("SFX-MinigameDuneGlow"));
    Wait(.5f);
    EXPECT_FLOAT_EQ(puzzle->portals[1]->LightProgress(), 1);
    // Its lamp shines as authored, and its glow is opaque; the other's lamp is off.
    const auto lamp = [&](int portal) { return puzzle->portals[portal]->activeLights.at(0); };
    EXPECT_TRUE(lamp(1)->IsEnabled());
    EXPECT_FALSE(lamp(0)->IsEnabled());
    EXPECT_GT(lamp(1)->intensity, 0);
    EXPECT_FLOAT_EQ(puzzle->portals[1]->renderersShadows.at(0)->GetColor(MaterialStyle::colorId).a, 1);
    EXPECT_FLOAT_EQ(puzzle->portals[0]->renderersShadows.at(0)->GetColor(MaterialStyle::colorId).a, 0);
    ExpectRobotsInPlace();
    SwipeAndWait(left);
    EXPECT_THAT(Lit(), ElementsAre(false, false));
    EXPECT_FALSE(sounds.IsPlaying("SFX-MinigameDuneGlow"));
    EXPECT_FLOAT_EQ(puzzle->portals[1]->LightProgress(), 0);
    EXPECT_FALSE(puzzle->Completed());
}

TEST_F(DunePuzzleTest, TheWinCountsOnTheSwipeThatSendsTheLastRobotBeforeItArrives) {
    Open(1);
    const std::optional<support::DuneSolution> solution = support::SolveDune(puzzle->Board());
    ASSERT_TRUE(solution);
    for (int swipe = 0; swipe + 1 < std::ssize(solution->swipes); ++swipe) {
        SwipeAndWait(Vec2(solution->swipes[swipe]));
        ASSERT_FALSE(puzzle->Completed());
    }
    puzzle->input->OnSwipe.Raise(Vec2(solution->swipes.back()));
    EXPECT_TRUE(puzzle->Completed());
    EXPECT_TRUE(puzzle->AnyBotBusy());
    EXPECT_FALSE(puzzle->input->IsEnabled());
    EXPECT_THAT(heard, ElementsAre(Puzzles::PuzzleEvent::Create));
    Wait(puzzle->completeDelay);
    EXPECT_THAT(heard, ElementsAre(Puzzles::PuzzleEvent::Create, Puzzles::PuzzleEvent::Complete));
    // They spun and sank out of sight.
    for (const engine::Ref<DuneBot>& bot : puzzle->bots) EXPECT_FALSE(bot->GetObject().IsActive());
}

TEST_F(DunePuzzleTest, RestartPutsTheRobotsBackAtOnceInTheDarkAndSkipFillsEveryPortalAndCompletes) {
    Open(1);
    const std::vector<Int2> start = puzzle->Board().robots;
    SwipeAndWait(down);
    SwipeAndWait(right);
    // Mid-roll onto the portal.
    puzzle->input->OnSwipe.Raise(right);
    Wait(.1f);
    Puzzles::RestartPuzzle();
    EXPECT_EQ(puzzle->Board().robots, start);
    ExpectRobotsInPlace();
    Wait(.5f);
    ExpectRobotsInPlace();
    EXPECT_THAT(Lit(), ElementsAre(false, false));
    EXPECT_FALSE(Sounds::Instance()->IsPlaying("SFX-MinigameDuneGlow"));

    SwipeAndWait(down);
    Puzzles::SkipPuzzle();
    EXPECT_TRUE(puzzle->Completed());
    EXPECT_THAT(Cells(), ElementsAre(Int2(0, 2), Int2(2, 4), Int2(2, 2)));
    EXPECT_THAT(Lit(), ElementsAre(true, true));
    ExpectRobotsInPlace();
    EXPECT_FALSE(puzzle->input->IsEnabled());
    // Swipes and a restart after the win do nothing, while the robots spin and sink out of sight.
    SwipeAndWait(up);
    Puzzles::RestartPuzzle();
    EXPECT_THAT(Cells(), ElementsAre(Int2(0, 2), Int2(2, 4), Int2(2, 2)));
    EXPECT_THAT(heard, ElementsAre(Puzzles::PuzzleEvent::Create, Puzzles::PuzzleEvent::Restart,
                                   Puzzles::PuzzleEvent::Skip, Puzzles::PuzzleEvent::Restart));
    Wait(puzzle->completeDelay);
    EXPECT_EQ(heard.back(), Puzzles::PuzzleEvent::Complete);
}

TEST_F(DunePuzzleTest, SkipLeavesARobotThatStandsOnAPortalThereAndNeverStacksTwoOnOneCell) {
    Open(201);
    // The third robot starts on the second portal, where the second robot would otherwise be sent.
    Puzzles::SkipPuzzle();
    EXPECT_THAT(Cells(), ElementsAre(Int2(0, 0), Int2(1, 2), Int2(1, 0)));
    ExpectRobotsInPlace();
    EXPECT_TRUE(puzzle->Completed());
}

TEST_F(DunePuzzleTest, TheTutorialCountsTwoSwipesInAnyDirectionAndThenLetsGoOfTheInterface) {
    Open(200);
    // Not the tutorial's board: nothing is locked.
    EXPECT_FALSE(puzzle->InTutorial());
    EXPECT_FALSE(UIManager::Instance()->Locked());

    TheGame().OpenPuzzle({2, 0}, Puzzle::PuzzleLoadType::Arcade, colors::black, true, .2f, 0);
    AwaitUncovered();
    puzzle = dynamic_cast<DunePuzzle*>(TheGame().puzzle.Get());
    ASSERT_TRUE(puzzle);
    EXPECT_TRUE(puzzle->InTutorial());
    EXPECT_TRUE(UIManager::Instance()->Locked());
    EXPECT_FALSE(puzzle->input->IsEnabled());
    Wait(2.4f);
    EXPECT_TRUE(puzzle->input->IsEnabled());
    // Up moves nothing, yet it counts; a swipe during the bump does not.
    puzzle->input->OnSwipe.Raise(up);
    puzzle->input->OnSwipe.Raise(down);
    Wait(.5f);
    EXPECT_EQ(puzzle->TutorialStep(), 1);
    EXPECT_TRUE(UIManager::Instance()->Locked());
    SwipeAndWait(right);
    EXPECT_THAT(Cells(), ElementsAre(Int2(0, 2), Int2(0, 1)));
    EXPECT_EQ(puzzle->TutorialStep(), 2);
    EXPECT_FALSE(puzzle->InTutorial());
    EXPECT_FALSE(UIManager::Instance()->Locked());
    EXPECT_TRUE(puzzle->input->IsEnabled());
    EXPECT_FALSE(puzzle->Completed());
}

TEST_F(DunePuzzleTest, ATutorialWonOnItsFirstSwipeEndsAndLeavesNothingLocked) {
    Open(0);
    Wait(2.4f);
    SwipeAndWait(down);
    EXPECT_TRUE(puzzle->Completed());
    EXPECT_FALSE(puzzle->InTutorial());
    EXPECT_FALSE(UIManager::Instance()->Locked());
    EXPECT_FALSE(puzzle->input->IsEnabled());
    Wait(puzzle->completeDelay);
    EXPECT_THAT(heard, ElementsAre(Puzzles::PuzzleEvent::Create, Puzzles::PuzzleEvent::Complete));
}

}  // namespace
}  // namespace orvex
