/*
 * Starts the game on a small story, opens one window at a time and checks its labels, its buttons
 * and what ends up in the save. A test first puts its saved values in place with Given, then calls
 * StartPlaying, then Show, and acts through Press, which raises a button's click event. Objects
 * are looked up by paths such as "OptionsWindow/Missions", hidden ones included, so being found
 * says nothing about being visible. Model::GetData reads the live value while Saved and
 * SavedBalance read what was stored, and several tests depend on that difference.
 */
#include <algorithm>

#include "core/flow/GameProgress.h"
#include "core/flow/InGameCurrency.h"
#include "core/save/Persistence.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Rectangle.h"
#include "engine/text/Text.h"
#include "progression/missions/DailyChallenges.h"
#include "progression/missions/MissionsFixture.h"
#include "puzzles/arcade/Arcade.h"
#include "support/LogCapture.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/LocalizedText.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/Windows.h"
#include "ui/map/LevelSelect.h"
#include "ui/windows/AchievementRow.h"
#include "ui/windows/QuestsWindow.h"
#include "ui/windows/RewardWindow.h"
#include "ui/windows/UnlockWindows.h"

namespace orvex {
namespace {

using namespace engine;
using testing::ElementsAre;

/// The story of `StoryTest` with three missions: the first pays Earl Grey (preset 3) and is complete, the second wants
/// Sir Clank (preset 4) worn, the third pays batteries. Level 7 pays Morel (preset 6), and the shipped daily challenges
/// pay Prickles (preset 13).
class WindowsTest : public MissionsFixture {
protected:
    // The settings are put in place in the constructor, so they exist before any test body starts
    // the game.
    WindowsTest() {
        AddMission(0,
                   "class: MissionSetting, actionType: Collect, objectType: Key, "
                   "reward: {rewardType: Skin, skinReward: {type: Preset, id: 3}}");
        AddMission(1,
                   "class: MissionSetting, actionType: Touch, objectType: Robot, requiredSkinId: 4, "
                   "completeActionCount: 5");
        AddMission(2,
                   "class: MissionSetting, actionType: Touch, objectType: Cat, "
                   "reward: {rewardType: Battery, amount: 60}");
        Write("Settings/Level7.yaml",
              "{class: LevelSceneSetting, id: 7, reward: {rewardType: Skin, "
              "skinReward: {type: Preset, id: 6}}}");
    }

