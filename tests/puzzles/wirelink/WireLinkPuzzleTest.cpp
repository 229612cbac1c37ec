#include <fmt/ranges.h>

#include "core/flow/StoryTest.h"
#include "puzzles/wirelink/WireLinkPuzzle.h"
#include "puzzles/wirelink/WireLinkTile.h"
#include "support/Near.h"
#include "support/game/WireLinkSolver.h"
#include "ui/framework/UIManager.h"

namespace orvex {
namespace {

using namespace engine;
using namespace testing;
using enum WireLinkColor;

/// The game's scene, on boards of the test's own: a 4 x 4 tutorial whose Purple runs left and down, and a 5 x 5 board.
class WireLinkPuzzleTest : public StoryTest {
protected:
    WireLinkPuzzleTest() {
        Write("Settings/Puzzles/WireLink.yaml", R"(
class: PuzzleSceneSetting
id: 3
puzzleName: WireLink
difficulties:
  - class: WireLinkDifficultySetting
    difficultyId: 0
    gridSize: [4, 4]
    connections:
      - {point1GridPos: [0, 2], point2GridPos: [3, 0], color: Purple}
      - {point1GridPos: [0, 3], point2GridPos: [1, 2], color: Blue}
      - {point1GridPos: [1, 1], point2GridPos: [2, 2], color: Green}
  - class: WireLinkDifficultySetting
    difficultyId: 1
    gridSize: [5, 5]
    connections:
      - {point1GridPos: [0, 0], point2GridPos: [0, 3], color: Red}
      - {point1GridPos: [4, 0], point2GridPos: [4, 4], color: Yellow}
)");
        Puzzles::OnPuzzleEvent.Add(&listener, [this](Puzzles::PuzzleEvent event, Puzzle&) { heard.push_back(event); });
    }

    WireLinkPuzzle& Open(int difficultyId) {
        StartInHub();
        TheGame().OpenPuzzle({3, difficultyId}, Puzzle::PuzzleLoadType::Arcade, colors::black, true, .2f, 0);
        AwaitUncovered();
        puzzle = dynamic_cast<WireLinkPuzzle*>(TheGame().puzzle.Get());
        if (!puzzle) throw std::runtime_error("no colour-wire puzzle opened");
        return *puzzle;
    }

    WireLinkTile& Tile(WireLinkPos pos) const { return *puzzle->TileAt(pos); }

    /// As the cells hear a finger: a press, the pointer over each cell in turn, the release.
    void Draw(const std::vector<WireLinkPos>& path) {
        puzzle->TileGrabbed(Tile(path.front()));
        for (std::size_t k = 1; k < path.size(); ++k) puzzle->TileHovered(Tile(path[k]));
        puzzle->TileDropped();
        Wait(.4f);
    }

    /// Every piston flies off before the puzzle reports its end, and the scene goes.
    void ExpectTakeOff() {
        constexpr float flying = 1.5f;
        Wait(flying);
        for (const engine::Ref<WireLinkTile>& tile : puzzle->grid) {
            if (const auto* goal = dynamic_cast<const WireLinkGoal*>(tile.Get())) {
                EXPECT_GT(goal->piston->LocalPosition().y, 2) << tile->index;
            }
        }
        EXPECT_THAT(heard, Not(Contains(Puzzles::PuzzleEvent::Complete)));
        Wait(puzzle->completeDelay - flying + .1f);
    }

    std::vector<int> EnabledGoals() const {
        std::vector<int> enabled;
        for (const engine::Ref<WireLinkTile>& tile : puzzle->grid) {
            if (tile->type == WireLinkTileType::Goal && tile->isEnabled) enabled.push_back(tile->index);
        }
        return enabled;
    }

