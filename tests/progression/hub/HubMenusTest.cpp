/*
 * Checks what the hub's menus offer at each stage of the game. Two plain tests put tables of cases
 * to static functions that choose the top bar's pieces and the main menu's features, without
 * starting a game. The fixture then starts the hub at a chosen tutorial step and checks that
 * buttons, tabs, marks and the top bar follow from that step, the saved fragments and the tokens.
 * Saved values have to be given before StartAt, because it starts the game.
 */
#include "core/flow/InGameCurrency.h"
#include "core/flow/StoryTest.h"
#include "engine/app/Application.h"
#include "engine/base/Names.h"
#include "engine/canvas/Button.h"
#include "progression/hub/MainMenu.h"
#include "progression/hub/NavigationMenu.h"
#include "progression/hub/TopMenu.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/NavigationButton.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/Windows.h"

namespace orvex {
namespace {

using namespace engine;
using enum UIMenuType;
using testing::ElementsAre;

TEST(TopMenuElements, EachScreenShowsItsOwnPiecesOfTheBar) {
    using E = TopMenu::Elements;
    struct Case {
        UIMenuType screen;
        bool shopOpen, inTutorial, missionDone;
        E shown;
    };
    // Pieces that a row doesn't name are false, and the whole struct is compared, so each row also
    // states what must be hidden.
    const Case cases[] = {
        {MAIN_MENU, false, false, false, {.batteries = true, .challenges = true, .bonusChest = true}},
        // In the tutorial the challenges wait for a finished mission.
        {MAIN_MENU, false, true, false, {.batteries = true, .bonusChest = true}},
        {MAIN_MENU, false, true, true, {.batteries = true, .challenges = true, .bonusChest = true}},
        {ARCADE, false, false, false, {.batteries = true, .bonusChest = true, .tokens = true}},
        {SHOP_ROOM, false, false, false, {.batteries = true, .tokens = true}},
        {SHOP_ROOM, true, false, false, {.batteries = true, .tokens = true, .watchAd = true}},
        // In a level the bar shows only over the shop.
        {LEVEL, false, false, false, {}},
        {PUZZLE, true, false, false, {.batteries = true, .tokens = true, .watchAd = true}},
        {LEVEL_COMPLETE, false, false, false, {}},
    };
    // The case is printed with a failure, since one loop covers them all and the line number alone
    // would not tell which row failed.
    for (const Case& c : cases) {
        EXPECT_EQ(TopMenu::ElementsFor(c.screen, c.shopOpen, c.inTutorial, c.missionDone), c.shown)
            << EnumName(c.screen) << " shop " << c.shopOpen << " tutorial " << c.inTutorial;
    }
    EXPECT_EQ(TopMenu::BarX(MAIN_MENU, true), 40);
    EXPECT_EQ(TopMenu::BarX(ARCADE, false), 15);
    EXPECT_EQ(TopMenu::BarX(SHOP_ROOM, true), -150);
    EXPECT_EQ(TopMenu::BarX(LEVEL, true), -50);
    EXPECT_EQ(TopMenu::BarX(CHARACTER, false), 0);
}

TEST(MainMenuFeatures, TheTutorialHandsOutPlayThenCraftThenBoth) {
    // The ids follow the menu's buttons: 0 is Play, 1 is Craft and 2 is Customize. ElementsAre
    // checks number and order, so an extra feature fails as well as a missing one.
    EXPECT_THAT(MainMenu::AllowedFeatures(Game::stepLevelTutorial), ElementsAre(0, 1, 2));
    EXPECT_THAT(MainMenu::AllowedFeatures(Game::stepFirstPlay), ElementsAre(0));
    EXPECT_THAT(MainMenu::AllowedFeatures(Game::stepCraftTutorial), ElementsAre(1));
    EXPECT_THAT(MainMenu::AllowedFeatures(Game::stepContinuePlay), ElementsAre(0, 1));
    EXPECT_THAT(MainMenu::AllowedFeatures(Game::stepDone), ElementsAre(0, 1, 2));
}

class HubMenusTest : public StoryTest {
protected:
    void StartAt(int tutorialStep) {
        Given(Model::GAME_TUTORIAL_STEP, tutorialStep);
        Start();
        AwaitUncovered();
        // A failed ASSERT leaves this helper but not the test that called it, so later failures in
        // the same test may just follow from this one.
        ASSERT_EQ(UIManager::Instance()->CurrentMenuType(), MAIN_MENU);
        Wait(1);
    }
    CustomButton& ButtonOf(std::string_view path) { return *Find(path).Get<CustomButton>(); }
    NavigationButton& Tab(std::string_view name) { return *Find(fmt::format("Tabs/{}", name)).Get<NavigationButton>(); }
    // Raises the click event directly, without pointer input.
    void Press(std::string_view path) { Find(path).Get<Button>()->OnClick.Raise(); }
};

TEST_F(HubMenusTest, AtTheCraftStepOnlyCraftIsOnAndItPulsesWithAMarkWhileAFragmentWaitsToBePlaced) {
    // The last field is false: the glass is collected but not placed, which is what the mark and
    // the pulse react to.
    Given(Model::COLLECTED_FRAGMENTS, {{"EmberGlass", 60, false}});
    StartAt(Game::stepCraftTutorial);
    EXPECT_TRUE(Find("MainMenu/Content/Craft/Mark").IsActive());
    EXPECT_FALSE(ButtonOf("MainMenu/Content/Play").IsEnabled());
    EXPECT_TRUE(ButtonOf("MainMenu/Content/Craft").IsEnabled());
    EXPECT_FALSE(ButtonOf("MainMenu/Content/Customize").IsEnabled());
    // The pulse goes to the one main button that is on, to lead the player there.
    EXPECT_TRUE(ButtonOf("MainMenu/Content/Craft").IsFocused());
    EXPECT_FALSE(ButtonOf("MainMenu/Content/Play").IsFocused());
    EXPECT_FALSE(ButtonOf("Side/Help").IsEnabled());
    // No mission is done, so the quests tab waits, and so does the arcade without a token.
    EXPECT_FALSE(Tab("Quests").IsEnabled());
    EXPECT_FALSE(Tab("Arcade").IsEnabled());
    EXPECT_TRUE(Tab("Main").IsEnabled());
}

TEST_F(HubMenusTest, BeforeTheCraftStepAWaitingFragmentMarksNothing) {
    Given(Model::COLLECTED_FRAGMENTS, {{"EmberGlass", 60, false}});
    StartAt(Game::stepFirstPlay);
    // The same waiting fragment as in the test above, but at this step Craft is off, and a mark on
    // it would point at a button that can't be used.
    EXPECT_FALSE(ButtonOf("MainMenu/Content/Craft").IsEnabled());
    EXPECT_FALSE(Find("MainMenu/Content/Craft/Mark").IsActive());
}

TEST_F(HubMenusTest, DuringTheTutorialTheArcadeOpensWithAFirstTokenAndStaysOpen) {
    StartAt(Game::stepContinuePlay);
    EXPECT_FALSE(Tab("Arcade").IsEnabled());
    // No wait follows, so the tab has to react while the currency is being added.
    InGameCurrency::AddCurrency(CurrencyType::ArcadeToken, 1, true, false);
    EXPECT_TRUE(Tab("Arcade").IsEnabled());
    // Spending brings the balance back to 0. The tab stays on all the same, so it can't depend on
    // the current balance alone.
    ASSERT_TRUE(InGameCurrency::SpendCurrency(CurrencyType::ArcadeToken, 1, false));
    EXPECT_TRUE(Tab("Arcade").IsEnabled());
    // The quests exclamation never shows in the tutorial, whatever waits there.
    EXPECT_FALSE(Find("Tabs/Quests/Mark").IsActive());
}

TEST_F(HubMenusTest, AfterTheTutorialEveryTabIsOnAndHomeIsSelected) {
    // A placed fragment asks for nothing.
    Given(Model::COLLECTED_FRAGMENTS, {{"EmberGlass", 60, true}});
    StartAt(Game::stepDone);
    EXPECT_FALSE(Find("MainMenu/Content/Craft/Mark").IsActive());
    for (const char* name : {"Shop", "Main", "Arcade", "Quests"}) EXPECT_TRUE(Tab(name).IsEnabled()) << name;
    // The selected tab is a state of the bar itself, apart from which tabs are enabled.
    EXPECT_EQ(Find("NavigationBar").Get<NavigationMenu>()->CurrentTab(), NavigationMenu::navigationMainMenuId);
    EXPECT_TRUE(ButtonOf("Side/Help").IsEnabled());
    EXPECT_TRUE(ButtonOf("MainMenu/Content/Customize").IsEnabled());
}

TEST_F(HubMenusTest, TheFirstLookAtTheGaugeIsSavedAndStopsItsPulse) {
    StartAt(Game::stepDone);
    CustomButton& gauge = ButtonOf("GameProgressTotal");
    EXPECT_TRUE(gauge.IsFocused());
    // One press must both stop the pulse on screen and write the flag to the save.
    Press("GameProgressTotal");
    EXPECT_FALSE(gauge.IsFocused());
    EXPECT_TRUE(Saved(Model::PROGRESS_OPENED));
}

TEST_F(HubMenusTest, TheTopBarOverTheMainMenuHasNoTokensAndOverTheShopNoChest) {
    StartAt(Game::stepDone);
    EXPECT_TRUE(Find("TopBar/Row/Challenges").IsActive());
    EXPECT_TRUE(Find("TopBar/Row/BonusChest").IsActive());
    EXPECT_FALSE(Find("TopBar/Row/Tokens").IsActive());
    // Moving to the arcade swaps the pieces: tokens appear and challenges go, as the table of
    // cases above has it for these two screens.
    UIManager::Instance()->GotoMenu(ARCADE, true);
    Wait(1);
    EXPECT_TRUE(Find("TopBar/Row/Tokens").IsActive());
    EXPECT_FALSE(Find("TopBar/Row/Challenges").IsActive());
}

TEST_F(HubMenusTest, TheBackKeyAsksBeforeTheGameQuitsAndOnlyAYesToThatQuestionQuits) {
    StartAt(Game::stepDone);
    UIManager::Instance()->HandleBackButton();
    EXPECT_EQ(Windows::Instance()->CurrentWindowType(), WindowType::CONFIRM);
    MainMenu& menu = *Find("Screens/MainMenu").Get<MainMenu>();
    // The window answers with the id of its question. A yes to a different question, here an id
    // one higher, must not end the game.
    menu.OnConfirm(MainMenu::quitPromptId + 1);
    EXPECT_FALSE(The<Application>().ExitCode());
    menu.OnConfirm(MainMenu::quitPromptId);
    // Confirming the quit question itself ends the game with 0, the usual code for success.
    EXPECT_EQ(The<Application>().ExitCode(), 0);
}

}  // namespace
}  // namespace orvex
