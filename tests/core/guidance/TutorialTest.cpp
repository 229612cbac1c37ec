/*
 * Checks the tutorial by following its pointer hand and by doing things it did not ask for.
 * Lessons builds a Tutorial object from step and rule text, Enter loads it into the classroom, and
 * StepId tells how far the player has come. Imitate reads the hand's path off the screen and
 * repeats it as a stroke, so a step passes if what the hand shows really completes it. The
 * caption, the help button and the orbit lock show whether a step is holding the player.
 */
#include "ClassroomTest.h"
#include "core/guidance/LevelTutorial.h"
#include "core/level/GameCamera.h"
#include "engine/input/Screen.h"
#include "support/LogCapture.h"
#include "support/Near.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/UIManager.h"
#include "ui/hud/LevelUI.h"
#include "ui/widgets/InfoBox.h"

namespace orvex {
namespace {

using namespace engine;
using support::IsWithin;
using testing::HasSubstr;
using PointerType = TutorialPointer::PointerType;

class TutorialTest : public ClassroomTest {
protected:
    // Steps and rules go into YAML lists in square brackets, so several are separated by commas.
    // They are arguments and not part of the format, so their braces are written once.
    static std::string Lessons(std::string_view steps, std::string_view rules = "") {
        return fmt::format("Tutorial: {{use: Rooms/Tutorial, with: {{start: root.Init}}, steps: [{}], rules: [{}]}}",
                           steps, rules);
    }

    int StepId() const { return Get<LevelTutorial>("Tutorial").CurrentStepId(); }
    static TutorialPointer& Hand() { return *UIManager::Instance()->tutorialPointer; }
    static Vec2 HandPixel() { return Hand().GetObject().Position(); }
    static bool HasCaption() { return UIManager::Instance()->infoBox->IsShown(); }

