/*
 * Checks when a menu's buttons start and stop taking clicks, and how effects, buttons, texts and
 * layouts follow a menu's state, the language and the shape of the screen. Scenes are written in
 * the tests as YAML, and LoadMenu gives the shared one, whose effects have different delays so
 * that the moments before and after the last of them can be told apart. Waits are chosen to fall
 * between those moments, so a changed delay in the scene calls for changed waits too.
 */
#include <fmt/core.h>

#include "engine/canvas/Image.h"
#include "engine/scene/Class.h"
#include "engine/text/Text.h"
#include "support/Near.h"
#include "ui/CanvasTest.h"
#include "ui/framework/LocalizedText.h"
#include "ui/framework/Menu.h"
#include "ui/framework/NavigationButton.h"
#include "ui/framework/ResolutionManager.h"

namespace orvex {
namespace {

using namespace engine;
using support::Near;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Writes down what it is told instead of acting on it. Buttons and the way back share one list, so
// a test can check their order and that nothing came twice.
struct ListeningMenu : Menu {
    static void Describe(Class<ListeningMenu>& c) { c.Base<Menu>(); }

    void HandleButton(std::string_view name) override { heard.emplace_back(name); }
    void GoBack() override { heard.emplace_back("went back"); }

    std::vector<std::string> heard;
};
// Makes the type known by name, so that the YAML below can put it on an object.
ENGINE_CLASS(ListeningMenu);

class MenuTest : public support::CanvasTest {
protected:
    // Late sets the pace with its 0.5 seconds, against 0.1 for Back, while Tip is inactive and
    // must neither be waited for nor shown. The menu is returned already opening.
    ListeningMenu& LoadMenu() {
        Load(R"(
Canvas: {}
objects:
  Page:
    use: Interface/Screen
    with: {screen: CRAFT}
    ListeningMenu: {backButton: Back}
    objects:
      Late: {rect: {size: 10}, UIPopEffect: {menuDelay: 0.5}}
      Tip:  {active: false, UIPopEffect: {}}
      Play: {use: Interface/Button, under: Content, with: {text: chapter}}
      Back:
        use: Interface/IconButton
        rect: {anchor: topLeft, offset: [100, -100]}
        UISlideEffect: {menuDelay: 0.1}
)");
        auto& menu = On<ListeningMenu>("Page");
        menu.Init(nullptr);
        menu.Open();
        return menu;
    }

