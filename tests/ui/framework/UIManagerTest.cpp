/*
 * Runs the whole interface from the Screens scene and checks which screens and windows are open as
 * it is sent from one to another, by calls, taps and the back key. UIManager moves between screens
 * and Windows keeps the windows over them; the fixture writes the changes of both into one list of
 * events, so their order can be checked across the two. Open gives the state at a moment as a line
 * of names. Show and Back wait a second for the effects to play, while direct calls show what
 * happens at once.
 */
#include <fmt/core.h>

#include "core/flow/Game.h"
#include "engine/base/Names.h"
#include "engine/canvas/Image.h"
#include "engine/particles/ParticleAttractor.h"
#include "engine/render/Png.h"
#include "support/LogCapture.h"
#include "ui/CanvasTest.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/Windows.h"
#include "ui/widgets/InfoBox.h"

namespace orvex {
namespace {

using namespace engine;
using enum UIMenuType;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class UIManagerTest : public support::CanvasTest, public Referent {
protected:
    // A point outside the frames of the windows, where a tap means closing the one on top if it
    // may be closed.
    static constexpr Vec2 besideTheWindow{100, 600};

    UIManagerTest() {
        // The scene has to be loaded before the instances are asked for. The listeners are added
        // after Init, so the list holds nothing from the start itself.
        The<Scenes>().LoadNow("Screens");
        ui = UIManager::Instance();
        windows = ui->windows;
        ui->Init();
        UIManager::OnMenuChange.Add(this, [this](UIMenuType current, UIMenuType old) {
            events.push_back(fmt::format("{} after {}", EnumName(current), EnumName(old)));
        });
        Windows::OnWindowOpened.Add(this, [this](WindowType type, bool opened) {
            events.push_back(fmt::format("{}{}", opened ? '+' : '-', EnumName(type)));
        });
    }

    /// The names of the open menus, in the order of drawing.
    static std::string Open() {
        std::string names;
        // Hidden menus are looked through as well; being open is what counts, not being shown.
        for (const Menu* menu : FindAll<Menu>(Hidden::Include)) {
            if (menu->IsOpen()) names += (names.empty() ? "" : " ") + menu->GetObject().name;
        }
        return names;
    }

    void Show(WindowType type, bool closePrevious = true) {
        windows->OpenWindow(type, 0, closePrevious);
        Wait(1);
    }
    void Back() {
        Feed(Touch::Back);
        Wait(1);
    }

    Ref<UIManager> ui;
    Ref<Windows> windows;
    std::vector<std::string> events;
};

TEST_F(UIManagerTest, SwitchesScreensBehindTheFadeAndIgnoresTheBackKeyMeanwhile) {
    ui->GotoMenu(MAIN_MENU, true);
    Show(WindowType::OPTIONS);
    events.clear();
    // Going to the screen that is already current does nothing, and so leaves the window open. The
    // real switch below is what closes it, before the change of screen is announced.
    ui->GotoMenu(MAIN_MENU, true);
    EXPECT_THAT(events, IsEmpty());

    ui->GotoMenu(LEVEL_SELECT, false);
    Feed(Touch::Back);
    // The current type changes at once, while the old screen stays open with its buttons off until
    // the fade covers it.
    EXPECT_EQ(ui->CurrentMenuType(), LEVEL_SELECT);
    EXPECT_EQ(Open(), "TopBar NavigationBar Hub");
    EXPECT_FALSE(On<Menu>("Hub").ButtonsEnabled());
    Wait(1.2f);
    EXPECT_EQ(Open(), "Map");
    EXPECT_THAT(events, ElementsAre("-OPTIONS", "LEVEL_SELECT after MAIN_MENU"));
    EXPECT_FALSE(Transition::Instance()->IsActive());
}

TEST_F(UIManagerTest, TheBackKeyLeadsWhereEachScreenSays) {
    const support::LogCapture missingScreens;
    // Each case is the screen come from, the screen the key is pressed on, and where it leads.
    // CHARACTER and PUZZLE go back to where they were entered from; LEVEL_SELECT, CRAFT and
    // SHOP_ROOM go to MAIN_MENU, wherever that was; LEVEL_COMPLETE and CINEMATIC stay.
    const std::array<UIMenuType, 3> cases[] = {
        {MAIN_MENU, LEVEL_SELECT, MAIN_MENU},    {LEVEL, LEVEL_SELECT, MAIN_MENU},  {LEVEL_SELECT, CRAFT, MAIN_MENU},
        {LEVEL_SELECT, CHARACTER, LEVEL_SELECT}, {ARCADE, SHOP_ROOM, MAIN_MENU},    {ARCADE, PUZZLE, ARCADE},
        {LEVEL, LEVEL_COMPLETE, LEVEL_COMPLETE}, {MAIN_MENU, CINEMATIC, CINEMATIC},
    };
    for (const auto& [from, on, expected] : cases) {
        ui->GotoMenu(from, true);
        ui->GotoMenu(on, true);
        Wait(0.5f);
        Back();
        Wait(0.2f);
        EXPECT_EQ(EnumName(ui->CurrentMenuType()), EnumName(expected)) << EnumName(on);
    }
    EXPECT_THAT(missingScreens.errors, IsEmpty());

    // The craft step of the tutorial holds the player on that screen. On the main menu the key
    // asks for confirmation instead.
    Game::Instance()->inGameTutorial = true;
    Game::Instance()->gameTutorialStep = Game::stepCraftTutorial;
    ui->GotoMenu(CRAFT, true);
    Back();
    EXPECT_EQ(Open(), "Craft");
    ui->GotoMenu(MAIN_MENU, true);
    Back();
    EXPECT_EQ(windows->CurrentWindowType(), WindowType::CONFIRM);
}

TEST_F(UIManagerTest, ALevelBringsItsOwnScreenToWhichItsPuzzleReturnsAtOnce) {
    Load("objects: {Hud: {use: Interface/Screen, with: {screen: LEVEL}}}");
    Game::OnLevelStateEvent.Raise(Game::LevelState::Loaded, {});
    Wait(0.5f);
    EXPECT_TRUE(On<Menu>("Hud").ButtonsEnabled());

    // The puzzle is made known before the transition that enters it, which then opens the board
    // without a step in between.
    Puzzles::PuzzleCreated(Object::Create("Puzzle").Add<Puzzle>());
    Transition::OnTransition.Raise(Transition::TransitionState::TransitionOut, Transition::TransitionType::PuzzleEnter);
    EXPECT_EQ(Open(), "Board");
    ui->GotoMenu(LEVEL_SELECT, true);
    Back();
    EXPECT_EQ(Open(), "Board");
    Puzzles::PuzzleCompleted();
    EXPECT_EQ(Open(), "Hud");
    Back();
    EXPECT_EQ(Open(), "Options Hud");
}

TEST_F(UIManagerTest, WhatTheInterfaceLacksIsLoggedAndLeavesItSound) {
    const support::LogCapture log;
    Show(WindowType::OPTIONS);
    // The window asked for would have replaced OPTIONS, but since there is none, OPTIONS has to
    // stay current and still close normally.
    Show(WindowType::SETTINGS);
    EXPECT_THAT(log.warnings, Contains(HasSubstr("SETTINGS not added to windows dictionary")));
    EXPECT_EQ(windows->CurrentWindowType(), WindowType::OPTIONS);
    Back();
    EXPECT_EQ(Open(), "");

    ui->GotoMenu(ARCADE, false);
    Wait(1.2f);
    EXPECT_THAT(log.warnings, Contains(HasSubstr("no screen ARCADE")));
    Back();
    EXPECT_EQ(ui->CurrentMenuType(), MAIN_MENU);
}

TEST_F(UIManagerTest, TheLockStopsEveryMenuUntilTheFirstTimerEnds) {
    Show(WindowType::OPTIONS);
    // The first call's 1.5 seconds decide: Lock(false) does not cut them short, and the later
    // Lock(true) does not outlast them. The tap and the key after one second fail, and the tap
    // after another half succeeds.
    ui->Lock(true, true, 1.5f);
    ui->Lock(false);
    ui->Lock(true);
    TapAt(besideTheWindow);
    Back();
    EXPECT_EQ(Open(), "Options");
    Wait(0.5f);
    TapAt(besideTheWindow);
    EXPECT_EQ(Open(), "");
}

TEST_F(UIManagerTest, AWindowThatReplacesAnotherLeadsBackToIt) {
    Show(WindowType::OPTIONS);
    Show(WindowType::HELP);
    // The new window opens before the old one closes. The dimmer is then at half its strength,
    // 0.65 / 2 = 0.325, and returns to 0.65 with OPTIONS.
    EXPECT_THAT(events, ElementsAre("+OPTIONS", "+HELP", "-OPTIONS"));
    EXPECT_FLOAT_EQ(On<Image>("Dimmer").color.a, 0.325f);
    Tap("Help/Frame");
    EXPECT_EQ(Open(), "Help");
    Tap("Windows/Close");
    EXPECT_EQ(Open(), "Options");
    Wait(1);
    EXPECT_FLOAT_EQ(On<Image>("Dimmer").color.a, 0.65f);
    Back();
    EXPECT_FALSE(Find("Dimmer").IsShown());
}

TEST_F(UIManagerTest, AWindowBeneathAnotherWaitsWithItsButtonsOff) {
    windows->OpenWindow(WindowType::REWARD);
    // With false the window before stays open beneath, but must take no clicks until it is on top
    // again.
    Show(WindowType::OPTIONS, false);
    EXPECT_EQ(Open(), "Reward Options");
    EXPECT_FALSE(On<Menu>("Reward").ButtonsEnabled());
    Back();
    EXPECT_TRUE(On<Menu>("Reward").ButtonsEnabled());
    windows->CloseWindow(false);
    EXPECT_EQ(Open(), "");
}

TEST_F(UIManagerTest, NoWindowIsStrandedBeneathTheOthers) {
    for (const bool byGoingBack : {true, false}) {
        // Three windows are open at once, yet two steps back must clear them all, as must one
        // CloseWindow(true). The event shows that OPTIONS, the lowest, was properly closed.
        for (const auto type : {WindowType::OPTIONS, WindowType::HELP, WindowType::REWARD}) Show(type, false);
        events.clear();
        if (byGoingBack) {
            Back();
            Back();
        } else {
            windows->CloseWindow(true);
        }
        EXPECT_EQ(Open(), "");
        EXPECT_THAT(events, Contains("-OPTIONS"));
    }
}

TEST_F(UIManagerTest, TheWayOutFollowsEachWindowWhileTheDimmerStaysOn) {
    ui->GotoMenu(SHOP_ROOM, true);
    Wait(1);
    // The close button and the back key have to agree, so both are asked.
    const auto isClosable = [&] { return Find("Windows/Close").IsShown() && windows->CanBack(); };
    EXPECT_FALSE(isClosable());
    EXPECT_THAT(CastPointer(besideTheWindow), IsEmpty());

    // REWARD can be left though SHOP beneath it cannot: a tap beside it uncovers SHOP, and the way
    // out goes away again.
    Show(WindowType::REWARD, false);
    EXPECT_TRUE(isClosable());
    TapAt(besideTheWindow);
    EXPECT_EQ(windows->CurrentWindowType(), WindowType::SHOP);
    EXPECT_FALSE(isClosable());

    Show(WindowType::TRACKING);
    Back();
    EXPECT_EQ(windows->CurrentWindowType(), WindowType::TRACKING);
    EXPECT_FALSE(Find("Windows/Close").IsShown());
}

TEST_F(UIManagerTest, TheTopBarGivesWayToSomeWindowsAndLeavesAfterAGlimpse) {
    ui->GotoMenu(CRAFT, true);
    ui->ShowTopMenu();
    Show(WindowType::REWARD);
    // The bar's place in the list tells how it is drawn: before REWARD it is covered, after
    // OPTIONS it lies on top. There it is still open after one second and gone by 1.6.
    EXPECT_EQ(Open(), "TopBar Reward Craft");
    ui->ShowTopMenu();
    Show(WindowType::OPTIONS);
    EXPECT_EQ(Open(), "Options TopBar Craft");
    Wait(0.6f);
    EXPECT_EQ(Open(), "Options Craft");
}

// Closing REWARD would normally bring the bar back to the front, but MORE_GAMES covers it too, so
// it must stay before the window in the list.
TEST_F(UIManagerTest, AWindowThatGivesWayToAnotherThatCoversTheTopBarLeavesItCovered) {
    ui->GotoMenu(CRAFT, true);
    ui->ShowTopMenu();
    Show(WindowType::REWARD);
    Show(WindowType::MORE_GAMES);
    EXPECT_EQ(Open(), "TopBar MoreGames Craft");
}

TEST_F(UIManagerTest, AQuestionIsAnsweredOnce) {
    struct Asker : Referent, IConfirmationListener {
        void OnConfirm(int id) override { answers.push_back(id); }
        // Denials are kept as negative ids, so one list tells both answers apart: denying 7 gives
        // -7. The Confirm that follows finds the question already settled and adds nothing.
        void OnDeny(int id) override { answers.push_back(-id); }
        std::vector<int> answers;
    } asker;
    windows->OpenConfirmationWindow(&asker, 7, "Sure?");
    windows->Deny();
    windows->Confirm();
    EXPECT_THAT(asker.answers, ElementsAre(-7));
}

// Each notice leaves in its own way: TimeUp by itself, NoInternet by a tap, and the info box by a
// Hide that follows its Show at once, before it has come in.
TEST_F(UIManagerTest, NoticesComeAndGo) {
    ui->ShowTimeUp();
    ui->ShowNoInternet();
    ui->infoBox->Show("chapter", true);
    Wait(1);
    EXPECT_NEAR(Find("InfoBox").Position().y, 20, 0.01f);
    EXPECT_TRUE(Find("TimeUp").IsShown());
    Tap("NoInternet/Dismiss");
    ui->infoBox->Show("chapter", false);
    ui->infoBox->Hide();
    Wait(4.5f);
    for (const char* notice : {"TimeUp", "NoInternet", "InfoBox"}) EXPECT_FALSE(Find(notice).IsShown()) << notice;
}

TEST_F(UIManagerTest, CollectedCurrencyReachesItsCounterBeforeTheLockEnds) {
    Load("{Canvas: {}, objects: {Counter: {rect: {size: 10}, ParticleAttractor: {name: Tokens}}}}");
    int arrivals = 0;
    On<ParticleAttractor>("Scene0/Counter").OnArrival.Add(this, [&] { ++arrivals; });
    ui->ShowCurrencyCollect({200, 200, 0}, CurrencyType::ArcadeToken);
    // The lock ends between 0.95 and 1.05 seconds, and the counter must have received something
    // before that.
    Wait(0.95f);
    EXPECT_TRUE(ui->Locked());
    EXPECT_GT(arrivals, 0);
    Wait(0.1f);
    EXPECT_FALSE(ui->Locked());
}

TEST_F(UIManagerTest, OnlyTheLatestFragmentThumbnailIsAnnounced) {
    for (const int width : {1, 2}) {
        const std::string address = fmt::format("UI/Thumbnails/Fragments/test{}.png", width);
        // Creates the file, so that it has a path for SavePng to fill. The widths 1 and 2 tell the
        // two pictures apart.
        Write(address, "");
        SavePng(Bitmap(Int2(width, 1)), The<Assets>().Need(address).path);
    }
    std::vector<int> widths;
    UIManager::OnFragmentTextureLoaded.Add(
        this, [&](const Asset<Texture>& texture) { widths.push_back(texture ? texture->Size().x : 0); });
    ui->LoadFragmentTexture("test1");
    ui->LoadFragmentTexture("test2");
    Step(2);
    ui->LoadFragmentTexture("");
    ui->LoadFragmentTexture("test2");
    // Both first requests announce an empty picture, 0 and 0. Then only the later one arrives, as
    // 2; the empty name announces nothing, and asking for test2 again gives 2 with no step needed.
    EXPECT_THAT(widths, ElementsAre(0, 0, 2, 2));
}

// An amount gives a number and a name; without one the name itself is split after its first word.
// What does not fit the second line is dropped, as "dorada" is, and a single word leaves that line
// empty.
TEST_F(UIManagerTest, ARewardAlwaysHasTwoLines) {
    EXPECT_THAT(UIManager::GetRewardTexts({RewardType::Battery, 5}), ElementsAre("+5", "Batteries"));
    EXPECT_THAT(UIManager::GetRewardTexts({RewardType::ArcadeToken}), ElementsAre("Arcade", "token"));
    // A language is read afresh only once nothing holds it, so English comes back in between.
    for (const auto& [text, lines] : std::vector<std::pair<std::string, std::array<std::string, 2>>>{
             {"Ficha de arcade dorada", {"Ficha", "de arcade"}}, {"Ficha", {"Ficha", ""}}}) {
        Write("Language/Spanish.txt", "arcadeToken=" + text);
        Language::SetLanguage("Spanish");
        EXPECT_EQ(UIManager::GetRewardTexts({RewardType::ArcadeToken}), lines);
        Language::SetLanguage("English");
    }
}

// The second argument is an index into the list. One step back from 0 wraps round to 2; with false
// the entry 3 there is passed over too, which gives 1. Even -9 leads to a valid index, and a list
// with nothing to show gives -1.
TEST(Promotions, RotateBackwardsPastWhatCannotBeShown) {
    EXPECT_EQ(UIManager::NextPromo({2, 4, 3}, 0, true), 2);
    EXPECT_EQ(UIManager::NextPromo({2, 4, 3}, 0, false), 1);
    EXPECT_EQ(UIManager::NextPromo({2, 4, 3}, 2, true), 1);
    EXPECT_EQ(UIManager::NextPromo({2, 4, 3}, -9, true), 1);
    EXPECT_EQ(UIManager::NextPromo({2}, -1, true), -1);
}

}  // namespace
}  // namespace orvex
