/*
 * Plays a whole room, Level56, in a running game: taps, strokes and pinches open views, a puzzle
 * and the portal, and the checks read the level's state, its lock and which pieces are live. The
 * fixture writes the story and the scenes first; Enter then starts the game and goes to the room.
 * Pieces are found by their path and touched where the main camera shows them, so a flight has to
 * end before the next tap. The last tests build scenes without playing them and read the errors.
 */
#include <fmt/core.h>

#include "core/OrvexUtils.h"
#include "core/flow/Game.h"
#include "core/level/Cutscene.h"
#include "core/level/GameCamera.h"
#include "core/level/Level.h"
#include "core/level/LevelSounds.h"
#include "core/level/PortalBall.h"
#include "core/level/View.h"
#include "core/pieces/OpenView.h"
#include "core/pieces/PuzzleConnector.h"
#include "core/save/Model.h"
#include "core/services/Sounds.h"
#include "engine/assets/Template.h"
#include "engine/input/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Png.h"
#include "engine/scene/Class.h"
#include "levels/scripts/PlainLevels.h"
#include "support/LogCapture.h"
#include "support/Near.h"
#include "support/game/RunningGameTest.h"

namespace orvex {
namespace {

using namespace engine;
using support::IsWithin;
using support::Near;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* story = R"(
class: SceneSettings
chapters: [{name: Only, levels: [{id: 60}, {id: 56, fragmentId: Shard}]}]
)";

// The places nest: Lid sits in Box, which is seen from DeskView, and BoxView lies within DeskView,
// so the way back from BoxView is DeskView and then the orbit. First, Second and DeskView form a
// chain. The text ends with a line break inside objects, so that more entries can be appended with
// an indent of two.
constexpr const char* room = R"(
use: Rooms/Room
with: {id: 56}
objects:
  Theme: {if: false}
  Floor: {at: [0, -.5, 0], layer: Ignore Raycast, BoxCollider: {size: [20, 1, 20]}}
  Battery: {copies: 3, at: [$i, 9, 0], Battery: {}}
  Shard: {at: [0, 3, 0], Fragment: {}, BoxCollider: {}}
  OtherShard: {Fragment: {}}
  Portal: {at: [3, 0, 3]}
  Portal/Ball: {at: [-2, .3, -1]}

  Desk: {at: [-3, 0, -3], shapes: [{box: [2, 1, 1], on: 0}]}
  DeskView: {use: Rooms/View, with: {of: Desk, from: [0, 0], distance: 8}, View: {customExitSnap: 1}}
  Box: {under: Desk, at: [0, 1.2, 0], view: DeskView, shapes: [{box: .4}], objects: {Lid: {Touchable: {}}}}
  Panel: {under: Desk, view: DeskView, PuzzleConnector: {state: 1}}
  BoxView: {use: Rooms/View, with: {of: Box, within: DeskView}}

  First: {use: Rooms/Cutscene, with: {of: Desk, seconds: 1, then: Second}}
  Second: {use: Rooms/Cutscene, with: {of: Box, seconds: 1, then: DeskView}}
)";

class LevelTest : public support::RunningGameTest {
protected:
    LevelTest() {
        Write("Settings/Story.yaml", story);
        Write("Scenes/Level60.yaml",
              "{use: Rooms/Room, with: {id: 60}, RoomCheck: none, objects: {Theme: {if: false}}}");
        Write("Scenes/Level56.yaml", room);
        const auto thumbnails = content.Path() / "UI/Thumbnails/Fragments";
        std::filesystem::create_directories(thumbnails);
        SavePng(Bitmap(Int2(4)), thumbnails / "Shard.png");
    }

    // A second call does not start the game anew but visits the room again and looks level up
    // afresh. Whatever shapes the room, such as its file or the screen size, has to be set before.
    void Enter() {
        if (!Game::Instance()) Start();
        GoTo("Level56");
        Wait(3);
        level = Find("Level56").Get<Level>();
    }

    template <class T>
    T& Get(std::string_view path) {
        return *Find(path).Get<T>();
    }

