/*
 * Checks what the puzzles share, apart from the rules of a single game: the ids that name a board,
 * the pad that turns drags into grid steps, and a puzzle's course from creation to completion. The
 * ids pick a game and then one of its boards, and creating the puzzle announces it. Completion is
 * announced after a delay, at which point the hub lets go of the puzzle. The fixture for the
 * course records the announced events in one list, so the tests can compare their exact order. The
 * last test follows a completion on to the listeners of a room.
 */
#include "core/flow/StoryTest.h"
#include "core/rules/Dispatcher.h"
#include "puzzles/arcade/Arcade.h"
#include "puzzles/framework/PuzzleInput.h"
#include "puzzles/framework/PuzzleManager.h"
#include "support/LogCapture.h"
#include "support/game/PieceTest.h"
#include "ui/framework/UIManager.h"

namespace orvex {
namespace {

using namespace engine;
using namespace testing;
using enum Puzzles::PuzzleEvent;

TEST(PuzzleSettingsTest, TwoSettingsAreEqualWhenBothIdsAre) {
    const PuzzleSettings a{3, 7};
    const PuzzleSettings b{3, 7};
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
    // The same two numbers swapped must differ in hash as well, so the hash cannot be a plain sum
    // of the ids. The extra parentheses keep the macro from splitting its arguments at the comma
    // inside the braces.
    EXPECT_NE(a, (PuzzleSettings{7, 3}));
    EXPECT_NE(a.GetHashCode(), (PuzzleSettings{7, 3}).GetHashCode());
    EXPECT_EQ(PuzzleSettings(), (PuzzleSettings{-1, -1}));
}

TEST(PuzzleInputTest, ADragIsOneStepAlongItsLongerFlatAxis) {
    struct Case {
        Vec3 drag;
        std::optional<Vec2> step;
    };
    // A drag is (across, height, away) and a step is (row, column). The least length is .3, which
    // is itself enough, while .29 gives no step.
    for (const auto& [drag, step] : std::vector<Case>{
             {{0, 0, .29f}, std::nullopt},
             {{0, 0, .3f}, Vec2(-1, 0)},  // away from the viewer is a row up
             {{0, 0, -.5f}, Vec2(1, 0)},
             {{.4f, 0, .1f}, Vec2(0, 1)},
             {{-.4f, 0, .1f}, Vec2(0, -1)},
             {{.3f, 0, .3f}, Vec2(0, 1)},    // a tie is across
             {{.05f, 2, -.1f}, Vec2(1, 0)},  // height makes it long enough, but never decides
             {{0, .3f, 0}, Vec2(0, 1)},      // all height: the signs of nothing give a step to the right
         }) {
        EXPECT_EQ(PuzzleInput::StepOf(drag, .3f), step) << drag.x << " " << drag.y << " " << drag.z;
    }
}

/// A pad that lies flat, far side up the screen, under a camera that looks straight at it.
struct PuzzleInputPadTest : support::PieceTest {
    PuzzleInputPadTest() {
        LoadPieces("Pad: {turn: [-90, 0, 0], BoxCollider: {isTrigger: true, size: 6}, PuzzleInput: {}}");
        pad = &Get<PuzzleInput>("Pad");
        pad->OnSwipe.Add(this, [this](Vec2 step) { steps.push_back(step); });
    }

    void Swipe(Vec2 from, Vec2 to) {
        Press(from);
        // The way is covered in two moves, yet the tests expect one step for the whole swipe, not
        // one per move.
        MoveTo(Lerp(from, to, .5f));
        MoveTo(to);
        Release();
    }

