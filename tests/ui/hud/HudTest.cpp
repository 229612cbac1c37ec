/*
 * Plays a small room in the running game and checks what its interface shows against what the save
 * holds. The fixture writes a story, two scenes and a thumbnail to the content folder before the
 * game starts; a test then calls Enter, which loads the room and notes the battery balance. From
 * there input goes in as taps or direct calls on the game, time moves by waits, and results are
 * read from objects found by path. The waits are part of the checks: many expectations hold only
 * inside a certain stretch of an animation.
 */
#include "core/flow/Game.h"
#include "core/flow/InGameCurrency.h"
#include "core/guidance/Hints.h"
#include "core/level/Level.h"
#include "core/pieces/BaseComponent.h"
#include "core/save/Model.h"
#include "core/save/Persistence.h"
#include "core/settings/Language.h"
#include "core/settings/RemoteConfig.h"
#include "engine/canvas/Image.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Png.h"
#include "engine/text/Text.h"
#include "progression/robot/CharacterBlueprint.h"
#include "support/game/RunningGameTest.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/Windows.h"
#include "ui/hud/Collector.h"
#include "ui/hud/LevelCharacter.h"
#include "ui/hud/LevelUI.h"
#include "ui/hud/MultiplierGame.h"

namespace orvex {
namespace {

using namespace engine;
using testing::ElementsAre;

// Level 56 is the room under test. Its fragmentId matches both the Shard piece in the room and the
// file name Shard.png, so the three have to be renamed together.
constexpr const char* story = R"(
class: SceneSettings
chapters: [{name: Only, levels: [{id: 60}, {id: 56, fragmentId: Shard, puzzleSettings: []}]}]
)";

// The expression in Cell places the three copies at heights -1, 0.2 and 1.4, so that a tap at one
// cell's centre misses its neighbours. Knob is what a hint can point at: the hint test switches it
// off to leave nothing to hint at.
constexpr const char* room = R"(
use: Rooms/Room
with: {id: 56}
RoomCheck: none
objects:
  Theme: {if: false}
  Portal: {if: false}
  Cell: {copies: 3, at: [0, 1.2 * $i - 1, 0], Battery: {}, BoxCollider: {}}
  Shard: {at: [0, 4, 0], Fragment: {textId: chapter}, shapes: [{box: .6}], BoxCollider: {}}
  Desk: {at: [-3, 0, -3], shapes: [{box: 1}]}
  DeskView: {use: Rooms/View, with: {of: Desk}}
  Knob: {under: Desk, view: DeskView, at: [0, 1, 0], Touchable: {}, BoxCollider: {}}
)";

/// In a small room of the running game.
class HudTest : public support::RunningGameTest {
protected:
    // Writes everything before the game starts, so a test that needs another story overwrites the
    // file ahead of its call to Enter. The screen gets the reference size because one test
    // compares a width in interface units.
    HudTest() {
        The<Screen>().size = Screen::referenceSize;
        Write("Settings/Story.yaml", story);
        Write("Scenes/Level60.yaml",
              "{use: Rooms/Room, with: {id: 60}, RoomCheck: none, objects: {Theme: {if: false}}}");
        Write("Scenes/Level56.yaml", room);
        const auto thumbnails = content.Path() / "UI/Thumbnails/Fragments";
        std::filesystem::create_directories(thumbnails);
        SavePng(Bitmap(Int2(4)), thumbnails / "Shard.png");
    }

    // The balance is noted after the level has loaded, so BatteriesEarned counts just what happens
    // in the room and turns negative when the player spends.
    void Enter() {
        Start();
        GoTo("Level56");
        Wait(3);
        hud = Game::Instance()->level->levelUi;
        startingBatteries = Model::GetCurrency(CurrencyType::Battery);
    }

    // Searches hidden objects too, so a component can be fetched before its window or bubble
    // opens. For the same reason a text that matches proves nothing about visibility; that takes
    // IsShown.
    template <class T>
    T& On(std::string_view path) const {
        return *Ref<T>(Find(path).GetInTree<T>(Hidden::Include));
    }
    std::string TextOf(std::string_view path) const { return On<Text>(path).PlainText(); }
    bool IsShown(std::string_view path) const { return Find(path).IsShown(); }
    int BatteriesEarned() const { return Model::GetCurrency(CurrencyType::Battery) - startingBatteries; }
    static WindowType CurrentWindow() { return Windows::Instance()->CurrentWindowType(); }