    // Each event gets two frames to itself, so a press, a move and a release do not fall into the
    // same frame.
    void Feed(InputEvent::Type type, Vec2 pixel) {
        The<Input>().Feed({type, pixel});
        Step(2);
    }
    Vec2 PixelOf(std::string_view path) {
        return level->gameCamera->mainCamera->WorldToScreen(Get<Collider>(path).WorldBounds().Center());
    }
    void Stroke(Vec2 from, Vec2 by) {
        Feed(InputEvent::Type::Press, from);
        Feed(InputEvent::Type::Move, from + by);
        Feed(InputEvent::Type::Release, from + by);
    }
    void Tap(std::string_view path, float thenWait = 2) {
        Stroke(PixelOf(path), Vec2(0));
        Wait(thenWait);
    }
    void Pinch(float scale) { TouchControls::OnTouch.Raise(TouchControls::TouchType::Pinch, scale); }

    std::string Where() const { return level->IsInView() ? level->currentView->GetObject().name : "orbit"; }
    bool IsLive(std::string_view path) { return Get<BaseComponent>(path).isActive; }

    Ref<Level> level;
};

TEST_F(LevelTest, PiecesAreLiveOnlyWhereThePlayerIs) {
    Enter();
    EXPECT_EQ(level->ClassName(), "Level56");
    EXPECT_TRUE(IsLive("Shard") && !IsLive("Lid"));

    Tap("DeskView/Opener");
    EXPECT_TRUE(!IsLive("Shard") && IsLive("Lid"));
    // DeskView looks from 8 units in front of Desk: z is -3 - 8 = -11.
    EXPECT_THAT(level->gameCamera->mainCamera->GetObject().Position(), IsWithin(.05f, Vec3(-3, .7f, -11)));

    Tap("BoxView/Opener");
    EXPECT_EQ(Where(), "BoxView");
    level->GoBack();
    EXPECT_EQ(Where(), "DeskView");
    level->GoBack();
    EXPECT_EQ(level->state, LevelLocation::Orbit);
    // DeskView's customExitSnap, not the corner the player came from, decides where the orbit
    // resumes.
    EXPECT_EQ(level->gameCamera->snapPosition, 1);
    EXPECT_TRUE(IsLive("Shard") && !IsLive("Lid"));
}

TEST_F(LevelTest, ViewsStandFurtherBackOnATablet) {
    // At 4:3 the distance of 8 grows to 10: z is -3 - 10 = -13.
    The<Screen>().size = {1024, 768};
    Enter();
    EXPECT_THAT(Get<View>("DeskView").currentCamera->GetObject().Position(), Near(-3, .7f, -13));
}

TEST_F(LevelTest, SwipesOrbitUnlessAPieceIsHeldOrTheTutorialForbids) {
    Enter();
    const Vec2 sky = Vec2(The<Screen>().size) * Vec2(.3f, .8f);
    // Half a screen height of travel turns the orbit by one corner. The room opens at corner 3, so
    // the single stroke that counts leads round to 0.
    const Vec2 quarterTurn{The<Screen>().size.y * .5f, 0};
    Stroke(PixelOf("Shard"), quarterTurn);
    level->canOrbitAndBack = false;
    Stroke(sky, quarterTurn);
    EXPECT_EQ(level->gameCamera->snapPosition, 3);

    level->canOrbitAndBack = true;
    Stroke(sky, quarterTurn);
    EXPECT_EQ(level->gameCamera->snapPosition, 0);
}

TEST_F(LevelTest, AnOpenerIsDeafFromItsBarredCornersAndWhileLocked) {
    Enter();
    Get<OpenView>("DeskView/Opener").disabledSnapPositions = {3};
    Tap("DeskView/Opener");
    EXPECT_EQ(Where(), "orbit");

    Get<OpenView>("DeskView/Opener").disabledSnapPositions = {0};
    // The latest call decides. Lock(0) has no end, so two seconds later the room is still locked,
    // although Lock(1) would have run out; the later Lock(.5) replaces it and ends by itself.
    level->Lock(1);
    level->Lock(0);
    Wait(2);
    Tap("DeskView/Opener");
    EXPECT_EQ(Where(), "orbit");

    level->Lock(.5f);
    Wait(.6f);
    Tap("DeskView/Opener");
    EXPECT_EQ(Where(), "DeskView");
}