    engine::Ref<PuzzleInput> pad;
    std::vector<Vec2> steps;
};

TEST_F(PuzzleInputPadTest, ASwipeOnThePadIsOneGridStepAndNoneWhileItIsOff) {
    Swipe({0, 0}, {0, 1});
    Swipe({0, 0}, {-1, .2f});
    // About .14 long, too short to be a step.
    Swipe({1, 1}, {1.1f, 1.1f});
    EXPECT_THAT(steps, ElementsAre(Vec2(-1, 0), Vec2(0, -1)));
    EXPECT_FALSE(PuzzlePart::currentPart);
    Press({0, 0});
    EXPECT_EQ(PuzzlePart::currentPart, pad);
    // Turned off in the middle of a press: the drag that follows would be long enough for a step
    // down, but must give none. The release still has to clear the current part.
    pad->Enable(false);
    MoveTo({0, -2});
    Release();
    EXPECT_FALSE(PuzzlePart::currentPart);
    Swipe({0, 0}, {0, -2});
    pad->Enable(true);
    Swipe({0, 1}, {0, -1});
    // Just one step has been added, by the swipe after the pad was turned on again; nothing from
    // the time it was off is delivered late.
    EXPECT_THAT(steps, ElementsAre(Vec2(-1, 0), Vec2(0, -1), Vec2(1, 0)));
}

class PuzzleTest : public StoryTest {
protected:
    PuzzleTest() {
        // Registered before a test creates its puzzle, so the list starts with the very first
        // event. It does not tell puzzles apart: events of two puzzles in one test land in the
        // same list.
        Puzzles::OnPuzzleEvent.Add(&listener, [this](Puzzles::PuzzleEvent event, Puzzle&) { heard.push_back(event); });
    }

    // A puzzle with no game of its own on it, in an empty scene. With the default delay of 0 the
    // completion event is raised within the call that completes it, so a test need not wait for
    // it.
    Puzzle& Bare(float completeDelay = 0) {
        Puzzle& puzzle = Load("objects: {}").Add<Puzzle>();
        puzzle.completeDelay = completeDelay;
        return puzzle;
    }