    // Press and release are fed apart with two frames after each, so the game meets them in
    // different frames. These four frames come on top of thenWait, even when that is 0.
    void TapAt(Vec2 pixel, float thenWait) {
        for (const auto type : {InputEvent::Type::Press, InputEvent::Type::Release}) {
            The<Input>().Feed({type, pixel});
            Step(2);
        }
        Wait(thenWait);
    }
    void Press(std::string_view button, float thenWait = 1) { TapAt(Find(button).Position(), thenWait); }
    // Pieces lie in the world, so their position goes through the main camera first; Press uses
    // the position of an interface object as the pixel itself.
    void Touch(std::string_view piece, float thenWait = 1) {
        TapAt(Camera::Main()->WorldToScreen(Find(piece).Position()), thenWait);
    }

    /// No ad ever loads here, so the more-games window stands in for it.
    void SitThroughAd() {
        Wait(3.5f);
        ASSERT_EQ(CurrentWindow(), WindowType::MORE_GAMES);
        Press("Choices/Done", 2);
    }

    // Ends the level by a direct call instead of solving the room, then waits long enough for the
    // results to have played out before anything on that screen is read.
    void CompleteLevel() {
        Game::Instance()->LevelComplete();
        AwaitUncovered();
        Wait(8);
    }

    Ref<LevelUI> hud;
    int startingBatteries = 0;
};

TEST_F(HudTest, ABatteryIsPaidAtOnceAndOnlyOnceAndTheBubbleTellsWhenItArrives) {
    Enter();
    Touch("Cell0", 0);
    // The second tap falls while the first battery is still on its way, and must not pay again.
    // After 0.3 seconds the balance has already risen, yet the bubble is still closed, as it waits
    // for the arrival.
    Touch("Cell0", 0.3f);
    EXPECT_EQ(BatteriesEarned(), 1);
    EXPECT_FALSE(IsShown("Cell0"));
    EXPECT_FALSE(IsShown("Overlay/Info"));

    Touch("Cell1", 1);
    EXPECT_EQ(Game::Instance()->level->GetCollectedBatteries(), 2);
    // Nothing is left under the collector once both batteries have arrived. Slots count from 0, so
    // two batteries fill Slot0 and Slot1 and leave Slot2 empty.
    EXPECT_THAT(hud->collector->GetObject().Children(), testing::IsEmpty());
    EXPECT_TRUE(IsShown("Slot1/Charge"));
    EXPECT_FALSE(IsShown("Slot2/Charge"));
    Wait(2.5f);
    EXPECT_TRUE(IsShown("Overlay/Info")) << "the second arrival starts its time afresh";
    Wait(0.5f);
    EXPECT_FALSE(IsShown("Overlay/Info"));
}

TEST_F(HudTest, TheBubbleShowsTheFragmentAsASilhouetteUntilItIsFound) {
    Enter();
    const Picture& icon = On<Picture>("Fragment/Thumbnail");
    Press("ShowInfo");
    EXPECT_EQ(TextOf("Fragment/Missing"), "Fragment\nstill hidden");
    EXPECT_NE(icon.texture, nullptr);
    // The silhouette is the real thumbnail tinted black: the texture is there from the start, and
    // finding the fragment merely raises the tint from 0 to 1.
    EXPECT_EQ(icon.color.r, 0);

    Touch("Shard");
    EXPECT_FALSE(IsShown("Shard"));
    EXPECT_FALSE(IsShown("Info/Batteries"));
    EXPECT_EQ(TextOf("Found/Name"), "Chapter");
    EXPECT_EQ(icon.color.r, 1);

    // The bubble that announced the find leaves out the batteries. It needs time to go before
    // ShowInfo can open the full one, which has them again.
    Wait(3);
    Press("ShowInfo");
    EXPECT_TRUE(IsShown("Info/Batteries"));
    EXPECT_EQ(On<Rectangle>("Overlay/Info").Size().x, 1240);
}