    static void Resize(Int2 size) {
        The<Screen>().size = size;
        ResolutionManager::CheckRatio();
    }
};

TEST_F(MenuTest, TakesClicksOnlyOnceItsLastEffectHasPlayed) {
    ListeningMenu& menu = LoadMenu();
    // Still short of Late's 0.5 seconds. Back has been sliding in since 0.1, but the whole menu
    // waits for its last effect.
    Wait(0.45f);
    EXPECT_FALSE(Find("Late").IsShown());
    Tap("Play");
    Tap("Back");
    EXPECT_THAT(menu.heard, IsEmpty());

    Wait(0.4f);
    Tap("Play");
    Tap("Back");
    EXPECT_THAT(menu.heard, ElementsAre("Play", "went back"));
    EXPECT_THAT(Find("Late").LocalScale(), Near(1, 1, 1));
    EXPECT_FALSE(Find("Tip").IsShown());
}

TEST_F(MenuTest, SkipsDisabledEffectsAndGoesBackOnceHoweverOftenItWasOpened) {
    ListeningMenu& menu = LoadMenu();
    // With Late out of the count the last delay is the 0.1 of Back, so 0.45 seconds are now
    // enough. The menu is opened twice by then, yet one tap must go back once.
    On<UIBaseEffect>("Late").Enable(false);
    menu.Open();
    Wait(0.45f);
    Tap("Back");
    EXPECT_THAT(menu.heard, ElementsAre("went back"));
    Wait(1);
    EXPECT_FALSE(Find("Late").IsShown());
}

TEST_F(MenuTest, StaysShutWhenClosedWhileOpening) {
    ListeningMenu& menu = LoadMenu();
    menu.Close();
    // Runs past the 0.5 seconds of the last effect, which must not switch the buttons on after
    // all.
    Wait(1);
    EXPECT_FALSE(Find("Page").IsShown());
    EXPECT_FALSE(menu.ButtonsEnabled());
}

// Clicks wait for the last effect to play. A menu is refused when it has none, and when its latest
// is a bare UIBaseEffect, here with delay 1 against the 0 of a UIPopEffect.
TEST_F(MenuTest, ThatCouldNeverTakeAClickIsAMistake) {
    for (const char* objects : {"{}", "{A: {UIBaseEffect: {menuDelay: 1}}, B: {UIPopEffect: {menuDelay: 0}}}"}) {
        EXPECT_THAT(MistakeIn(fmt::format("Menu: {{}}\nobjects: {}", objects)), HasSubstr("would never take a click"));
    }
}

TEST_F(MenuTest, ASlideKeepsToItsCornerWhenTheScreenChangesShape) {
    ListeningMenu& menu = LoadMenu();
    // The slide starts 50 to the left of the offset of 100. After the resize it must end 100 from
    // the left and 100 below the new top, at 1900 - 100 = 1800.
    EXPECT_THAT(On<Rectangle>("Back").AnchoredPosition(), Near(50, -100));
    Resize({2532, 1900});
    Step();
    menu.Open();
    Wait(1);
    EXPECT_THAT(Find("Back").Position(), support::IsWithin(0.01f, Vec3(100, 1800, 0)));
}

TEST_F(MenuTest, AButtonShrinksOnlyWhileItCanBeClickedAndDimsWhenDisabled) {
    ListeningMenu& menu = LoadMenu();
    const auto scaleWhenPressed = [&] {
        Feed(Touch::Press, Find("Play").Position());
        Wait(0.1f);
        const float scale = Find("Play/Face").LocalScale().x;
        Feed(Touch::Release, Find("Play").Position());
        Wait(1);
        return scale;
    };
    // The first press comes before the 0.5 seconds of the last effect and leaves the face at 1;
    // the wait inside the helper lets the menu finish, so the second shrinks it. Only that second
    // press is heard as a click.
    Wait(0.2f);
    EXPECT_EQ(scaleWhenPressed(), 1);
    EXPECT_EQ(scaleWhenPressed(), 0.95f);
    EXPECT_EQ(Find("Play/Face").LocalScale().x, 1);

    On<CustomButton>("Play").Enable(false);
    EXPECT_EQ(scaleWhenPressed(), 1);
    EXPECT_THAT(menu.heard, ElementsAre("Play"));
    EXPECT_LT(On<Image>("Play/Face").color.a, 1);
    On<CustomButton>("Play").Enable(true, true);
    EXPECT_EQ(On<Image>("Play/Face").color, Color());
}

TEST_F(MenuTest, AButtonThatIsLockedUnderTheFingerSpringsBack) {
    ListeningMenu& menu = LoadMenu();
    Wait(1);
    Feed(Touch::Press, Find("Play").Position());
    // The lock comes between press and release, so the face has to recover although the button no
    // longer takes clicks.
    menu.EnableButtons(false);
    Feed(Touch::Release, Find("Play").Position());
    Wait(0.2f);
    EXPECT_EQ(Find("Play/Face").LocalScale().x, 1);
}

TEST_F(MenuTest, AFocusedButtonPulsesUntilItIsHidden) {
    ListeningMenu& menu = LoadMenu();
    Wait(1);
    On<CustomButton>("Back").Focus();
    Wait(0.77f);
    EXPECT_NEAR(Find("Back/Face").LocalScale().x, 1.2f, 0.03f);
    menu.Close();
    Wait(0.25f);
    EXPECT_EQ(Find("Back/Face").LocalScale().x, 1);
    EXPECT_FALSE(On<CustomButton>("Back").IsFocused());
}

TEST_F(MenuTest, ANavigationButtonWidensWhenSelectedUnlessItIsDisabled) {
    Load(R"(
rect: {size: 200}
NavigationButton: {}
StandardNavigationVisual: {title: Title, titleRect: Title, icon: Plain, background: Plain, selectedIcon: Lit,
                           backgroundSelected: Lit, iconGroup: self, exclamationTransform: Mark}
objects:
  Title: {use: Interface/Text, rect: {size: 100}}
  Plain: {Image: {}}
  Lit: {Image: {}}
  Mark: {rect: {size: 10}}
)");
    auto& button = On<NavigationButton>("Scene0");
    button.Init(nullptr);
    button.Select(true);
    // Caught halfway, with the plain icon half faded; by 0.3 seconds the width has gone from 200
    // to 279.72.
    Wait(0.1f);
    EXPECT_NEAR(On<Rectangle>("Lit").AnchoredPosition().x, 100, 0.1f);
    EXPECT_NEAR(On<Image>("Plain").color.a, 0.5f, 0.01f);
    Wait(0.2f);
    EXPECT_THAT(On<Rectangle>("Scene0").Size(), Near(279.72f, 200));

    button.Enable(false);
    button.Select(false);
    button.Select(true);
    Wait(0.3f);
    EXPECT_THAT(On<Rectangle>("Scene0").Size(), Near(200, 200));
}

// A text that is hidden during the change keeps its old words until it is shown. One set by
// SetText has no key to look up and keeps its words, in title case.
TEST_F(MenuTest, TextsFollowTheLanguageAndCatchUpWhenShown) {
    Load(R"(
objects:
  Keyed:   {use: Interface/Text, with: {text: chapter}}
  Away:    {use: Interface/Text, with: {text: chapter}}
  Literal: {use: Interface/Text, LocalizedText: {useTitleCase: true}}
)");
    On<LocalizedText>("Literal").SetText("two words");
    Find("Away").SetActive(false);
    Language::SetLanguage("Spanish");
    EXPECT_EQ(On<Text>("Keyed").text, "Capítulo");
    EXPECT_EQ(On<Text>("Literal").text, "Two Words");
    EXPECT_EQ(On<Text>("Away").text, "Chapter");
    Find("Away").SetActive(true);
    EXPECT_EQ(On<Text>("Away").text, "Capítulo");
}

TEST_F(MenuTest, ScreensAreSortedByShapeAndDragsByDensity) {
    using enum ResolutionManager::RatioType;
    // The classes do not follow width over height in one order: 1.8 and 1.4 are HD, while 1.6
    // between them is Tablet, as are 1.33 and the upright 0.45.
    const std::pair<Int2, ResolutionManager::RatioType> screens[] = {
        {{2400, 1080}, Wide}, {{1920, 1080}, HD},     {{1800, 1000}, HD},     {{1600, 1000}, Tablet},
        {{1400, 1000}, HD},   {{2048, 1536}, Tablet}, {{1080, 2400}, Tablet},
    };
    for (const auto& [size, ratio] : screens) {
        Resize(size);
        EXPECT_EQ(ResolutionManager::ScreenRatio(), ratio) << size.x << " x " << size.y;
    }
    The<Screen>().dotsPerInch = 420;
    ResolutionManager::Init();
    EXPECT_EQ(The<Screen>().dragThreshold, 32);
}

TEST_F(MenuTest, RatioSettingsAddUpAndCountOnceUnderASlide) {
    ResolutionManager::Init();
    // Both settings for Wide apply: the paddings bring the offset from (100, 0) to (110, 5), and
    // the scales 0 and .9 come to 0.9, where a product would be 0. Leaving Wide must restore the
    // plain offset and scale, with nothing left over from the slide.
    Load(R"(
active: false
rect: {size: 10, offset: [100, 0]}
UISlideEffect: {}
UIRatioScaler: {ratioSettings: [{ratio: Wide, padding: [10, 0], scale: 0}, {ratio: Wide, padding: [0, 5], scale: .9}]}
)");
    On<UIBaseEffect>("Scene0").Init();
    On<UIBaseEffect>("Scene0").Show();
    Wait(0.5f);
    EXPECT_THAT(On<Rectangle>("Scene0").AnchoredPosition(), Near(110, 5));
    EXPECT_EQ(Find("Scene0").LocalScale().x, 0.9f);
    Resize({1920, 1080});
    EXPECT_THAT(On<Rectangle>("Scene0").AnchoredPosition(), Near(100, 0));
    EXPECT_EQ(Find("Scene0").LocalScale().x, 1);
}

}  // namespace
}  // namespace orvex