    void StartPlaying() {
        // The save is prepared before the hub starts, so a test's own Given calls belong ahead of
        // StartPlaying. This entry makes mission 0 complete and leaves the other two open.
        Given(Model::MISSIONS, {{0, 1, false}});
        StartInHub();
        AwaitMissions();
    }
    void Show(WindowType type) {
        Windows::Instance()->OpenWindow(type, 0, true);
        // Gives the window a second to open before anything in it is checked or pressed.
        Wait(1);
    }
    /// "RewardWindow/Ok": the Ok somewhere below the reward window.
    static Object& Find(std::string_view path) {
        // Splits at the first slash alone: "UnlockSkinWindow/Other/Method" looks for
        // "Other/Method" below UnlockSkinWindow. Without a slash, npos + 1 wraps to 0 and the
        // whole path serves as both halves.
        const std::size_t slash = path.find('/');
        const std::string_view above = path.substr(0, slash);
        std::vector<Object*> found = FindObjects(path.substr(slash + 1), Hidden::Include);
        // Drops the matches that have no ancestor of the given name. The walk starts at the
        // parent, so an object does not count as being above itself, and any depth in between is
        // accepted.
        std::erase_if(found, [above](const Object* object) {
            for (const Object* parent = object->Parent(); parent; parent = parent->Parent()) {
                if (parent->name == above) return false;
            }
            return true;
        });
        // A path has to match exactly one object. Throwing on none or several fails the test with
        // the path in the message, where taking the first could check the wrong window.
        if (found.size() != 1) throw std::runtime_error(fmt::format("{} objects match {}", found.size(), path));
        return *found.front();
    }
    // No touch is fed, so this works on a button that is hidden or covered; whether a player could
    // use the button has to be checked separately, with IsEnabled or IsShown.
    static void Press(std::string_view path) { Find(path).Get<Button>()->OnClick.Raise(); }
    // The text may sit on the object itself or anywhere below it, and there must be one, as the
    // result is dereferenced unchecked.
    static std::string TextOf(std::string_view path) { return Find(path).GetInTree<Text>(Hidden::Include)->text; }
    static bool IsEnabled(std::string_view path) { return Find(path).Get<CustomButton>()->IsEnabled(); }
    template <class T>
    static T& The() {
        // Gives access to a window before it is open, so that its data can be set ahead of Show.
        return *Windows::Instance()->Find<T>();
    }
};

/// A save that holds a setting which no row offers, and what the settings window makes of it.
struct Unoffered {
    // The first three fields are written to the save before the game starts; the rest are what is
    // expected once the window is open.
    float music;
    const char* language;
    int quality;
    const char* musicRow;
    // The music volume that the model must hold afterwards, always one of the steps of 0.25.
    float applied;
    const char* languageRow;
    const char* qualityRow;
};

class UnofferedSettingTest : public WindowsTest, public testing::WithParamInterface<Unoffered> {};

TEST_P(UnofferedSettingTest, ShowsAndAppliesTheNearestOption) {
    const Unoffered& saved = GetParam();
    Given(Model::MUSIC, saved.music);
    Given(Model::LANGUAGE, std::string(saved.language));
    Given(Model::QUALITY_LEVEL, saved.quality);
    StartPlaying();
    Show(WindowType::SETTINGS);
    EXPECT_EQ(TextOf("SettingsWindow/Music"), saved.musicRow);
    EXPECT_EQ(TextOf("SettingsWindow/Language"), saved.languageRow);
    EXPECT_EQ(TextOf("SettingsWindow/Quality"), saved.qualityRow);
    // Opening the window corrects the live value as well as the label: a saved 0.3 has become
    // 0.25.
    EXPECT_EQ(Model::GetData(Model::MUSIC), saved.applied);
    // The next tap goes on from the option that is shown.
    Press("SettingsWindow/Music");
    // One tap adds a quarter, 0.25 to 0.5, except at full volume, which goes round to 0.
    EXPECT_EQ(Model::GetData(Model::MUSIC), saved.applied == 1 ? 0 : saved.applied + 0.25f);
}

// Volumes go to the closest step: 0.3 to 0.25, 0.6 to 0.5, and 2 is capped at 1. Quality is held
// to the ends of its list, so 7 gives the last option and -4 the first. An unknown language falls
// back to English, while Spanish is on offer and turns all three labels Spanish.
INSTANTIATE_TEST_SUITE_P(WindowsTest, UnofferedSettingTest,
                         testing::Values(Unoffered{0.3f, "Klingon", 7, "Music: <color=glow>25%", 0.25f,
                                                   "Language: <color=glow>English", "Graphics: <color=glow>Automatic"},
                                         Unoffered{2.f, "Spanish", -4, "Música: <color=glow>100%", 1.f,
                                                   "Idioma: <color=glow>Español", "Gráficos: <color=glow>Bajos"},
                                         Unoffered{0.6f, "", 1, "Music: <color=glow>50%", 0.5f,
                                                   "Language: <color=glow>English", "Graphics: <color=glow>Medium"}));

TEST_F(WindowsTest, EachRowStepsRoundItsOptionsAndTheFileHasThemOnceTheWindowCloses) {
    StartPlaying();
    Show(WindowType::SETTINGS);
    std::vector<std::string> music;
    // The volume starts at 100%, so the first tap goes round to 0% and the fifth is back at the
    // start.
    for (int tap = 0; tap < 5; ++tap) {
        Press("SettingsWindow/Music");
        music.push_back(TextOf("SettingsWindow/Music"));
    }
    EXPECT_THAT(music, ElementsAre("Music: <color=glow>0%", "Music: <color=glow>25%", "Music: <color=glow>50%",
                                   "Music: <color=glow>75%", "Music: <color=glow>100%"));
    // A sixth tap leaves the volume at 0, different from the stored 1, so the checks before and
    // after closing can tell the two apart.
    Press("SettingsWindow/Music");
    Press("SettingsWindow/Quality");
    EXPECT_EQ(TextOf("SettingsWindow/Quality"), "Graphics: <color=glow>Low");
    Press("SettingsWindow/Sound");
    Press("SettingsWindow/Vibrations");
    // Tapped last, so the Sound label, already switched off in English, has to be translated again
    // while it is open.
    Press("SettingsWindow/Language");
    // Every open text follows at once.
    EXPECT_EQ(TextOf("SettingsWindow/Sound"), "Sonido: <color=glow>No");
    // The taps have changed the live settings, but the file still holds the old ones until the
    // window closes.
    EXPECT_EQ(Saved(Model::MUSIC), 1);
    EXPECT_EQ(Saved(Model::LANGUAGE), "English");

    Windows::Instance()->GoBack();
    Wait(1);
    EXPECT_EQ(Saved(Model::MUSIC), 0);
    // Low is stored as 0, its place in the list of options.
    EXPECT_EQ(Saved(Model::QUALITY_LEVEL), 0);
    EXPECT_FALSE(Saved(Model::SOUND));
    EXPECT_TRUE(Saved(Model::VIBRATIONS));
    EXPECT_EQ(Saved(Model::LANGUAGE), "Spanish");

    // The list of languages turns round.
    Show(WindowType::SETTINGS);
    Press("SettingsWindow/Language");
    EXPECT_EQ(TextOf("SettingsWindow/Language"), "Language: <color=glow>English");
}

TEST_F(WindowsTest, ThePauseMenuKeepsTheTutorialsWaysOutShutUntilTheirTime) {
    StartPlaying();
    struct Case {
        int step;
        bool mainMenu;
        bool levelSelect;
    };
    // The flag turns the tutorial's rules on; the step then decides which ways out are open. At
    // step 0 both are shut, at 1 both are open, and at 2 just the main menu is.
    TheGame().inGameTutorial = true;
    for (const auto [step, mainMenu, levelSelect] :
         {Case{0, false, false}, Case{1, true, true}, Case{2, true, false}}) {
        SCOPED_TRACE(step);
        TheGame().gameTutorialStep = step;
        // The window is closed and opened again for each step, so its buttons are judged in the
        // state they get on opening.
        Show(WindowType::OPTIONS);
        EXPECT_EQ(IsEnabled("OptionsWindow/MainMenu"), mainMenu);
        EXPECT_EQ(IsEnabled("OptionsWindow/LevelSelect"), levelSelect);
        // A shut button's label is dimmed; an open one's reads as the settings' does.
        const auto looksOpen = [](std::string_view button) {
            const auto label = [](std::string_view path) { return Find(path).GetInTree<Text>(Hidden::Include); };
            // The Settings button serves as the sample of an open one: sharing its label's
            // material counts as looking open.
            return label(button)->material == label("OptionsWindow/Settings")->material;
        };
        EXPECT_EQ(looksOpen("OptionsWindow/MainMenu"), mainMenu);
        EXPECT_EQ(looksOpen("OptionsWindow/LevelSelect"), levelSelect);
        // A mission is complete, so the missions are open.
        EXPECT_TRUE(IsEnabled("OptionsWindow/Missions"));
        Windows::Instance()->CloseWindow(true);
    }

    // Once the tutorial is over, everything opens again.
    TheGame().inGameTutorial = false;
    // Step 0 shut both buttons above. Opening them at the same step shows that the step has no say
    // once the flag is off.
    TheGame().gameTutorialStep = 0;
    Show(WindowType::OPTIONS);
    EXPECT_TRUE(IsEnabled("OptionsWindow/MainMenu"));
    EXPECT_TRUE(IsEnabled("OptionsWindow/LevelSelect"));
}

TEST_F(WindowsTest, ThePauseMenusMissionsOpenOnTheMissionsWhereverTheQuestsWereLeft) {
    StartPlaying();
    Windows::Instance()->OpenQuestsWindow(QuestsWindow::challengesTab);
    Wait(1);
    // Makes sure that the window really was left on the other tab; otherwise the checks at the end
    // would prove nothing.
    ASSERT_TRUE(Find("QuestsWindow/ChallengesTab").IsShown());
    Windows::Instance()->CloseWindow(true);
    Show(WindowType::OPTIONS);
    Press("OptionsWindow/Missions");
    Wait(1);
    EXPECT_EQ(Windows::Instance()->CurrentWindowType(), WindowType::QUESTS);
    EXPECT_TRUE(Find("QuestsWindow/MissionsTab").IsShown());
    EXPECT_FALSE(Find("QuestsWindow/ChallengesTab").IsShown());
}

TEST_F(WindowsTest, AChallengeCardDrawsTheBallSortBoardThatItOpensTubeForTube) {
    StartPlaying();
    // On to the first challenge of the rotation that has a ball-sort board.
    DailyChallenges& daily = *DailyChallenges::Instance();
    // True if today's challenge has an item without level settings whose puzzle has id 0.
    const auto hasBallSort = [&] {
        return std::ranges::any_of(daily.CurrentSetting()->challengeItems, [](const DailyChallengeItem& item) {
            return !item.levelSettings && item.puzzleSettings.puzzleId == 0;
        });
    };
    // Moves on by at most 20 challenges, so a rotation without such a board cannot loop forever.
    // In that case no card is drawn and the count at the end fails the test.
    for (int day = 0; day < 20 && !hasBallSort(); ++day) daily.NextChallenge();
    Windows::Instance()->OpenQuestsWindow(QuestsWindow::challengesTab);
    Wait(1);
    // Every shipped board has seven full tubes and two empty ones.
    int cards = 0;
    for (const Object* tubes : FindObjects("Well/Tubes")) {
        if (!tubes->IsShown()) continue;
        ++cards;
        std::vector<int> balls;
        for (const Object* tube : tubes->Children()) {
            // Inactive tubes are skipped and inactive balls are not counted, so the list holds
            // what is drawn, in tube order: seven times 4, then 0 and 0.
            if (tube->IsActive())
                balls.push_back(static_cast<int>(std::ranges::count_if(tube->Children(), &Object::IsActive)));
        }
        EXPECT_THAT(balls, ElementsAre(4, 4, 4, 4, 4, 4, 4, 0, 0));
    }
    // Without this the test would pass when the loop had found no visible board at all.
    EXPECT_GT(cards, 0);
}

TEST_F(WindowsTest, TheMissionsStayShutInTheTutorialUntilOneIsComplete) {
    // StartPlaying is avoided here because it completes a mission, and that alone would open the
    // button.
    StartInHub();
    AwaitMissions();
    TheGame().inGameTutorial = true;
    Show(WindowType::OPTIONS);
    EXPECT_FALSE(IsEnabled("OptionsWindow/Missions"));
}

TEST_F(WindowsTest, ARewardOfBatteriesOffersToDoubleItOutsideTheTutorial) {
    StartPlaying();
    RewardWindow& window = The<RewardWindow>();
    // The resting places are read before the window has been opened with a reward, since the offer
    // to double moves them.
    const float okY = Find("RewardWindow/Choices").LocalPosition().y;
    const Vec3 text = Find("RewardWindow/Amount").LocalPosition();
    const float textY = text.y;

    window.SetData({.rewardType = RewardType::Battery, .amount = 30, .skinReward = {}}, false);
    Show(WindowType::REWARD);
    EXPECT_EQ(TextOf("RewardWindow/Amount"), "+30 Batteries");
    EXPECT_TRUE(Find("RewardWindow/Watch").IsShown());
    // Room for the extra button is made by lowering the choices by 30 and raising the amount by
    // 40.
    EXPECT_EQ(Find("RewardWindow/Choices").LocalPosition().y, okY - 30);
    EXPECT_EQ(Find("RewardWindow/Amount").LocalPosition(), text + Vec3(0, 40, 0));
    EXPECT_NEAR(Find("RewardWindow/Prize").LocalEuler().z, 10, 0.01f);
    Windows::Instance()->CloseWindow(true);

    TheGame().inGameTutorial = true;
    // The same reward again, now in the tutorial: the offer has to go and both shifts have to be
    // undone, not kept from the first opening or added up.
    window.SetData({.rewardType = RewardType::Battery, .amount = 30, .skinReward = {}}, false);
    Show(WindowType::REWARD);
    EXPECT_FALSE(Find("RewardWindow/Watch").IsShown());
    EXPECT_EQ(Find("RewardWindow/Choices").LocalPosition().y, okY);
    EXPECT_EQ(Find("RewardWindow/Amount").LocalPosition().y, textY);
}

TEST_F(WindowsTest, ASkinThatAMissionWantsWornWidensTheRewardWindowAndCanBePutOn) {
    StartPlaying();
    // Measured before any reward is set, as the base for both comparisons below.
    const float width = Find("RewardWindow/Frame").Get<Rectangle>()->Size().x;
    // Preset 4 is the one that the second mission requires, which is what brings up the Mission
    // part and the width of 1.75 times the usual.
    const Reward sirClank{.rewardType = RewardType::Skin, .amount = 0, .skinReward = {BodyPart::Preset, 4}};

    The<RewardWindow>().SetData(sirClank, false);
    Show(WindowType::REWARD);
    EXPECT_NEAR(Find("RewardWindow/Frame").Get<Rectangle>()->Size().x, width * 1.75f, 0.5f);
    EXPECT_TRUE(Find("RewardWindow/Mission").IsShown());
    EXPECT_FALSE(Find("RewardWindow/Watch").IsShown());
    Press("RewardWindow/Equip");
    // Once the skin is on, there is nothing left to equip, so the button shuts.
    EXPECT_FALSE(IsEnabled("RewardWindow/Equip"));
    Windows::Instance()->CloseWindow(true);

    // Another skin leaves it at its own width.
    The<RewardWindow>().SetData({.rewardType = RewardType::Skin, .amount = 0, .skinReward = {BodyPart::Preset, 5}},
                                true);
    Show(WindowType::REWARD);
    EXPECT_NEAR(Find("RewardWindow/Frame").Get<Rectangle>()->Size().x, width, 0.5f);
    EXPECT_FALSE(Find("RewardWindow/Mission").IsShown());
    EXPECT_TRUE(Find("RewardWindow/Converted").IsShown());
}

TEST_F(WindowsTest, TheSkinWindowNamesTheFirstOtherWayAndLeavesItBlankWhenThereIsNone) {
    StartPlaying();
    struct Case {
        CharacterPart part;
        const char* name;
        const char* method;
        const char* way;
    };
    // The unscaled size, taken before a preset has been shown.
    const Vec2 iconSize = Find("UnlockSkinWindow/Skin/Icon").Get<Rectangle>()->Size();
    // The blank one follows one that has a way, which must not be left showing.
    for (const auto& [part, name, method, way] : {
             // The ways come from the fixture's rewards: preset 3 from a mission, 6 from level 7
             // and 13 from the challenges. Head 6 and upper body 13 are single parts, yet they get
             // the name and the way of the preset with the same number. Nothing pays preset 5.
             Case{{BodyPart::Preset, 3}, "Earl Grey", "Complete the mission", "Light the kiln"},
             Case{{BodyPart::Head, 6}, "Morel", "Finish the level", "The Lighthouse"},
             Case{{BodyPart::UpperBody, 13}, "Prickles", "Win a daily challenge", "Daily challenges"},
             Case{{BodyPart::Preset, 5}, "Comet", "", ""},
         }) {
        SCOPED_TRACE(name);
        The<UnlockSkinWindow>().SetTargetPart(part);
        Show(WindowType::UNLOCK_SKIN);
        EXPECT_EQ(TextOf("UnlockSkinWindow/SkinName"), name);
        // Hidden text is read as well, so for Comet the label itself must be blank, beyond the
        // whole block being inactive.
        EXPECT_EQ(TextOf("UnlockSkinWindow/Other/Method"), method);
        EXPECT_EQ(TextOf("UnlockSkinWindow/Other/Name"), way);
        EXPECT_EQ(Find("UnlockSkinWindow/Other").IsActive(), *way != '\0');
        // A preset's icon is scaled and a single part's is not. As a head follows a preset here, a
        // scale that was left over would show.
        const float scale = part.type == BodyPart::Preset ? UnlockSkinWindow::skinIconPresetSize : 1;
        EXPECT_NEAR(Find("UnlockSkinWindow/Skin/Icon").Get<Rectangle>()->Size().x, iconSize.x * scale, 0.5f);
        Windows::Instance()->CloseWindow(true);
        Wait(0.2f);
    }
}

TEST_F(WindowsTest, BuyingAHeadWhoseOtherPartsAreOwnedUnlocksItsPresetToo) {
    // Of set 1 the body parts are owned and the head is missing, so buying the head completes it.
    Given(Model::UNLOCKED_CHARACTER_PARTS,
          {{{BodyPart::Preset, 0}, true}, {{BodyPart::UpperBody, 1}, true}, {{BodyPart::LowerBody, 1}, true}});
    StartPlaying();
    const CharacterPart head{BodyPart::Head, 1};
    const int price = RemoteConfig::Instance()->GetPartCost(head);
    // Subtracting the present balance makes the result exactly price - 1, whatever the game starts
    // with. With a price of 100 and 20 in hand, 79 are added.
    InGameCurrency::AddCurrency(CurrencyType::Battery, price - 1 - Model::GetCurrency(CurrencyType::Battery), true,
                                true);

    The<UnlockSkinWindow>().SetTargetPart(head);
    Show(WindowType::UNLOCK_SKIN);
    EXPECT_EQ(TextOf("UnlockSkinWindow/Cost/Text"), fmt::format("-{}", price));
    // One battery short: nothing is bought.
    Press("UnlockSkinWindow/Buy");
    EXPECT_FALSE(TheGame().HasSkin(head));
    // The stored balance is compared, so a refused purchase may not have cost anything in the save
    // either.
    EXPECT_EQ(SavedBalance(CurrencyType::Battery), price - 1);

    Windows::Instance()->CloseWindow(true);
    // One more battery meets the price exactly, which must be enough. The window keeps its target
    // part, so that is not set again.
    InGameCurrency::AddCurrency(CurrencyType::Battery, 1, true, true);
    Show(WindowType::UNLOCK_SKIN);
    Press("UnlockSkinWindow/Buy");
    EXPECT_TRUE(TheGame().HasSkin(head));
    EXPECT_TRUE(TheGame().HasSkin({BodyPart::Preset, 1}));
    EXPECT_EQ(SavedBalance(CurrencyType::Battery), 0);
    // A purchase closes the window by itself; the refused one above left it to be closed by hand.
    EXPECT_EQ(Windows::Instance()->CurrentWindowType(), WindowType::NONE);
}

TEST_F(WindowsTest, TheAlternativeLevelIsBoughtOnlyWithBatteriesEnough) {
    // The alternative level 102 is unlocked but not yet redeemed, which is why playing it leads to
    // the offer.
    Given(Model::UNLOCKED_LEVELS, {60, 5, 102});
    StartPlaying();
    const int price = RemoteConfig::Instance()->GetLevelCost(0);
    InGameCurrency::AddCurrency(CurrencyType::Battery, price - 1 - Model::GetCurrency(CurrencyType::Battery), true,
                                true);
    UIManager::Instance()->GotoMenu(UIMenuType::LEVEL_SELECT, false);
    // The level select has to be uncovered before a card on it is pressed.
    AwaitUncovered();
    Wait(0.5f);
    Press("ChapterMap/LevelCard102");
    // Play acts on the card picked just before, so the order of these two presses matters.
    Press("ChapterMap/Content/Play");
    Wait(1);
    // The rest presses buttons in this window, so there is no point in going on if another one is
    // open.
    ASSERT_EQ(Windows::Instance()->CurrentWindowType(), WindowType::UNLOCK_ALTERNATIVE_LEVEL);
    EXPECT_EQ(TextOf("UnlockAlternativeLevelWindow/LevelName"), "- Queen Tallow's Chandlery -");
    EXPECT_EQ(TextOf("UnlockAlternativeLevelWindow/SkinName"), "Wick");
    EXPECT_EQ(TextOf("UnlockAlternativeLevelWindow/Cost/Text"), fmt::format("-{}", price));

    Press("UnlockAlternativeLevelWindow/Play");
    // One battery short: the level stays unredeemed and the balance untouched.
    EXPECT_TRUE(Saved(Model::REDEEMED_LEVELS).empty());
    EXPECT_EQ(SavedBalance(CurrencyType::Battery), price - 1);

    InGameCurrency::AddCurrency(CurrencyType::Battery, 1, true, true);
    Windows::Instance()->CloseWindow(true);
    Show(WindowType::UNLOCK_ALTERNATIVE_LEVEL);
    Press("UnlockAlternativeLevelWindow/Play");
    // The stored list gains the id and the exact price is taken, leaving 0.
    EXPECT_THAT(Saved(Model::REDEEMED_LEVELS), ElementsAre(102));
    EXPECT_EQ(SavedBalance(CurrencyType::Battery), 0);
}

TEST_F(WindowsTest, TheBonusGameIsOfferedOnlyOnceEverythingIsDone) {
    StartPlaying();
    // One mission of three is complete.
    EXPECT_FLOAT_EQ(GameProgress::GetMissionsProgress(), 1.f / 3);
    Show(WindowType::GAME_PROGRESS);
    EXPECT_TRUE(Find("GameProgressWindow/Progress").IsShown());
    EXPECT_FALSE(Find("GameProgressWindow/Play").IsShown());
    Windows::Instance()->CloseWindow(true);

    using enum LevelType;
    // Three stars for each of the story's seven levels, leaving the arcade and the missions to be
    // done.
    Model::SetData(Model::LEVEL_STARS,
                   {{60, 3, Regular},
                    {5, 3, Regular},
                    {102, 3, Alternative},
                    {7, 3, Regular},
                    {21, 3, Boss},
                    {10, 3, Regular},
                    {59, 3, Boss}},
                   false);
    std::vector<ArcadeGameData> arcade;
    for (const auto& game : Arcade::Instance()->puzzleSettings) {
        // Records each puzzle at its last difficulty, counted from 0: a puzzle with three
        // difficulties gets 2.
        arcade.push_back({game->id, static_cast<int>(game->difficulties.size()) - 1, 0});
    }
    Model::SetData(Model::ARCADE, arcade, false);
    // Levels and arcade alone are not enough; the two open missions still hold the bonus game
    // back.
    EXPECT_FALSE(GameProgress::IsFullyProgressed());
    // Taken by reference, so the live missions themselves are changed.
    for (Mission& mission : TheMissions().AllMissions()) mission.isComplete = true;
    ASSERT_TRUE(GameProgress::IsFullyProgressed());

    Show(WindowType::GAME_PROGRESS);
    EXPECT_TRUE(Find("GameProgressWindow/Complete").IsShown());
    EXPECT_FALSE(Find("GameProgressWindow/Progress").IsShown());
    ASSERT_TRUE(Find("GameProgressWindow/Play").IsShown());
    Press("GameProgressWindow/Play");
    AwaitUncovered();
    EXPECT_EQ(UIManager::Instance()->CurrentMenuType(), UIMenuType::BONUS_GAME);
}

TEST_F(WindowsTest, AnAdForATokenThatFailsLeavesTheWindowReadyToTryAgain) {
    StartPlaying();
    // With the connection down the ad cannot be shown, so the press takes the failing path.
    services.fakeOnline.connected = false;
    Show(WindowType::OUT_OF_TOKENS);
    Press("OutOfTokensWindow/WatchAd");
    Wait(1);
    EXPECT_EQ(Windows::Instance()->CurrentWindowType(), WindowType::OUT_OF_TOKENS);
    // The button must be usable again with its ordinary label, not stuck in a waiting state, and
    // no token may have been given.
    EXPECT_TRUE(IsEnabled("OutOfTokensWindow/WatchAd"));
    EXPECT_EQ(TextOf("OutOfTokensWindow/WatchAd"), "Watch");
    EXPECT_EQ(SavedBalance(CurrencyType::ArcadeToken), 0);
}

TEST_F(WindowsTest, AFailedSaveIsToldOnceARunWhenNothingElseIsInTheWayAndTheNextSaveTriesAgain) {
    StartPlaying();
    Show(WindowType::SETTINGS);
    support::LogCapture log;
    // Makes the next write fail. It holds for one save: the last one in this test succeeds without
    // a reset, and the second failure has to be set up anew.
    services.folder.failAfter = 0;
    Model::SetData(Model::BONUS_GAME_HIGH_SCORE, 7, true);
    // Matches the whole list, so the failure has to be logged exactly once.
    EXPECT_THAT(log.errors, ElementsAre(testing::StartsWith("Error saving data: ")));
    Wait(1);
    EXPECT_EQ(Windows::Instance()->CurrentWindowType(), WindowType::SETTINGS) << "it waits for its turn";
    // Closing the settings clears the way, and the message that was held back can then open.
    Windows::Instance()->CloseWindow(true);
    Wait(1);
    ASSERT_EQ(Windows::Instance()->CurrentWindowType(), WindowType::SAVE_FAILED);
    EXPECT_EQ(TextOf("SaveFailedWindow/Title"), "Progress not saved");
    Press("SaveFailedWindow/Ok");
    Wait(1);
    EXPECT_EQ(Windows::Instance()->CurrentWindowType(), WindowType::NONE);

    services.folder.failAfter = 0;
    // A second failure in the same run must stay quiet, as the player has already been told.
    Model::SetData(Model::BONUS_GAME_HIGH_SCORE, 8, true);
    Wait(1);
    EXPECT_EQ(Windows::Instance()->CurrentWindowType(), WindowType::NONE);
    Model::SetData(Model::BONUS_GAME_HIGH_SCORE, 9, true);
    // The newest value reaches the file although two saves before it failed.
    EXPECT_EQ(Saved(Model::BONUS_GAME_HIGH_SCORE), 9);
}

TEST_F(WindowsTest, TheTrophyButtonListsEveryAchievementWithTheEarnedOnesTicked) {
    // Placed before the start so that it is there to be loaded. The second id is not among the
    // game's achievements and must neither count as earned nor get a row, hence "1 of 12".
    services.folder.contents["achievements.json"] = R"({"allMissions": true, "fromANewerGame": true})";
    StartPlaying();
    Wait(1);
    Press("MainMenu/Achievements");
    Wait(1);
    ASSERT_EQ(Windows::Instance()->CurrentWindowType(), WindowType::ACHIEVEMENTS);
    EXPECT_EQ(TextOf("AchievementsWindow/Count"), "1 of 12 earned");
    std::vector<std::string> earned;
    int rows = 0;
    for (const AchievementRow* row :
         Find("AchievementsWindow/TrophyRows").GetAllInTree<AchievementRow>(Hidden::Include)) {
        ++rows;
        // The row's object is named after its achievement, so the id doubles as the path to its
        // tick and name.
        const std::string& id = row->GetObject().name;
        EXPECT_EQ(Find(id + "/Tick").IsShown(), row->IsEarned()) << id;
        EXPECT_NE(Find(id + "/Name").GetInTree<Text>()->text, "null") << id;
        if (row->IsEarned()) earned.push_back(id);
    }
    // Proves that the loop saw every row, as the checks inside it would pass on an empty list.
    EXPECT_EQ(rows, 12);
    EXPECT_THAT(earned, ElementsAre("allMissions"));
    EXPECT_EQ(TextOf("allMissions/Name"), "Helping Hand");
}

/// A service that shows its own screen of achievements.
struct ServiceWithScreen : platform::GamesService {
    // Counts the requests, so a test can tell that the service was asked and how often.
    int shown = 0;
    // Reports success at once by passing no error, so nothing has to be waited for.
    void SignIn(platform::Done done) override { done(std::nullopt); }
    bool IsSignedIn() override { return true; }
    void ReportProgress(const std::string&, double, platform::Done done) override { done(std::nullopt); }
    std::optional<std::vector<std::string>> ShowAchievements() override {
        ++shown;
        // No list is handed back, and the game then opens no window of its own.
        return std::nullopt;
    }
};

TEST_F(WindowsTest, AServiceWithAScreenOfItsOwnLeavesTheGameShowingNothing) {
    // The service is swapped in before the game starts, and the reference is kept to read its
    // counter later.
    auto& games = services.Use<ServiceWithScreen>(services.games);
    StartPlaying();
    Wait(1);
    Press("MainMenu/Achievements");
    Wait(1);
    // Exactly one request: a single press may not open the service's screen twice.
    EXPECT_EQ(games.shown, 1);
    EXPECT_EQ(Windows::Instance()->CurrentWindowType(), WindowType::NONE);
}

}  // namespace
}  // namespace orvex