// The two interactions lie 1.5 seconds apart, 3 seconds in all and more than the timer's 2, so the
// button stays calm only if each one restarts the timer. One more second makes 2.5 since the last,
// and the advice appears. The next interaction takes it away at once, with no frame in between.
TEST_F(HudTest, HelpIsSuggestedOnlyAfterAWhileWithoutATouch) {
    Enter();
    RemoteConfig::Instance()->helpTimer = 2;
    for (int touch = 0; touch < 2; ++touch) {
        BaseComponent::OnComponentInteraction.Raise();
        Wait(1.5f);
    }
    EXPECT_FALSE(hud->helpButton->IsFocused());
    Wait(1);
    EXPECT_TRUE(hud->helpButton->IsFocused());
    EXPECT_TRUE(IsShown("Info/Advice"));

    BaseComponent::OnComponentInteraction.Raise();
    EXPECT_FALSE(hud->helpButton->IsFocused());
    EXPECT_FALSE(IsShown("Info/Advice"));
}

TEST_F(HudTest, TheRobotStepsUpToAPuzzleAndComesBackToItsCorner) {
    Enter();
    const Camera& camera = *UIManager::Instance()->uiCamera;
    const Object& face = *hud->character->robot->GetObject().FindChild("Feet/Hips/Neck");
    const Vec3 home = hud->character->robot->GetObject().Position();
    hud->ConnectToPuzzle();
    Wait(2.5f);
    // The robot is part of the interface, so its place is judged through the interface camera; 0.5
    // is the middle of the view's width.
    EXPECT_NEAR(camera.WorldToViewport(face.Position()).x, 0.5f, 0.01f);
    EXPECT_FALSE(IsShown("Overlay/Help"));

    hud->DisconnectFromPuzzle(true);
    Wait(3);
    EXPECT_NEAR(glm::distance(hud->character->robot->GetObject().Position(), home), 0, 0.01f);
    EXPECT_TRUE(IsShown("Overlay/Help"));
}

// Goes through the help window three times: with nothing to hint at, again to see that it now
// offers a plain OK without a price, and with the knob back. The charge of one battery must come
// in the last round alone.
TEST_F(HudTest, AHintIsChargedOnlyWhenItIsShown) {
    Enter();
    Press("Overlay/Help");
    Find("Desk/Knob").SetActive(false);
    Press("HelpAction");
    EXPECT_EQ(CurrentWindow(), WindowType::NONE);
    EXPECT_EQ(BatteriesEarned(), 0);
    EXPECT_FALSE(Game::Instance()->level->hintUsed);
    Press("Overlay/Help");
    EXPECT_EQ(TextOf("HelpAction"), "OK");
    EXPECT_FALSE(IsShown("Face/Price"));
    Press("HelpAction");

    Find("Desk/Knob").SetActive(true);
    Press("Overlay/Help");
    Press("HelpAction");
    EXPECT_EQ(BatteriesEarned(), -1);
    EXPECT_TRUE(IsShown("Overlay/Arrow"));
    EXPECT_FALSE(hud->helpButton->IsEnabled());
}

TEST_F(HudTest, APlayerWithoutBatteriesGetsSomeForAnAdAndTheCounterCountsThemUp) {
    Enter();
    // Takes away exactly what the player has, so the balance is 0 whatever amount the game starts
    // with.
    InGameCurrency::AddCurrency(CurrencyType::Battery, -startingBatteries, true, true);
    Press("Overlay/Help");
    Press("HelpAction");
    EXPECT_FALSE(Hints::hasActiveHint);
    // The shop takes the help's place; back in the help, an ad is the other way to more.
    Wait(1);
    EXPECT_EQ(Windows::Instance()->CurrentWindowType(), WindowType::SHOP);
    Windows::Instance()->CloseWindow(true);
    Wait(0.5f);
    Press("Overlay/Help");

    Press("AdForBatteries/WatchAd");
    Wait(3.5f);
    // SitThroughAd would wait 2 seconds after Done and miss the moment when the counter still
    // reads 0, so its steps are written out here with a shorter wait.
    Press("Choices/Done", 0.2f);
    EXPECT_EQ(TextOf("HelpWindow/Counter"), "0") << "they are still in flight";
    Wait(2);
    EXPECT_EQ(TextOf("HelpWindow/Counter"), "10");
    // The counter must have returned to its normal scale once the count is over.
    EXPECT_EQ(Find("HelpWindow/Counter").LocalScale().x, 1);
    Press("HelpAction");
    EXPECT_TRUE(Hints::hasActiveHint);
}

