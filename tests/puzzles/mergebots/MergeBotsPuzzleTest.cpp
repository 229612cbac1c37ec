#include "core/flow/StoryTest.h"
#include "core/level/GameCamera.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "puzzles/mergebots/MergeBotsPuzzle.h"
#include "support/Folders.h"
#include "support/game/MergeBotsSolver.h"
#include "ui/framework/UIManager.h"

namespace orvex {
namespace {

using namespace engine;
using namespace testing;
using support::TextOf;
using Tile = MergeBotsBoard::Tile;

/// The game's scene, on boards of the test's own: a tutorial in which the robot that the hand shows can push another
/// into a merge that takes both tutorial robots along, a board with two lantern robots, and one with three. A flat
/// panel of the interface can be laid over the whole screen.
class MergeBotsPuzzleTest : public StoryTest {
protected:
    MergeBotsPuzzleTest() {
        const std::string main = platform::DiskFolder(support::TestsPath("../Assets/Scenes")).Read("Main.yaml");
        Write("Scenes/Main.yaml", main + "  Cover: {under: Screens, active: false, rect: {}, Image: {}}\n");
        Write("Settings/Puzzles/MergeBots.yaml", R"(
class: PuzzleSceneSetting
id: 4
puzzleName: MergeBots
difficulties:
  - difficultyId: 0
    class: MergeBotsDifficultySetting
    gridSize: [4, 5]
    mergeBotSettings: [[2, 0, 0, 0], [1, 2, 0, 0], [1, 3, 0, 0], [3, 3, 0, 0], [0, 0, 3, 0], [0, 4, 3, 0], [3, 1, 3, 0]]
  - {class: MergeBotsDifficultySetting, difficultyId: 1, gridSize: [4, 5], mergeBotSettings: [[0, 0, 3, 0], [3, 4, 3, 0], [1, 2, 1, 0]]}
  - {class: MergeBotsDifficultySetting, difficultyId: 2, gridSize: [4, 5], mergeBotSettings: [[0, 0, 3, 0], [3, 4, 3, 0], [1, 1, 3, 0, dead], [2, 2, 1, 0]]}
)");
        Puzzles::OnPuzzleEvent.Add(&listener, [this](Puzzles::PuzzleEvent event, Puzzle&) { heard.push_back(event); });
    }

    MergeBotsPuzzle& Open(int difficultyId) {
        StartInHub();
        TheGame().OpenPuzzle({4, difficultyId}, Puzzle::PuzzleLoadType::Arcade, colors::black, true, .2f, 0);
        AwaitUncovered();
        puzzle = dynamic_cast<MergeBotsPuzzle*>(TheGame().puzzle.Get());
        if (!puzzle) throw std::runtime_error("no merging-bots puzzle opened");
        // The camera flies in first.
        Wait(1);
        return *puzzle;
    }

    /// A finger's press and release on the middle of the tile, through the same input as the player's.
    void TapTile(Tile tile) {
        const Camera& camera = *puzzle->puzzleCamera->mainCamera;
        const Vec2 pixel(camera.WorldToScreen(puzzle->TileAt(tile)->GetObject().Position()));
        The<Input>().Feed({InputEvent::Type::Press, pixel});
        Step();
        The<Input>().Feed({InputEvent::Type::Release, pixel});
        Step();
        Wait(.6f);
    }

    std::string Bots() const { return TextOf(puzzle->Board()); }

    std::vector<int> EnabledBots() const {
        std::vector<int> ids;
        for (const engine::Ref<MergeBot>& bot : puzzle->spawnedBots) {
            if (bot && bot->isEnabled) ids.push_back(bot->id);
        }
        return ids;
    }