TEST_F(LevelTest, APressThatTravelsOpensAViewOnlyFromWithinAnother) {
    Enter();
    // From the orbit a press may drift a little and still be a tap: 19 pixels open the view, 21 do
    // not. Inside a view even 200 pixels open the next one.
    const auto travel = [&](std::string_view opener, float pixels) {
        Stroke(PixelOf(opener), {0, pixels});
        Wait(2);
    };
    travel("DeskView/Opener", 21);
    EXPECT_FALSE(level->IsInView());
    travel("DeskView/Opener", 19);
    EXPECT_EQ(level->currentView, &Get<View>("DeskView"));
    travel("BoxView/Opener", 200);
    EXPECT_EQ(level->currentView, &Get<View>("BoxView"));
}

TEST_F(LevelTest, AnOpenerIsOffWhileItsViewIsDisabled) {
    Enter();
    for (const bool flag : {false, true}) {
        Get<View>("DeskView").Enable(flag);
        EXPECT_EQ(Get<Collider>("DeskView/Opener").IsEnabled(), flag);
    }
}

TEST_F(LevelTest, APinchGoesBackOneStepAtATime) {
    Enter();
    // Opened straight from the orbit, BoxView still leads back through DeskView. Spreading the
    // fingers does nothing, and the second .8 comes too soon after the first; .3 seconds later one
    // is heeded again.
    level->OpenView(&Get<View>("BoxView"), 0);
    Pinch(1.2f);
    Pinch(.8f);
    Pinch(.8f);
    EXPECT_EQ(Where(), "DeskView");
    Wait(.3f);
    Pinch(.8f);
    EXPECT_EQ(Where(), "orbit");
}

TEST_F(LevelTest, AnUpgradedSubViewBelongsToTheRoom) {
    Enter();
    level->UpgradeSubView(&Get<View>("BoxView"));
    level->OpenView(&Get<View>("DeskView"), 1);
    // Once upgraded, its opener is live in the orbit rather than in DeskView, and going back skips
    // DeskView even though the player came from there.
    EXPECT_FALSE(IsLive("BoxView/Opener"));
    level->OpenView(&Get<View>("BoxView"), 1);
    level->GoBack();
    EXPECT_EQ(Where(), "orbit");
    EXPECT_TRUE(IsLive("BoxView/Opener"));
}

TEST_F(LevelTest, AChainOfCutscenesLocksUntilItReopensTheViewThatItClosed) {
    Enter();
    level->OpenView(&Get<View>("DeskView"), 1);
    // The second call replaces this one, which would have been over after .2 + 1 = 1.2 seconds.
    // The chain lasts .5 + 1 + 1 = 2.5, so the level is still locked at 2.4 and free at 2.6.
    level->StartCutscene(&Get<Cutscene>("Second"), .2f);
    level->StartCutscene(&Get<Cutscene>("First"), .5f);
    Wait(2.4f);
    EXPECT_TRUE(level->IsLocked());
    EXPECT_FALSE(IsLive("Lid"));
    Wait(.2f);
    EXPECT_FALSE(level->IsLocked());
    EXPECT_TRUE(IsLive("Lid"));
}

TEST_F(LevelTest, ACutsceneThatLeadsToSomethingDisabledEndsInTheOrbit) {
    Enter();
    // What is disabled stays so for the later rounds, hence the order from the end of the chain to
    // its start: with First off from the outset, the other two links would not be reached. Each is
    // switched off during the .1 seconds before First begins, and 2.3 seconds outlast the whole
    // chain of 2.1.
    const std::function<void()> obstacles[] = {
        [&] { Get<View>("DeskView").Enable(false); },
        [&] { Get<Cutscene>("Second").Enable(false); },
        [&] { Get<Cutscene>("First").Enable(false); },
    };
    for (const auto& disable : obstacles) {
        level->OpenView(&Get<View>("BoxView"), 1);
        level->StartCutscene(&Get<Cutscene>("First"), .1f);
        disable();
        Wait(2.3f);
        EXPECT_FALSE(level->IsLocked());
        EXPECT_EQ(level->state, LevelLocation::Orbit);
        EXPECT_EQ(level->gameCamera->mode, GameCamera::CameraMode::Explore);
    }
}