// Near 2147483600 neighbouring floats lie 128 apart, so a count kept in a float could not end on
// 2147483610. The second round starts at 2147483640, where ten more would pass the largest int;
// both the counter and the save have to stop at 2147483647.
TEST_F(HudTest, TheCounterCountsUpToBalancesBeyondAFloatsReachAndStopsWhereTheSaveDoes) {
    Enter();
    Press("Overlay/Help");
    for (const auto& [start, end] : {std::pair{2'147'483'600, "2147483610"}, {2'147'483'640, "2147483647"}}) {
        // Adds the difference to the present balance, so the second round works from what the
        // first one left: 2147483640 - 2147483610 = 30.
        InGameCurrency::AddCurrency(CurrencyType::Battery, start - Model::GetCurrency(CurrencyType::Battery), true,
                                    true);
        EXPECT_EQ(TextOf("HelpWindow/Counter"), std::to_string(start));
        Press("AdForBatteries/WatchAd");
        Wait(3.5f);
        Press("Choices/Done", 0.2f);
        Wait(2);
        EXPECT_EQ(TextOf("HelpWindow/Counter"), end);
        EXPECT_EQ(std::to_string(Model::GetCurrency(CurrencyType::Battery)), end);
    }
}

TEST_F(HudTest, WhereHelpCostsAnAdItIsGivenFreeAndTheWindowCloses) {
    Enter();
    // Set before the help window opens, which then offers the ad in place of the button with the
    // price.
    RemoteConfig::Instance()->doHintsCostAds = true;
    Press("Overlay/Help");
    EXPECT_FALSE(IsShown("HelpAction"));
    Press("AdForHelp/WatchAd");
    SitThroughAd();
    EXPECT_TRUE(Hints::hasActiveHint);
    EXPECT_EQ(CurrentWindow(), WindowType::NONE);
    EXPECT_EQ(BatteriesEarned(), 0);
}

TEST_F(HudTest, TheMultiplierUnderThePointerIsPaidOnceForAnAdThatWasSeen) {
    Enter();
    Touch("Cell0");
    Touch("Cell1");
    Touch("Shard");
    CompleteLevel();
    EXPECT_EQ(TextOf("Line0"), "2/3 Batteries");
    EXPECT_EQ(TextOf("Collectable/Bottom"), "found!");
    EXPECT_TRUE(IsShown("Star1"));
    EXPECT_FALSE(IsShown("Star2"));

    // The right-hand end itself still belongs to the last sector.
    MultiplierGame& bar = On<MultiplierGame>("Multiplier/Bar");
    const float width = On<Rectangle>("Multiplier/Bar").Size().x;
    const Rectangle& pointer = On<Rectangle>("Bar/Pointer");
    // Steps single frames until the pointer is within 0.01 of the bar's end, and gives up after
    // 300 so that a pointer that never arrives cannot hang the test.
    for (int frame = 0; frame < 300 && pointer.AnchoredPosition().x < width - 0.01f; ++frame) Step();
    bar.StopGame();
    EXPECT_EQ(bar.result, 5);
    bar.StartGame();
    // The wait decides where the pointer stops, here in the sector worth 3. A change to the bar's
    // speed or sectors calls for a new value.
    Wait(0.9f);
    Press("Multiplier/Game");
    EXPECT_EQ(bar.result, 3);

    // Without a connection there is no ad and no pay, so the total stays at the 2 batteries from
    // the room. With the ad seen it becomes 2 * 3 = 6, which means that 4 are added. A further
    // press opens no window.
    services.fakeOnline.connected = false;
    Press("Multiplier/Game");
    EXPECT_EQ(BatteriesEarned(), 2);
    services.fakeOnline.connected = true;
    Press("Multiplier/Game");
    SitThroughAd();
    EXPECT_EQ(BatteriesEarned(), 6);
    Press("Multiplier/Game");
    EXPECT_EQ(CurrentWindow(), WindowType::NONE);
}

