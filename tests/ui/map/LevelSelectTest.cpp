/*
 * Opens the chapter map in the running game and checks which card it offers, what it unlocks and
 * saves, and when it starts a level by itself. The fixture fills the content folder with a
 * complete story; a test may change those files, the saved progress or the remote settings, and
 * must do so before the game starts. What the game would tell the map after a level is set on it
 * through flags before it opens. Much of the map's work then unfolds over time, so the results
 * depend on how long a test waits.
 */
#include <filesystem>

#include "core/flow/StoryTest.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Rectangle.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Png.h"
#include "engine/render/Texture.h"
#include "support/LogCapture.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/Windows.h"
#include "ui/map/ChapterUI.h"
#include "ui/map/LevelCard.h"
#include "ui/map/LevelSelect.h"

namespace orvex {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

/// The game with the seven chapters of tests/Assets/ChapterMap, every level in its place and twelve alternative
/// levels; only level 60 has a room.
class LevelSelectTest : public StoryTest {
protected:
    // Copies the settings file by file under the same relative paths, then writes Level60 over
    // whatever the copy brought. The order matters: the other way round, the copied file would
    // win. With a scene for level 60 alone, a test that plays another level has to write its scene
    // first.
    LevelSelectTest() {
        const std::filesystem::path story = support::TestsPath("Assets/ChapterMap/Settings");
        for (const auto& file : std::filesystem::recursive_directory_iterator(story)) {
            if (!file.is_regular_file()) continue;
            const std::string relative = std::filesystem::relative(file.path(), story).string();
            Write("Settings/" + relative, platform::DiskFolder(story).Read(relative));
        }
        Write("Settings/Levels/Level60.yaml", "{class: LevelSceneSetting, id: 60}");
        Write("Scenes/Level60.yaml", "{Level: {id: 60}, objects: {Rig: {use: Rooms/Rig}}}");
    }

    LevelSelect& Map() { return *UIManager::Instance()->GetMenu(UIMenuType::LEVEL_SELECT).As<LevelSelect>(); }