    engine::Ref<WireLinkPuzzle> puzzle;
    std::vector<Puzzles::PuzzleEvent> heard;
    Referent listener;
};

TEST_F(WireLinkPuzzleTest, TheGridIsCentredTheBaseFitsItsRowsAndACellShowsItsPiece) {
    Open(1);
    ASSERT_EQ(puzzle->grid.size(), 25u);
    EXPECT_THAT(Tile({0, 0}).GetObject().LocalPosition(), support::IsWithin(1e-4f, Vec3(-2, 0, 2)));
    EXPECT_THAT(Tile({4, 3}).GetObject().LocalPosition(), support::IsWithin(1e-4f, Vec3(1, 0, -2)));
    EXPECT_EQ(Tile({0, 3}).type, WireLinkTileType::Goal);
    EXPECT_EQ(Tile({0, 3}).color, Red);
    // The tray grows with the rows, half a cell of rim all round.
    EXPECT_THAT(Find("Board/Base").LocalScale(), support::IsWithin(1e-5f, Vec3(.75f)));
    // The tray is laid with one floor for the board, and the cells hide their own tiles.
    EXPECT_TRUE(Find("Board/Floor").IsShown());
    EXPECT_FALSE(dynamic_cast<WireLinkLine&>(Tile({2, 2})).floor->IsShown());
    Draw({{0, 0}, {1, 0}, {1, 1}});
    auto& line = dynamic_cast<WireLinkLine&>(Tile({1, 0}));
    // A corner, in moving down and out to the right: its piece turned by two quarters.
    EXPECT_EQ(line.currentState, 2);
    const Object& corner = *line.colorObjects[static_cast<int>(Red) - 1].lineType[1];
    EXPECT_TRUE(corner.IsShown());
    EXPECT_FALSE(line.colorObjects[static_cast<int>(Red) - 1].lineType[0]->IsShown());
    EXPECT_NEAR(corner.LocalEuler().y, 180, 1e-3f);
    auto& start = dynamic_cast<WireLinkGoal&>(Tile({0, 0}));
    EXPECT_TRUE(start.startingLines[1]->IsShown());
    EXPECT_FALSE(start.startingLines[0]->IsShown());
    EXPECT_NEAR(start.walls[1]->LocalPosition().y, -.18f, 1e-4f);
    EXPECT_NEAR(start.walls[0]->LocalPosition().y, .0947f, 1e-4f);
    // Unlinked, its goal went off at the release and its piston is down.
    EXPECT_FALSE(start.Toggled());
    EXPECT_NEAR(start.piston->LocalPosition().y, .31f, 1e-4f);
}

TEST_F(WireLinkPuzzleTest, ALinkedWireRaisesBothPistonsAndTheSolvedBoardTakesOffAndCompletes) {
    Open(1);
    Draw({{0, 0}, {0, 1}, {0, 2}, {0, 3}});
    auto& red = dynamic_cast<WireLinkGoal&>(Tile({0, 3}));
    EXPECT_TRUE(red.Toggled());
    EXPECT_NEAR(red.piston->LocalPosition().y, .63f, 1e-4f);
    EXPECT_NEAR(red.glow->LocalScale().x, 6.61216f, 1e-4f);
    // The rest by a solution, drawn from scratch.
    const std::optional<support::WireLinkSolution> solution = support::SolveWireLink(puzzle->Board());
    ASSERT_TRUE(solution);
    for (const auto& path : solution->paths) {
        EXPECT_FALSE(puzzle->Completed());
        Draw(path);
    }
    EXPECT_TRUE(puzzle->Completed());
    EXPECT_THAT(heard, ElementsAre(Puzzles::PuzzleEvent::Create));
    // Presses are ignored now, and the pistons take off one after another.
    const std::string before = fmt::format("{}", puzzle->Board().Connections()[0].activeLines);
    Draw({{0, 1}, {1, 1}});
    EXPECT_EQ(fmt::format("{}", puzzle->Board().Connections()[0].activeLines), before);
    ExpectTakeOff();
    EXPECT_THAT(heard, ElementsAre(Puzzles::PuzzleEvent::Create, Puzzles::PuzzleEvent::Complete));
}

TEST_F(WireLinkPuzzleTest, SkipCompletesWithoutDrawingAndRestartClearsEveryWire) {
    Open(1);
    Draw({{0, 0}, {0, 1}, {0, 2}, {0, 3}});
    Draw({{4, 0}, {4, 1}});
    Puzzles::RestartPuzzle();
    for (const engine::Ref<WireLinkTile>& tile : puzzle->grid) {
        EXPECT_EQ(tile->currentState, tile->type == WireLinkTileType::Goal ? -1 : 0) << tile->index;
    }
    Wait(.4f);
    auto& red = dynamic_cast<WireLinkGoal&>(Tile({0, 3}));
    EXPECT_FALSE(red.Toggled());
    EXPECT_NEAR(red.piston->LocalPosition().y, .31f, 1e-4f);
    Draw({{4, 0}, {4, 1}});
    Puzzles::SkipPuzzle();
    EXPECT_TRUE(puzzle->Completed());
    // Nothing is drawn for it, and presses are ignored now.
    EXPECT_EQ(puzzle->Board().Connections()[1].activeLines.size(), 1u);
    Draw({{0, 0}, {0, 1}});
    EXPECT_TRUE(puzzle->Board().Connections()[0].activeLines.empty());
    Wait(puzzle->completeDelay);
    EXPECT_THAT(heard, ElementsAre(Puzzles::PuzzleEvent::Create, Puzzles::PuzzleEvent::Restart,
                                   Puzzles::PuzzleEvent::Skip, Puzzles::PuzzleEvent::Complete));
    // Every piston has flown off.
    EXPECT_GT(red.piston->LocalPosition().y, 5);
}

TEST_F(WireLinkPuzzleTest, TheTutorialOpensOnlyPurpleAndEndsAtTheFirstLinkedRelease) {
    Open(0);
    EXPECT_TRUE(puzzle->InTutorial());
    EXPECT_THAT(Find("Board/Base").LocalScale(), support::IsWithin(1e-5f, Vec3(.625f)));
    EXPECT_THAT(EnabledGoals(), IsEmpty());
    Wait(2.4f);
    const int start = Tile({0, 2}).index;
    const int end = Tile({3, 0}).index;
    EXPECT_THAT(EnabledGoals(), ElementsAre(start, end));
    EXPECT_EQ(puzzle->tutorialStartGoal.Get(), &Tile({0, 2}));
    EXPECT_EQ(puzzle->tutorialEndGoal.Get(), &Tile({3, 0}));
    EXPECT_TRUE(UIManager::Instance()->Locked());
    // Unlinked, it goes on.
    Draw({{0, 2}, {0, 1}, {0, 0}, {1, 0}});
    EXPECT_TRUE(puzzle->InTutorial());
    Draw({{0, 2}, {0, 1}, {0, 0}, {1, 0}, {2, 0}});
    EXPECT_FALSE(puzzle->InTutorial());
    EXPECT_FALSE(UIManager::Instance()->Locked());
    EXPECT_EQ(EnabledGoals().size(), 6u);
    EXPECT_FALSE(puzzle->Completed());
}

}  // namespace
}  // namespace orvex