    std::vector<Puzzles::PuzzleEvent> heard;
    Referent listener;
};

TEST_F(PuzzleTest, TheCatalogueFindsAGameByItsId) {
    StartInHub();
    Arcade arcade;
    for (int id = 0; id < 6; ++id) {
        auto game = std::make_shared<PuzzleSceneSetting>();
        game->id = id;
        arcade.puzzleSettings.push_back(game);
    }
    EXPECT_EQ(arcade.GetPuzzleSettingById(3), arcade.puzzleSettings[3]);
    // The ids run from 0 to 5, so 6 is the first one that is missing, and the answer is null.
    EXPECT_EQ(arcade.GetPuzzleSettingById(6), nullptr);
    // The settings made above have an id but no name, so this answer comes from the hub's own
    // arcade and not from the local one.
    EXPECT_EQ(Arcade::Instance()->GetPuzzleSettingById(0)->SceneName(), "BallSortPuzzle");
    // The arcade counts on finding game i at position i.
    EXPECT_THAT(MistakeIn("Arcade: {puzzleSettings: [{class: PuzzleSceneSetting, id: 1, puzzleName: Late}]}"),
                HasSubstr("the puzzle game at position 0 must have id 0"));
}

TEST_F(PuzzleTest, AnUnknownGameOrBoardBuildsNothingAndRaisesNothing) {
    StartInHub();
    support::LogCapture log;
    Puzzle& unknownGame = Bare();
    unknownGame.Create({9, 0}, Puzzle::PuzzleLoadType::Arcade);
    EXPECT_EQ(unknownGame.sceneSettings, nullptr);
    // The ids asked for are kept even when they lead nowhere.
    EXPECT_EQ(unknownGame.settings, (PuzzleSettings{9, 0}));
    Puzzle& unknownBoard = Bare();
    unknownBoard.Create({0, 999}, Puzzle::PuzzleLoadType::Level);
    // Here the game is found and only the board is missing, so the lookup gets one stage further
    // than above. Neither failure may leave a current puzzle behind.
    EXPECT_NE(unknownBoard.sceneSettings, nullptr);
    EXPECT_EQ(unknownBoard.currentDifficultySetting, nullptr);
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_FALSE(Puzzles::CurrentPuzzle());
    EXPECT_THAT(log.errors, ElementsAre("There is no puzzle game 9", "BallSort has no board 999"));
}

TEST_F(PuzzleTest, ItCompletesOnceAfterItsDelayAndThenHearsNoSkipOrRestart) {
    StartInHub();
    Puzzle& puzzle = Bare(.5f);
    puzzle.Create({0, 200}, Puzzle::PuzzleLoadType::Arcade);
    puzzle.Opened();
    EXPECT_THAT(heard, ElementsAre(Create));
    puzzle.Complete();
    // The second call must not start a second delay: one completion event is expected at the end.
    puzzle.Complete();
    EXPECT_TRUE(puzzle.Completed());
    // The puzzle counts as completed at once, but the event comes after .5 seconds: not yet at
    // .45, but there at .55.
    Wait(.45f);
    EXPECT_THAT(heard, ElementsAre(Create));
    Wait(.1f);
    EXPECT_THAT(heard, ElementsAre(Create, Complete));
    // The hub has forgotten it, so nothing more is raised for it.
    Puzzles::SkipPuzzle();
    Puzzles::RestartPuzzle();
    // Longer than the puzzle's delay, so a completion started by the skip would have shown up by
    // now.
    Wait(1);
    EXPECT_THAT(heard, ElementsAre(Create, Complete));
}

TEST_F(PuzzleTest, ASkipReachesItOnlyWhileItIsOpenAndAlwaysEndsInComplete) {
    StartInHub();
    Puzzle& puzzle = Bare();
    puzzle.Create({0, 200}, Puzzle::PuzzleLoadType::Level);
    // Created but not yet opened: the skip event is raised, as the list at the end shows, but the
    // puzzle does not act on it. The same holds after it is closed.
    Puzzles::SkipPuzzle();
    EXPECT_FALSE(puzzle.Completed());
    puzzle.Opened();
    puzzle.Closed();
    Puzzles::SkipPuzzle();
    EXPECT_FALSE(puzzle.Completed());
    puzzle.Opened();
    Puzzles::SkipPuzzle();
    EXPECT_TRUE(puzzle.Completed());
    // Three skips were raised and only the one while it was open led to a completion.
    EXPECT_THAT(heard, ElementsAre(Create, Skip, Skip, Skip, Complete));
}

TEST_F(PuzzleTest, TheTutorialBoardLocksTheInterfaceUntilItIsDone) {
    StartInHub();
    Puzzle& tutorial = Bare();
    // Board 0 is the tutorial, and creating it is enough to lock the interface; it need not be
    // opened first. Board 200 below leaves the interface alone.
    tutorial.Create({0, 0}, Puzzle::PuzzleLoadType::Level);
    EXPECT_TRUE(tutorial.InTutorial());
    EXPECT_TRUE(UIManager::Instance()->Locked());
    tutorial.TutorialComplete();
    EXPECT_FALSE(tutorial.InTutorial());
    EXPECT_FALSE(UIManager::Instance()->Locked());

    Puzzle& other = Bare();
    other.Create({0, 200}, Puzzle::PuzzleLoadType::Level);
    EXPECT_FALSE(other.InTutorial());
    EXPECT_FALSE(UIManager::Instance()->Locked());
}

TEST_F(PuzzleTest, TheRoomHearsOfATerminalsPuzzleASecondAfterItIsSolved) {
    StartInHub();
    PuzzleManager& manager = Load("objects: {}").Add<PuzzleManager>();
    struct Rules : Referent {
        void Heard(Dispatcher&, ActionEventType type, const ActionData& data) {
            // The type is checked first because std::get throws when the data holds something
            // other than an int.
            if (type == ActionEventType::PuzzleComplete) solved.push_back(std::get<int>(data));
        }
        std::vector<int> solved;
    } rules;
    manager.GetDispatcher()->AddListener(&rules, &Rules::Heard);
    // The id given here is what the room gets back on completion, so connecting has to come before
    // the puzzle is solved.
    manager.OnConnect(2);
    Puzzle& puzzle = Bare();
    puzzle.Create({0, 200}, Puzzle::PuzzleLoadType::Level);
    puzzle.Complete();
    // The puzzle itself has no delay, so the wait is the manager's own: nothing after .9 seconds,
    // the message by 1.1.
    Wait(.9f);
    EXPECT_THAT(rules.solved, IsEmpty());
    Wait(.2f);
    EXPECT_THAT(rules.solved, ElementsAre(2));
    // Back to -1 once the room has been told, so the connection is used up by one completion.
    EXPECT_EQ(manager.connectorId, -1);
}

}  // namespace
}  // namespace orvex