    // The half second after the cover has gone lets the map settle but is shorter than the pause
    // before a newly unlocked level is picked. Tests that look for that pick have to wait longer
    // themselves.
    void OpenMap() {
        UIManager::Instance()->GotoMenu(UIMenuType::LEVEL_SELECT, false);
        AwaitUncovered();
        Wait(0.5f);
    }
    void LeaveMap() {
        UIManager::Instance()->GotoMenu(UIMenuType::MAIN_MENU, false);
        AwaitUncovered();
    }
    // Raises the click on the button directly. No pointer is involved and no time passes, so an
    // effect can be checked in the same frame.
    void Press(std::string_view name) { Find("Content/" + std::string(name)).Get<Button>()->OnClick.Raise(); }
    // Gives -1 while no card is selected, so a comparison with a level id fails cleanly instead of
    // following a null pointer.
    int Selected() { return Map().SelectedLevel() ? Map().SelectedLevel()->setting->id : -1; }
    // Goes from the level's id to the card's index and from there to the card, since cards are
    // kept by position and not by id.
    LevelCard& Card(int id) { return *Map().CardAt(Map().Cards().IndexOf(id)); }
    static WindowType CurrentWindow() { return Windows::Instance()->CurrentWindowType(); }
};

TEST_F(LevelSelectTest, ThePagesLieSideBySideAndTurnRoundFromTheLastToTheFirst) {
    StartInHub();
    OpenMap();
    // The 60 levels of the story and the 12 alternative ones share one list.
    EXPECT_EQ(Map().Cards().cards.size(), 60u + 12);
    EXPECT_EQ(Map().Cards().ChapterCount(), 7);
    // Starting below every number lets the first page pass the same comparison as the rest.
    float previous = -infinity;
    for (int page = 0; page < 7; ++page) {
        const float x = Find(fmt::format("Strip/Page{}", page)).LocalPosition().x;
        EXPECT_GT(x, previous) << page;
        previous = x;
    }
    EXPECT_EQ(Map().CurrentChapter(), 0);
    EXPECT_EQ(Selected(), 60);

    // The map opens on page 0, so one step back has to land on page 6, the last of seven, and one
    // step forward on page 0 again.
    Press("PreviousChapter");
    EXPECT_EQ(Map().CurrentChapter(), 6);
    Press("NextChapter");
    EXPECT_EQ(Map().CurrentChapter(), 0);
    Press("NextChapter");
    EXPECT_EQ(Map().CurrentChapter(), 1);
    // A chapter that is not open yet offers its first level, locked.
    EXPECT_EQ(Selected(), 18);
    EXPECT_FALSE(Map().SelectedLevel()->isUnlocked);
    EXPECT_FALSE(Find("ChapterMap/Content/Play").Get<CustomButton>()->IsEnabled());

    // The game's tutorial keeps the player on the page that it is about.
    TheGame().inGameTutorial = true;
    Press("NextChapter");
    Press("PreviousChapter");
    EXPECT_EQ(Map().CurrentChapter(), 1);
}

TEST_F(LevelSelectTest, AfterACompletionTheNextLevelAndTheAlternativeOneOpenAndTheNextIsPicked) {
    Given(Model::GAME_TUTORIAL_STEP, Game::stepDone);
    // Orders count from 0: level 60 is 0, 56 is 1 and 10 is 2, so the save says that level 10 was
    // the last one finished. Opening the map then adds the alternative level 102 and level 50, the
    // next in the story.
    Model::SetData(Model::UNLOCKED_LEVELS, {60, 56, 10}, false);
    Model::SetData(Model::LAST_LEVEL_ORDER_COMPLETE, 2, true);
    Start();
    AwaitUncovered();
    OpenMap();
    EXPECT_THAT(Saved(Model::UNLOCKED_LEVELS), ElementsAre(60, 56, 10, 102, 50));
    // The pick waits a moment, and the buttons until the unlock has been seen.
    EXPECT_FALSE(Map().ButtonsEnabled());
    // The unlock is saved by the time the map has opened, while the pick of level 50 comes later
    // and the buttons later still. The two waits tell these stages apart.
    Wait(2);
    EXPECT_EQ(Selected(), 50);
    EXPECT_TRUE(Card(102).isUnlocked);
    EXPECT_TRUE(Card(102).WaitsToBeBought());
    Wait(0.5f);
    EXPECT_TRUE(Map().ButtonsEnabled());

    // Back on the map with nothing new, nothing more is unlocked and the last unlocked level is offered.
    LeaveMap();
    OpenMap();
    EXPECT_THAT(Saved(Model::UNLOCKED_LEVELS), ElementsAre(60, 56, 10, 102, 50));
    EXPECT_EQ(Selected(), 50);
    EXPECT_TRUE(Map().ButtonsEnabled());
}

TEST_F(LevelSelectTest, AfterALevelTheMapCountsDownToTheNextOneUnlessThePlayerTakesOver) {
    StartInHub();
    // As the game does after a story level.
    Map().SetAutoPlay(true);
    Map().SetAutoSelect(true);
    OpenMap();
    EXPECT_TRUE(Find("Face/Track/Countdown").IsActive());
    // The delay is read from the settings instead of written as a number, so the test holds when
    // it changes; the extra 2 seconds leave time for the level to load.
    Wait(RemoteConfig::Instance()->autoPlayDelay + 2);
    EXPECT_THAT(OnStage(), ElementsAre("Level60"));

    LeaveMap();
    Map().SetAutoPlay(true);
    OpenMap();
    EXPECT_TRUE(Find("Face/Track/Countdown").IsActive());
    // A click on a card is enough to take over. The countdown is gone at once, and waiting out the
    // whole delay shows that it does not come back to start a level.
    Card(60).GetObject().Get<Button>()->OnClick.Raise();
    EXPECT_FALSE(Find("Face/Track/Countdown").IsActive());
    Wait(RemoteConfig::Instance()->autoPlayDelay + 2);
    EXPECT_THAT(OnStage(), testing::IsEmpty());
}

/// Where a rectangle of the interface lies, in world units.
Rect WorldArea(const Object& object) {
    // Two opposite corners are enough because the rectangles measured here are not turned; a
    // rotated one would need all four.
    const Rect area = object.Get<Rectangle>()->Area();
    return {Vec2(object.ToWorld(Vec3(area.min, 0))), Vec2(object.ToWorld(Vec3(area.max, 0)))};
}

TEST_F(LevelSelectTest, TheCountdownFillsThePlayButtonFromItsLeftEndAndLeavesItsCaptionWhereItIs) {
    StartInHub();
    Map().SetAutoPlay(true);
    Map().SetAutoSelect(true);
    OpenMap();
    const Rect face = WorldArea(Find("ChapterMap/Content/Play/Face"));
    const Rect caption = WorldArea(Find("ChapterMap/Content/Play/Face/Text"));
    const float seconds = RemoteConfig::Instance()->autoPlayDelay;
    // Takes the fill after about 40% and 90% of the delay. It should grow by half the button's
    // width between the two; asking for 30% leaves room for the time that opening the map took.
    Wait(seconds * 0.4f);
    const Rect early = WorldArea(Find("Face/Track/Countdown"));
    Wait(seconds * 0.5f);
    const Rect late = WorldArea(Find("Face/Track/Countdown"));
    for (const Rect& fill : {early, late}) {
        EXPECT_NEAR(fill.min.x, face.min.x, 1);
        EXPECT_LE(fill.max.x, face.max.x + 1);
    }
    EXPECT_GT(late.max.x - early.max.x, face.Size().x * 0.3f);
    // The caption must not move or stretch with the fill, so its area is compared exactly, without
    // a tolerance.
    EXPECT_EQ(WorldArea(Find("ChapterMap/Content/Play/Face/Text")), caption);
}

// Sets none of the map's flags by hand, unlike the tests around it: NextLevel itself has to ask
// for the countdown and the pick. Finishing level 60 also unlocks 56, which is selected after the
// usual pause.
TEST_F(LevelSelectTest, NextAfterAStoryLevelOpensTheMapOnTheLevelAfterItAndCountsDownToIt) {
    StartInHub();
    GoTo("Level60");
    TheGame().LevelComplete();
    AwaitUncovered();
    TheGame().NextLevel();
    AwaitUncovered();
    Wait(0.5f);
    EXPECT_EQ(UIManager::Instance()->CurrentMenuType(), UIMenuType::LEVEL_SELECT);
    EXPECT_THAT(Saved(Model::UNLOCKED_LEVELS), ElementsAre(60, 56));
    EXPECT_TRUE(Find("Face/Track/Countdown").IsActive());
    Wait(2);
    EXPECT_EQ(Selected(), 56);
}

TEST_F(LevelSelectTest, TheRewardWindowOpensOnTheVisitThatFollowsThePaymentAndNeverAgain) {
    StartInHub();
    // The flag is good for one visit. The first opening uses it up, so the second finds no window
    // although nobody cleared it.
    Map().SetOpenReward(true);
    OpenMap();
    EXPECT_EQ(CurrentWindow(), WindowType::REWARD);
    Windows::Instance()->CloseWindow(true);
    Step();
    LeaveMap();
    OpenMap();
    EXPECT_EQ(CurrentWindow(), WindowType::NONE);
}

TEST_F(LevelSelectTest, AfterALevelThatPaidAPopUpTheCountdownWaitsForItsWindowToClose) {
    StartInHub();
    // As the game does after an alternative level that paid its reward.
    Map().SetAutoPlay(true);
    Map().SetAutoSelect(true);
    // With all three flags set, the reward window goes first. The countdown is held back while it
    // is open and begins within a frame of its closing, then runs its full length.
    Map().SetOpenReward(true);
    OpenMap();
    ASSERT_EQ(CurrentWindow(), WindowType::REWARD);
    EXPECT_FALSE(Find("Face/Track/Countdown").IsActive());
    Windows::Instance()->CloseWindow(true);
    Step();
    EXPECT_TRUE(Find("Face/Track/Countdown").IsActive());
    Wait(RemoteConfig::Instance()->autoPlayDelay + 2);
    EXPECT_THAT(OnStage(), ElementsAre("Level60"));
}

TEST_F(LevelSelectTest, AfterTheStorysEndTheMapOffersTheLevelPlayedLastAndStartsNoneByItself) {
    // No promotion is due, which would stop the countdown by itself.
    GivenRemote(R"({"gamePromoCooldownMinutes": 1000000})");
    Given(Model::GAME_TUTORIAL_STEP, Game::stepDone);
    Model::SetData(Model::UNLOCKED_LEVELS, {60, 56, 10, 50}, false);
    Model::SetData(Model::LAST_LEVEL_ORDER_COMPLETE, 3, false);
    // The id of the last completed level is the marker for the end of the story here, not a level
    // on the map.
    Model::SetData(Model::LAST_LEVEL_ID_COMPLETE, Game::storyCompleteLevelId, true);
    Start();
    AwaitUncovered();
    OpenMap();
    Wait(2.5f);
    const int offered = Selected();
    // Makes sure that the map would not offer level 56 anyway. Otherwise the later check could not
    // show that the choice comes from the level started last.
    EXPECT_NE(offered, 56);

    LeaveMap();
    TheGame().lastStartedLevelId = 56;
    Map().SetAutoPlay(true);
    OpenMap();
    EXPECT_EQ(Selected(), 56);
    EXPECT_FALSE(Find("Face/Track/Countdown").IsActive());
}

TEST_F(LevelSelectTest, AStoryThatEndsSoonerEndsWithItsLastLevelAndTheMapStartsNoneByItself) {
    // The first chapter alone, as the story ships while the others are being made.
    Write("Settings/Story.yaml",
          "{class: SceneSettings, chapters: [{name: Ember, levels: [Settings/Levels/Level60, Settings/Levels/Level56, "
          "Settings/Levels/Level10, Settings/Levels/Level50, Settings/Levels/Level21]}]}");
    GivenRemote(R"({"gamePromoCooldownMinutes": 1000000})");
    Given(Model::GAME_TUTORIAL_STEP, Game::stepDone);
    Model::SetData(Model::UNLOCKED_LEVELS, {60, 56, 10, 50, 21}, false);
    Model::SetData(Model::LAST_COMPLETED_ARTEFACT, 0, false);
    // Level 21 is the fifth of the five levels, so its order is 4, the highest that this story
    // has.
    Model::SetData(Model::LAST_LEVEL_ORDER_COMPLETE, 4, false);
    Model::SetData(Model::LAST_LEVEL_ID_COMPLETE, 21, true);
    Start();
    AwaitUncovered();
    OpenMap();
    ASSERT_EQ(Map().Cards().ChapterCount(), 1);
    EXPECT_EQ(Selected(), 21);

    // As the game does after the boss: the boss stays offered, and nothing counts down to it.
    LeaveMap();
    TheGame().lastStartedLevelId = 21;
    Map().SetAutoPlay(true);
    Map().SetAutoSelect(true);
    OpenMap();
    EXPECT_EQ(Selected(), 21);
    EXPECT_FALSE(Find("Face/Track/Countdown").IsActive());
    // Waits out the full delay, as a countdown that is merely invisible could still start a level.
    Wait(RemoteConfig::Instance()->autoPlayDelay + 2);
    EXPECT_THAT(OnStage(), testing::IsEmpty());
}

TEST_F(LevelSelectTest, SavedLevelsAndOrdersThatTheStoryLacksLeadToTheNearestCard) {
    Given(Model::GAME_TUTORIAL_STEP, Game::stepDone);
    // No card has the id 77, and no level has the order 900. The map falls back on 56, the last
    // unlocked level that it knows, and leaves 77 in the save instead of dropping it.
    Model::SetData(Model::UNLOCKED_LEVELS, {60, 56, 77}, false);
    Model::SetData(Model::LAST_LEVEL_ORDER_COMPLETE, 900, true);
    Start();
    AwaitUncovered();
    OpenMap();
    EXPECT_EQ(Selected(), 56);
    EXPECT_THAT(Saved(Model::UNLOCKED_LEVELS), ElementsAre(60, 56, 77));
}

TEST_F(LevelSelectTest, TheBossWaitsForItsArtefactAndTheSelectionOfTheBossFindsIt) {
    Given(Model::GAME_TUTORIAL_STEP, Game::stepDone);
    Model::SetData(Model::UNLOCKED_LEVELS, {60, 56, 10, 50, 21}, false);
    Model::SetData(Model::CURRENT_ARTEFACT, 0, true);
    Start();
    AwaitUncovered();
    // The request has to be made before the map opens. Selecting the boss does not make it
    // playable: level 21 is unlocked in the save and still cannot be played.
    Map().SetBossSelect();
    OpenMap();
    EXPECT_EQ(Selected(), 21);
    EXPECT_FALSE(TheGame().CanPlay(*Map().SelectedLevel()->setting));
    // The chapter of the closing level has its boss before it.
    EXPECT_EQ(Map().Cards().cards[Map().Cards().BossCard(6)].id, 58);
}

TEST_F(LevelSelectTest, AnAlternativeLevelIsPaidForOnceAndOnlyWithEnoughBatteries) {
    Write("Scenes/Level102.yaml", "{Level: {id: 102}, objects: {Rig: {use: Rooms/Rig}}}");
    Given(Model::GAME_TUTORIAL_STEP, Game::stepDone);
    Model::SetData(Model::UNLOCKED_LEVELS, {60, 56, 10, 102}, true);
    Start();
    AwaitUncovered();
    OpenMap();
    Card(102).GetObject().Get<Button>()->OnClick.Raise();
    const int price = RemoteConfig::Instance()->GetLevelCost(0);
    // The refusal below means something only if the player really cannot pay, so the test stops
    // here when the price is within the starting balance.
    ASSERT_GT(price, Model::GetCurrency(CurrencyType::Battery));
    EXPECT_FALSE(Map().PlayAlternative());
    EXPECT_THAT(Saved(Model::REDEEMED_LEVELS), testing::IsEmpty());

    // Adds the price on top of what is there. One payment takes exactly that away again and leaves
    // the 10 batteries from the start; a second charge would show in the balance.
    Model::AddCurrency(CurrencyType::Battery, price, true);
    EXPECT_TRUE(Map().PlayAlternative());
    EXPECT_THAT(Saved(Model::REDEEMED_LEVELS), ElementsAre(102));
    EXPECT_EQ(SavedBalance(CurrencyType::Battery), 10);
    AwaitUncovered();
    EXPECT_THAT(OnStage(), ElementsAre("Level102"));
}

// The pulse belongs to the level of the tutorial's step and not to the button: with 56 selected it
// is on, and choosing 60 ends it at once.
TEST_F(LevelSelectTest, DuringTheTutorialPlayPulsesOnTheLevelThatItsStepIsAbout) {
    Given(Model::GAME_TUTORIAL_STEP, Game::stepFirstPlay);
    Model::SetData(Model::UNLOCKED_LEVELS, {60, 56}, true);
    Start();
    AwaitUncovered();
    OpenMap();
    const CustomButton& play = *Find("ChapterMap/Content/Play").Get<CustomButton>();
    EXPECT_EQ(Selected(), 56);
    EXPECT_TRUE(play.IsFocused());
    Card(60).GetObject().Get<Button>()->OnClick.Raise();
    EXPECT_FALSE(play.IsFocused());
}

TEST_F(LevelSelectTest, APageWithTooFewPlacesIsReportedAndLeftAsItIs) {
    // The first page has places for six cards; this chapter has seven.
    Write("Settings/Story.yaml", R"(
class: SceneSettings
chapters:
  - levels: [Settings/Levels/Level60, Settings/Levels/Level56, Settings/Levels/Level50, Settings/Levels/Level18,
             Settings/Levels/Level52, Settings/Levels/Level55, Settings/Levels/Level28]
)");
    // Has to exist before the game starts, since the page is checked against the story during the
    // start.
    support::LogCapture log;
    StartInHub();
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("Level Position on Page0 not the same as Levels")));
    OpenMap();
    // Level 28 is the seventh card, the one without a place. It must still exist and be
    // selectable.
    Card(28).GetObject().Get<Button>()->OnClick.Raise();
    Step(10);
    EXPECT_EQ(Selected(), 28);
}