TEST_F(LevelTest, TheFragmentIsSavedAndIsGoneOnTheNextVisit) {
    Enter();
    EXPECT_FALSE(Find("OtherShard").IsActive());
    Tap("Shard");
    EXPECT_THAT(Model::GetData(Model::COLLECTED_FRAGMENTS), ElementsAre(FragmentData{"Shard", 56, false}));
    Enter();
    EXPECT_FALSE(Find("Level56/Shard").IsActive());
}

TEST_F(LevelTest, TheBallFallsJumpsAndOpensTheWayOut) {
    Enter();
    Model::SetData(Model::VIBRATIONS, true, false);
    Get<PortalBall>("Ball").EnablePhysics(Vec3(0, 100, -40), Vec3(0));
    Wait(2.5f);
    Tap("Ball/Opener");
    const Vec3 ballOnScreen = level->gameCamera->mainCamera->WorldToViewport(Find("Ball").Position());
    EXPECT_THAT(Vec2(ballOnScreen), IsWithin(.01f, Vec2(.5f)));
    EXPECT_FALSE(Find("Exit").IsShown());

    Tap("Ball/Touch", 3);
    EXPECT_TRUE(level->IsLocked());
    EXPECT_EQ(services.fakeDevice.vibrations, 1);
    EXPECT_THAT(Find("Ball").Position(), IsWithin(.06f, Vec3(3, 1.42f, 3)));
    Wait(1);
    // The stars are saved a little after the tap on the exit: not yet at .4 seconds, but by .7.
    Tap("Exit", .4f);
    EXPECT_TRUE(Model::GetData(Model::LEVEL_STARS).empty());
    Wait(.3f);
    EXPECT_EQ(Model::GetData(Model::LEVEL_STARS).size(), 1u);
}

TEST_F(LevelTest, ATerminalLeadsToItsPuzzleAndIsDoneOnceThatIsSolved) {
    Enter();
    level->OpenView(&Get<View>("DeskView"), 1);
    PuzzleConnector& terminal = Get<PuzzleConnector>("Desk/Panel");
    terminal.OnConnect.Raise(0);
    EXPECT_EQ(level->state, LevelLocation::Puzzle);
    EXPECT_TRUE(level->IsLocked());

    // The puzzle's events are raised by hand in the order of a skipped game: created, skipped,
    // completed, closed. The terminal is then disabled, so connecting once more leaves the player
    // in DeskView.
    Puzzles::PuzzleCreated(Load("objects: {}").Add<Puzzle>());
    Puzzles::SkipPuzzle();
    Puzzles::PuzzleCompleted();
    Game::Instance()->PuzzleClosed(true);
    Wait(2.1f);
    terminal.OnConnect.Raise(0);
    EXPECT_EQ(Where(), "DeskView");
    EXPECT_TRUE(level->puzzleSkipped && !level->IsLocked() && !terminal.isEnabled);
}

TEST_F(LevelTest, ItsSoundsStopAtOnceOrAtTheEndOfAFade) {
    Enter();
    LevelSounds& sounds = Get<LevelSounds>("Level56");
    const auto isPlaying = [] { return Sounds::Instance()->IsPlaying("gearsLoop"); };
    // The last argument of StopSound is the length of the fade. With 1 the sound is still heard at
    // .9 seconds and gone at 1.1; with 0 it stops at once, even in the middle of its fade-in.
    sounds.PlaySound("gearsLoop", 1, 1, true);
    sounds.StopSound("gearsLoop", 0, 1);
    Wait(.9f);
    EXPECT_TRUE(isPlaying());
    Wait(.2f);
    EXPECT_FALSE(isPlaying());

    sounds.FadeInSound("gearsLoop", 1, 1, 1);
    EXPECT_TRUE(isPlaying());
    sounds.StopSound("gearsLoop", .5f, 0);
    EXPECT_FALSE(isPlaying());
}

