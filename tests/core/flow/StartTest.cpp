/*
 * Starts the game from different saves, remote settings and services and checks what it settles
 * on: the order of the first events, the tutorial state, the story version and the first scene.
 * Saves, remote values and listeners are put in place before the start, because the choices are
 * made and announced while the game starts. The last test checks which addresses reach the device.
 */
#include "StoryTest.h"
#include "core/LocalTime.h"
#include "core/flow/Main.h"
#include "core/settings/Language.h"
#include "engine/base/Names.h"
#include "support/LogCapture.h"
#include "ui/framework/UIManager.h"

namespace orvex {
namespace {

using namespace engine;
using namespace testing;

class StartTest : public StoryTest {
protected:
    /// With the story twice over, as versions 0 and 1.
    void StartWithTwoStories() {
        support::StartGame([this] {
            // A copy, so that the two versions are different objects and comparing sceneSettings
            // with an entry tells which one was chosen.
            TheGame().settingsVersions.resize(2, std::make_shared<SceneSettings>(*TheGame().settingsVersions[0]));
            Step();
        });
        Wait(1);
    }

    Referent listener;
};

TEST_F(StartTest, ANewPlayerGetsASaveThenTheHubAndThenTheOpeningCinematic) {
    std::vector<std::string> events;
    Language::OnLanguageSet.Add(&listener, [&] { events.push_back(Saved(Model::FIRST_RUN) ? "language" : "no save"); });
    The<Scenes>().OnLoaded.Add(&listener, [&](Scene& scene) { events.push_back(scene.Name()); });
    Game::OnGameTutorialStepComplete.Add(&listener, [&] { events.push_back("ready"); });
    Transition::OnTransition.Add(&listener, [&](Transition::TransitionState state, Transition::TransitionType type) {
        if (state == Transition::TransitionState::TransitionInComplete) events.emplace_back(EnumName(type));
        if (state == Transition::TransitionState::TransitionOut) events.push_back("uncovered");
    });

    Start();
    AwaitUncovered();
    EXPECT_THAT(events,
                ElementsAre("Main", "language", "Init", "MainWorld", "ready", "LoadScene", "Cinematic91", "uncovered"));
    EXPECT_NE(Saved(Model::BONUS_CHEST), DateTime());
    // The first chest is ready at once: its time is set but does not lie in the future, so it
    // needs no reminder.
    EXPECT_LE(Saved(Model::BONUS_CHEST), LocalNow());
    EXPECT_TRUE(Reminder(0).IsNull());
    EXPECT_EQ(Reminder(6)["title"].As<std::string>(), "Pebblewick is getting dark");
}

TEST_F(StartTest, TheGameStartsWithoutAnyOnlineService) {
    services.fakeOnline.connected = false;
    services.fakeOnline.initializeError = "no network";
    int answers = 0;
    RemoteConfig::OnConfigReady.Add(&listener, [&] { ++answers; });
    Start();
    AwaitUncovered();
    // Listeners hear that the config is ready exactly once, though initializing failed.
    EXPECT_EQ(answers, 1);
    EXPECT_TRUE(TheGame().isInCinematic);
}

TEST_F(StartTest, ASaveBeyondTheFirstChapterIsPastTheTutorial) {
    // 21 closes the first chapter, so the tutorial counts as done without its steps having been
    // played.
    Given(Model::LAST_LEVEL_ID_COMPLETE, 21);
    Start();
    Wait(1);
    EXPECT_FALSE(TheGame().inGameTutorial);
    EXPECT_EQ(Saved(Model::GAME_TUTORIAL_STEP), 100);
    EXPECT_EQ(UIManager::Instance()->CurrentMenuType(), UIMenuType::MAIN_MENU);
    EXPECT_THAT(OnStage(), IsEmpty());
}

TEST_F(StartTest, ADeveloperStartsInTheSceneOfTheirChoice) {
    The<Scenes>().LoadNow("Main");
    // There is no such scene, so the call declines and the next one can still choose.
    EXPECT_FALSE(TheGame().EditorInit("Level99"));
    EXPECT_TRUE(TheGame().EditorInit("Level07"));
    Wait(2);
    EXPECT_THAT(OnStage(), ElementsAre("Level07"));
    EXPECT_FALSE(TheGame().inGameTutorial);
}

struct StoryChoice {
    const char* name;
    int savedVersion;
    int lastLevel;
    int remoteVersion;
    int chosen;
};

class StoryChoiceTest : public StartTest, public WithParamInterface<StoryChoice> {};

TEST_P(StoryChoiceTest, IsMadeOnceAndOnlyAmongTheStoriesThatExist) {
    Given(Model::STORY_VERSION, GetParam().savedVersion);
    Given(Model::LAST_LEVEL_ID_COMPLETE, GetParam().lastLevel);
    // Doubled braces are literal ones for fmt, so a version of 1 gives {"storyVersion": 1}.
    GivenRemote(fmt::format(R"({{"storyVersion": {}}})", GetParam().remoteVersion));
    int updates = 0;
    Game::OnStorySettingsUpdated.Add(&listener, [&] { ++updates; });

    StartWithTwoStories();
    EXPECT_EQ(TheGame().sceneSettings, TheGame().settingsVersions[GetParam().chosen]);
    EXPECT_EQ(Saved(Model::STORY_VERSION), GetParam().chosen);
    EXPECT_FALSE(Saved(Model::UPDATE_STORY_VERSION));
    // Works as a count because chosen is 0 or 1: the update is announced once when the game moves
    // to version 1 and not at all when it ends up on 0.
    EXPECT_EQ(updates, GetParam().chosen);
}

// With two stories only 0 and 1 exist. The remote version counts only while no level is complete,
// so 60 keeps AfterALevel on 0; a saved 7 falls back to 0 and does not take the remote 1.
INSTANTIATE_TEST_SUITE_P(Version, StoryChoiceTest,
                         Values(StoryChoice{"NewPlayer", 0, -1, 1, 1}, StoryChoice{"AfterALevel", 0, 60, 1, 0},
                                StoryChoice{"RemoteTooHigh", 0, -1, 2, 0}, StoryChoice{"RemoteNegative", 0, -1, -3, 0},
                                StoryChoice{"SavedTooHigh", 7, 60, 1, 0}),
                         [](const auto& info) { return info.param.name; });

TEST_F(StartTest, OnlyWebAndStorePagesAreHandedToTheDevice) {
    const std::vector<std::string> opened = {"https://example.com/game", "http://example.com",
                                             "market://details?id=pebblewick", "itms-apps://apps.example.com/id1"};
    // Among these are near misses of the allowed ones: a scheme in capitals, a space in front,
    // nothing after the scheme, and a space or line break further on.
    const std::vector<std::string> refused = {"file:///etc/passwd",
                                              "/usr/bin/xterm",
                                              "--help",
                                              "javascript:alert(1)",
                                              "https://",
                                              "HTTPS://example.com",
                                              " https://example.com",
                                              "https://example.com; rm -rf ~",
                                              "https://example.com\n--new-window",
                                              "intent://x"};
    const support::LogCapture log;
    // An empty address is passed over silently; it adds neither an opened page nor a warning.
    Main::OpenUrl("");
    for (const std::string& url : opened) Main::OpenUrl(url);
    for (const std::string& url : refused) Main::OpenUrl(url);
    EXPECT_EQ(services.fakeDevice.openedUrls, opened);
    EXPECT_THAT(log.warnings, SizeIs(refused.size()));
}

}  // namespace
}  // namespace orvex