    engine::Ref<MergeBotsPuzzle> puzzle;
    std::vector<Puzzles::PuzzleEvent> heard;
    Referent listener;
};

TEST_F(MergeBotsPuzzleTest, TheTutorialEndsOnAMergeThatThePushedRobotMakes) {
    Open(0);
    EXPECT_TRUE(puzzle->InTutorial());
    EXPECT_THAT(EnabledBots(), IsEmpty());
    Wait(2.4f);
    // The hand shows the robot on (2, 0), and only it takes presses.
    const engine::Ref<MergeBot> shown = puzzle->BotOn({2, 0});
    ASSERT_TRUE(shown);
    EXPECT_THAT(EnabledBots(), ElementsAre(shown->id));
    // Sent onto the robot on (3, 3), it pushes that one up beside the pair on row 1: the four merge, the shown robot
    // and its twin with them, though the robot that was moved made no group of its own.
    // The press on the covered tile reaches its robot, which takes none in the tutorial, so the tile is told directly.
    puzzle->SelectBot(*shown);
    puzzle->OnTileClicked(*puzzle->TileAt({3, 3}));
    Wait(1);
    EXPECT_EQ(Bots(), "d0 .. .. .. d0/.. .. .. .. ../.. .. .. a1 ../.. d0 .. a0 ..");
    EXPECT_FALSE(puzzle->InTutorial());
    EXPECT_FALSE(UIManager::Instance()->Locked());
    EXPECT_EQ(EnabledBots().size(), puzzle->spawnedBots.size());
}

TEST_F(MergeBotsPuzzleTest, APressOnATileUnderAButtonOfTheScreenMovesNoRobot) {
    Open(1);
    const std::string start = Bots();
    const engine::Ref<MergeBot> bot = puzzle->BotOn({1, 2});
    puzzle->SelectBot(*bot);
    Find("Screens/Cover").SetActive(true);
    TapTile({3, 2});
    EXPECT_EQ(Bots(), start);
    EXPECT_EQ(puzzle->SelectedBot(), bot);
    // Uncovered, the same press sends it there.
    Find("Screens/Cover").SetActive(false);
    TapTile({3, 2});
    EXPECT_EQ(Bots(), "d0 .. .. .. ../.. .. .. .. ../.. .. .. .. ../.. .. b0 .. d0");
    EXPECT_FALSE(puzzle->SelectedBot());
}

TEST_F(MergeBotsPuzzleTest, APlaceOnTheBoardPicksTheNearestTileHalvesGoingToTheEvenOne) {
    Open(1);
    // Five columns from x -2, four rows from z 1.5 down; anything off the board is drawn onto its edge.
    struct Case {
        Vec3 position;
        Tile tile;
    };
    for (const auto& [position, tile] : std::vector<Case>{{{-2, 0, 1.5f}, {0, 0}},
                                                          {{-1.5f, 0, 1.5f}, {0, 0}},
                                                          {{-.5f, 0, 1.5f}, {0, 2}},
                                                          {{.4f, 0, -.6f}, {2, 2}},
                                                          {{0, 0, 1}, {0, 2}},
                                                          {{0, 0, 0}, {2, 2}},
                                                          {{9, 0, -9}, {3, 4}},
                                                          {{-9, 0, 9}, {0, 0}}}) {
        EXPECT_EQ(puzzle->GetTileFromPosition(position), tile) << position.x << ", " << position.z;
    }
    EXPECT_EQ(puzzle->GetPositionFromTile({3, 4}), Vec3(2, 0, -1.5f));
}

TEST_F(MergeBotsPuzzleTest, SkipWithFewerThanThreeLanternRobotsOnlyCompletes) {
    Open(1);
    const std::string start = Bots();
    const std::size_t robots = puzzle->spawnedBots.size();
    Puzzles::SkipPuzzle();
    EXPECT_EQ(Bots(), start);
    EXPECT_EQ(puzzle->spawnedBots.size(), robots);
    Wait(puzzle->completeDelay);
    EXPECT_THAT(heard,
                ElementsAre(Puzzles::PuzzleEvent::Create, Puzzles::PuzzleEvent::Skip, Puzzles::PuzzleEvent::Complete));
}

TEST_F(MergeBotsPuzzleTest, SkipMergesTheLanternRobotsDeadOnesTooAndRestartBringsBackTheStart) {
    Open(2);
    const std::string start = Bots();
    TapTile({3, 0});
    EXPECT_EQ(Bots(), start);
    // A move, and a restart puts the board back at once, its dead tile dead again.
    puzzle->SelectBot(*puzzle->BotOn({2, 2}));
    TapTile({3, 1});
    EXPECT_NE(Bots(), start);
    Puzzles::RestartPuzzle();
    EXPECT_EQ(Bots(), start);
    EXPECT_TRUE(puzzle->TileAt({1, 1})->isDead);
    Wait(1);
    Puzzles::SkipPuzzle();
    EXPECT_EQ(Bots(), "d1 .. .. .. ../.. .. .. .. ../.. .. b0 .. ../.. .. .. .. ..");
    EXPECT_TRUE(puzzle->Board().IsSolved());
    Wait(.5f);
    EXPECT_FALSE(puzzle->TileAt({1, 1})->isDead);
    Wait(puzzle->completeDelay);
    EXPECT_THAT(heard, ElementsAre(Puzzles::PuzzleEvent::Create, Puzzles::PuzzleEvent::Restart,
                                   Puzzles::PuzzleEvent::Skip, Puzzles::PuzzleEvent::Complete));
}

}  // namespace
}  // namespace orvex