TEST_F(LevelTest, WhatIsOutOfRangeIsLoggedAndLocksNothing) {
    // RoomCheck is off here: it would refuse the terminal's unknown puzzle while the scene is
    // built, and the errors of play would not be reached.
    Write("Scenes/Level56.yaml",
          "{use: Rooms/Room, with: {id: 56}, RoomCheck: none, objects: {Terminal: {PuzzleConnector: {id: 2}}}}");
    Enter();
    support::LogCapture log;
    Get<PuzzleConnector>("Terminal").OnConnect.Raise(2);
    Get<View>("PortalView").SetCamera(2, true, 0);
    level->OpenView(&Object::Create("Blind").Add<View>(), 1);
    EXPECT_THAT(log.errors,
                ElementsAre("Level 56 has no puzzle 2", "New camera index 2 is bigger than the number of cameras: 2",
                            "No cameras found for Blind View"));
    EXPECT_FALSE(level->IsLocked());
    EXPECT_EQ(level->state, LevelLocation::Orbit);
    EXPECT_TRUE(Get<BaseComponent>("Ball/Opener").isActive);
}

TEST_F(LevelTest, ALevelWithoutAScriptOfItsOwnBindsByTheNameOfItsScene) {
    for (const int id : plainLevelIds) {
        // The scene's name is the key by which the script is found; it must be a class derived
        // from Level, not Level itself.
        const ClassInfo* script = FindClass(OrvexUtils::GetGameSceneName(id, false));
        ASSERT_TRUE(script) << id;
        EXPECT_TRUE(script->IsA(ClassOf<Level>()) && script != &ClassOf<Level>()) << id;
    }
    for (const int id : {114, 121, 134, 137, 141, 142, 143, 144, 145, 146, 149, 151, 152, 153, 154}) {
        EXPECT_FALSE(FindClass(OrvexUtils::GetGameSceneName(id, false))) << id;
    }

    for (const int id : {2, 102}) {
        const std::string name = OrvexUtils::GetGameSceneName(id, false);
        Write("Scenes/" + name + ".yaml",
              fmt::format("{{use: Rooms/Room, with: {{id: {}}}, RoomCheck: none, objects: {{Theme: {{if: false}}}}}}",
                          id));
        const std::unique_ptr<Object> scene = BuildScene(name);
        const Level* script = scene->GetInTree<Level>(Hidden::Include);
        ASSERT_TRUE(script);
        EXPECT_EQ(script->GetObject().name, name);
        EXPECT_EQ(script->ClassName(), name);
        EXPECT_EQ(script->id, id);
    }
}

TEST_F(LevelTest, ARoomsSlipsAreMistakesInItsFile) {
    const struct {
        std::string scene, more, mistake;
    } cases[] = {
        {"Level56", "  Spare: {Battery: {}}", "3 batteries, not 4"},
        {"Level56", "  Blind: {View: {}}", "needs a camera"},
        {"Level56", "  Far: {use: Rooms/View, with: {of: Desk}, View: {customExitSnap: 4}}", "customExitSnap"},
        {"Level56", "  DeskView/Opener: {OpenView: {disabledSnapPositions: [4]}}", "corners of"},
        {"Level56", "  Terminal: {PuzzleConnector: {id: 1}}", "no puzzle 1"},
        {"Level55", "", "are named Level56"},
    };
    for (int copy = 0; const auto& [scene, more, mistake] : cases) {
        const std::string folder = "Try" + std::to_string(copy++) + "/";
        // Each try gets a folder of its own, while the file keeps the name that the room's id is
        // checked against: Level55 with id 56 is refused.
        Write("Scenes/" + folder + scene + ".yaml", room + more);
        EXPECT_THAT([&] { BuildScene(folder + scene); }, testing::ThrowsMessage<ContentError>(HasSubstr(mistake)));
    }
    // The three batteries are right here; what is refused is the id, as the story lists just 60
    // and 56.
    Write("Scenes/Level02.yaml", "{use: Rooms/Room, with: {id: 2}, objects: {Battery: {copies: 3, Battery: {}}}}");
    EXPECT_THAT([] { BuildScene("Level02"); }, testing::ThrowsMessage<ContentError>(HasSubstr("not in the story")));
}

}  // namespace
}  // namespace orvex