    /// Watches the hand through a whole cycle, and does as it does.
    void Imitate() {
        // The pointer is drawn larger than twice its size while the finger is up, which marks
        // where a press begins and ends.
        const auto isRaised = [] { return Hand().GetObject().FindChild("Pointer")->LocalScale().x > 2; };
        // Without a visible hand the loops below might never end.
        ASSERT_TRUE(Hand().GetObject().IsShown());
        while (!isRaised()) Step();
        while (isRaised()) Step();
        const Vec2 from = HandPixel();
        Vec2 to = from;
        // Reads the position before each Step, so the last one kept is from a frame with the
        // finger still down. For a tap it equals the start.
        for (; !isRaised(); Step()) to = HandPixel();
        Stroke(from, to);
    }
};

TEST_F(TutorialTest, APlayerWhoOnlyImitatesTheHandGetsThroughEveryKindOfStep) {
    Enter(Lessons(R"({until: DeskView.ViewOpened, focus: DeskView/Opener}, {until: Drawer.AutoCompleteFinish},
        {until: Key.Collect}, {until: DeskView.ViewClosed}, {until: SafeView.ViewOpened, focus: SafeView/Opener},
        {until: Keyhole.ItemUsed}, {until: SafeView.ViewClosed}, {orbit: [330, 360]})"));
    using enum PointerType;
    // The types match the steps in order, closing a view being a UIButton. In this scope Tap is
    // the pointer type and hides the method of that name.
    for (int step = 0; const PointerType type : {Tap, Slide, Tap, UIButton, Tap, Use, UIButton, Swipe}) {
        ASSERT_EQ(StepId(), step++);
        EXPECT_EQ(Hand().CurrentAnimation(), type);
        EXPECT_TRUE(HasCaption());
        EXPECT_FALSE(level->levelUi->helpButton->IsEnabled());
        Imitate();
    }
    EXPECT_FALSE(HasCaption() || Hand().GetObject().IsShown());
    // The locks taken during the steps have to be gone after the last one.
    EXPECT_TRUE(level->canOrbitAndBack);
    EXPECT_TRUE(Get<BaseComponent>("Bell").isActive);
}

TEST_F(TutorialTest, OnlyThePieceInFocusAnswersAndAStepCanBeAskedForTwice) {
    Enter(Lessons("{until: Bell.PointerUp}, {until: Bell.PointerUp}, {explore: true}, {}"));
    Tap("DeskView/Opener");
    const float heading = level->gameCamera->GetAngle();
    // Neither the tap on the desk nor a swipe of 400 pixels may do anything while the bell is in
    // focus.
    Stroke({300, 100}, {700, 100});
    EXPECT_EQ(Where(), "orbit");
    EXPECT_EQ(level->gameCamera->GetAngle(), heading);

    Tap("Bell");
    Tap("Bell");
    // Two equal steps take two presses: from 0 to 1, then from 1 to 2.
    EXPECT_EQ(StepId(), 2);
}

TEST_F(TutorialTest, ExploringEndsBackInTheOrbitAndAPauseWaitsForARule) {
    Enter(Lessons(R"({until: DeskView.ViewOpened, focus: DeskView/Opener}, {explore: true, pause: true},
                     {until: Keyhole.ItemUsed})",
                  "{when: SafeView.ViewOpened, call: GoToStep, args: [2]}"));
    Imitate();
    EXPECT_TRUE(HasCaption() && !Hand().GetObject().IsShown());
    EXPECT_TRUE(Get<BaseComponent>("Drawer").isActive);
    GoBack();
    // Going back ends the exploring, but the pause holds the tutorial without a caption until the
    // rule calls GoToStep with 2.
    EXPECT_FALSE(HasCaption());
    EXPECT_TRUE(level->levelUi->helpButton->IsEnabled());

    // The key is still in its drawer.
    Tap("SafeView/Opener");
    EXPECT_EQ(StepId(), 2);
    EXPECT_THAT(HandPixel(), IsWithin(1, PixelOf(Find("Keyhole").Position())));
}

TEST_F(TutorialTest, AnOrbitStepNeedsASwipeIntoItsRange) {
    Enter(Lessons("{orbit: [200, 280]}, {}"));
    const Vec2 middle = Vec2(The<Screen>().size) / 2.f;
    // A swipe of 40 pixels does not bring the camera into the range, so the step stays.
    Stroke(middle, middle + Vec2(40, 0));
    EXPECT_EQ(StepId(), 0);
    Imitate();
    EXPECT_EQ(StepId(), 1);
    // Wrapped into one turn before comparing; 225 lies between 200 and 280.
    EXPECT_NEAR(Wrap(level->gameCamera->GetAngle(), 360), 225, 0.1f);
}

TEST_F(TutorialTest, APuzzleStepEndsWhenAPuzzleOpens) {
    Enter(Lessons("{puzzle: true}, {}, {}"));
    // The first opening moves on from step 0. The second finds step 1, which does not wait for a
    // puzzle, and the third step is there so that a wrong advance would read 2.
    for (int opened = 0; opened < 2; ++opened) {
        level->OnLevelLocationChanged.Raise(LevelLocation::Puzzle, LevelLocation::View);
        EXPECT_EQ(StepId(), 1);
    }
}

TEST_F(TutorialTest, AnotherScreenHidesTheStepUntilThePlayerIsBack) {
    // An orbit step's hand is worked out with the room's camera, which the map puts away until the player is back.
    Enter(Lessons("{orbit: [200, 280]}, {}"));
    UIManager& ui = *UIManager::Instance();
    ui.GotoMenu(UIMenuType::LEVEL_SELECT, true);
    EXPECT_FALSE(HasCaption() || Hand().GetObject().IsShown());
    ui.GotoMenu(UIMenuType::LEVEL, true);
    // The step is shown again a frame after the menu changes, not within the call.
    Step();
    EXPECT_TRUE(HasCaption() && Hand().GetObject().IsShown());
    EXPECT_EQ(Hand().CurrentAnimation(), PointerType::Swipe);
}

TEST_F(TutorialTest, AStepThatIsNotThereIsAMistakeOrElseTakesNoLock) {
    Enter(Lessons("{until: Bell.PointerUp}"));
    // Ids start at 0, so a single step has no step 1, and the rule is reported when the room is
    // loaded.
    EXPECT_THAT(MistakeIn(Room(Lessons("{}", "{when: Bell.PointerUp, call: GoToStep, args: [1]}"))),
                HasSubstr("no step 1"));
    Tap("Bell");
    const support::LogCapture log;
    // The tap has already finished the only step; asking for a missing one must not lock the orbit
    // again.
    Get<LevelTutorial>("Tutorial").GoToStep(1);
    EXPECT_TRUE(level->canOrbitAndBack);
}

TEST_F(TutorialTest, APathStartsOverAfterTheHandWasHiddenOnTheWay) {
    Enter();
    const std::vector<Vec3> path{{0, 0, 0}, {2, 0, 0}, {2, 2, 0}};
    Hand().ActivatePath(path);
    // Brings the hand well along the path, so that progress kept over Hide would show in the first
    // reading below.
    Wait(2);
    Hand().Hide();
    Hand().ActivatePath(path);
    Wait(0.5f);
    EXPECT_THAT(HandPixel(), IsWithin(5, PixelOf(Vec3(0))));
    Wait(0.7f);
    // The readings fit a rest of 0.8 s and then 2.5 units a second: 1 unit after 1.2 s, and 3
    // units, which is past the corner, after 2 s.
    EXPECT_THAT(HandPixel(), IsWithin(5, PixelOf(Vec3(1, 0, 0))));
    Wait(0.8f);
    EXPECT_THAT(HandPixel(), IsWithin(5, PixelOf(Vec3(2, 1, 0))));
}

}  // namespace
}  // namespace orvex