TEST_F(LevelSelectTest, APictureThatFailsToLoadLeavesOnlyItsOwnCardWithoutOne) {
    const auto pictures = content.Path() / "UI/Thumbnails/Levels";
    std::filesystem::create_directories(pictures);
    // The file exists but cannot be decoded, which is a different case from a missing picture: the
    // many levels without any file add nothing to the log, and this one adds a single error.
    Write("UI/Thumbnails/Levels/Level01Thumbnail.png", "not a picture");
    // The two good pictures differ in size, so the checks below also show that each went to its
    // own card.
    SavePng(Bitmap(Int2(2)), pictures / "Level02Thumbnail.png");
    SavePng(Bitmap(Int2(3)), pictures / "Level03Thumbnail.png");
    support::LogCapture log;
    StartInHub();
    OpenMap();
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("Level01Thumbnail")));
    EXPECT_EQ(Card(1).Thumbnail(), nullptr);
    ASSERT_NE(Card(2).Thumbnail(), nullptr);
    EXPECT_EQ(Card(2).Thumbnail()->Size(), Int2(2));
    ASSERT_NE(Card(3).Thumbnail(), nullptr);
    EXPECT_EQ(Card(3).Thumbnail()->Size(), Int2(3));
}

}  // namespace
}  // namespace orvex