TEST_F(HudTest, WithoutBatteriesThereIsNothingToMultiplyButTheScreenWorks) {
    Enter();
    CompleteLevel();
    EXPECT_FALSE(IsShown("Multiplier/Game"));
    EXPECT_FALSE(On<MultiplierGame>("Multiplier/Bar").gameActive);
    EXPECT_EQ(TextOf("Collectable/Bottom"), "still hidden");
    Press("Content/Replay");
    AwaitUncovered();
    EXPECT_EQ(UIManager::Instance()->CurrentMenuType(), UIMenuType::LEVEL);
}

TEST_F(HudTest, ARoomThatHoldsNoFragmentShowsNoFragmentPanel) {
    // Only the fragmentId is gone from the story; the room file still has its Shard piece. The
    // panel therefore goes by the level's settings.
    Write("Settings/Story.yaml", "{class: SceneSettings, chapters: [{name: Only, levels: [{id: 60}, {id: 56}]}]}");
    Enter();
    CompleteLevel();
    EXPECT_TRUE(IsShown("Line0"));
    EXPECT_FALSE(IsShown("Collectable/Bottom"));
}

TEST_F(HudTest, SavedSettingsThatAreNoOptionBecomeTheNearestAndChangesAreSavedOnClosing) {
    // Writes a save and closes it before the game starts, so that the start meets these values as
    // an earlier session's.
    Model::Init("English", {});
    Model::SetData(Model::MUSIC, 0.7f, false);
    Model::SetData(Model::LANGUAGE, "Klingon", true);
    Model::Close();
    Enter();
    Press("Overlay/Options");
    Press("Body/Settings");
    EXPECT_EQ(TextOf("Body/Music"), "Music: 75%");
    EXPECT_EQ(TextOf("Body/Language"), "Language: English");

    Press("Body/Music");
    Press("Body/Music");
    Press("Body/Language");
    EXPECT_EQ(TextOf("Body/Music"), "Música: 0%");
    // Reads the file anew on each call. The model would show the new volume at once and could not
    // tell whether it had been saved.
    const auto savedMusic = [] {
        SaveTable file = Persistence::Load().value();
        file.Claim("music", 0.f);
        return std::get<float>(*file.Find("music"));
    };
    EXPECT_NE(savedMusic(), 0);
    Press("Windows/Close");
    EXPECT_EQ(savedMusic(), 0);
    EXPECT_EQ(CurrentWindow(), WindowType::OPTIONS);
}

// The ad adds the same 30 once more, so the window and the balance both end at 60, and the button
// for the ad is gone.
TEST_F(HudTest, ARewardCanBeDoubledOnceOutsideTheTutorial) {
    Enter();
    Game::Instance()->inGameTutorial = false;
    Game::Instance()->ClaimReward({RewardType::Battery, 30}, true, true, false);
    Wait(1);
    EXPECT_EQ(TextOf("Main/Amount"), "+30 Batteries");
    Press("Choices/Watch");
    SitThroughAd();
    EXPECT_EQ(TextOf("Main/Amount"), "+60 Batteries");
    EXPECT_EQ(BatteriesEarned(), 60);
    EXPECT_FALSE(IsShown("Choices/Watch"));
    Press("Choices/Ok");
    EXPECT_EQ(CurrentWindow(), WindowType::NONE);
}

TEST_F(HudTest, AQuestionIsAnsweredOnceAndItsWindowCloses) {
    // A denial is kept as the negative id, so one list shows which answers came, in what order and
    // how often.
    struct Asker : Component, IConfirmationListener {
        void OnConfirm(int id) override { answers.push_back(id); }
        void OnDeny(int id) override { answers.push_back(-id); }
        std::vector<int> answers;
    };
    Enter();
    Asker& asker = Object::Create("Asker").Add<Asker>();
    for (const char* button : {"Body/Yes", "Body/No"}) {
        Windows::Instance()->OpenConfirmationWindow(&asker, 7, "Really?");
        Wait(1);
        EXPECT_EQ(TextOf("Body/Prompt"), "Really?");
        Press(button);
        EXPECT_EQ(CurrentWindow(), WindowType::NONE);
    }
    EXPECT_THAT(asker.answers, ElementsAre(7, -7));
}

}  // namespace
}  // namespace orvex
