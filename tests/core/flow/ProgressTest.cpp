/*
 * Completes levels in a running game and checks what that writes to the save and which screen,
 * scene, reminder or review follows. Complete jumps to a level's scene, reports it complete and
 * waits until the transition is over; the tests then read the Model, the current menu or the
 * reminders. The order of the levels matters, since progress, tutorial steps and unlocks build on
 * what earlier calls have saved.
 */
#include "StoryTest.h"
#include "core/flow/Main.h"
#include "core/level/Level.h"
#include "core/services/Achievements.h"
#include "core/services/Notifications.h"
#include "ui/framework/UIManager.h"
#include "ui/hud/Collector.h"
#include "ui/hud/LevelUI.h"

namespace orvex {
namespace {

using namespace engine;
using namespace testing;

class ProgressTest : public StoryTest {
protected:
    // Goes to the scene by name and not through LoadLevel, which would play level 60's opening
    // cinematic first.
    void Complete(int levelId) {
        GoTo(OrvexUtils::GetGameSceneName(levelId, false));
        TheGame().LevelComplete();
        AwaitUncovered();
    }

    static UIMenuType Screen() { return UIManager::Instance()->CurrentMenuType(); }
};

TEST_F(ProgressTest, ALevelPlaysBetweenItsCinematicsWhetherTheyEndOrAreSkipped) {
    StartInHub();
    TheGame().LoadLevel(99);
    EXPECT_FALSE(Transition::Instance()->IsActive());

    TheGame().LoadLevel(60);
    AwaitUncovered();
    EXPECT_THAT(OnStage(), ElementsAre("Cinematic91"));
    EXPECT_EQ(Screen(), UIMenuType::CINEMATIC);
    TheGame().InterruptCinematic();
    TheGame().CinematicComplete();
    AwaitUncovered();
    EXPECT_THAT(OnStage(), ElementsAre("Level60"));

    Complete(21);
    EXPECT_THAT(OnStage(), ElementsAre("Cinematic92"));
    TheGame().CinematicComplete();
    AwaitUncovered();
    EXPECT_EQ(Screen(), UIMenuType::LEVEL_COMPLETE);

    // A restart brings back the level itself, not one of its cinematics.
    TheGame().RestartLevel();
    AwaitUncovered();
    EXPECT_THAT(OnStage(), ElementsAre("Level21"));
}

TEST_F(ProgressTest, AMissedBatteryASkipOrAHintCostsItsStarAndOnlyABetterReplayChangesTheRecord) {
    // recordAfter writes through levelUi to the collector, so this level needs a HUD in its scene.
    Write("Scenes/Level07.yaml", "{Level: {id: 7}, objects: {Rig: {use: Rooms/Rig}, Hud: {use: Rooms/Hud}}}");
    StartInHub();
    // Each star stands alone: all 3 batteries, no skip, no hint. So 2 batteries with a skip and no
    // hint make 0 + 0 + 1 = 1.
    const auto recordAfter = [this](int batteries, bool skipped, bool hinted) {
        GoTo("Level07");
        Level& level = *TheGame().level;
        level.levelUi->collector->collectedBatteries = batteries;
        level.puzzleSkipped = skipped;
        level.hintUsed = hinted;
        TheGame().LevelComplete();
        AwaitUncovered();
        EXPECT_THAT(TheGame().levelStarsInfo, ElementsAre(batteries == 3, !skipped, !hinted));
        return Saved(Model::LEVEL_STARS);
    };
    EXPECT_THAT(recordAfter(0, true, true), ElementsAre(LevelStarsData{7, 0}));
    EXPECT_THAT(recordAfter(2, true, false), ElementsAre(LevelStarsData{7, 1}));
    EXPECT_THAT(recordAfter(3, false, true), ElementsAre(LevelStarsData{7, 2}));
    EXPECT_THAT(recordAfter(3, false, false), ElementsAre(LevelStarsData{7, 3}));
    // Worth two stars, so the record of three stays, though levelStarsInfo shows the weaker run.
    EXPECT_THAT(recordAfter(2, false, false), ElementsAre(LevelStarsData{7, 3}));
}

TEST_F(ProgressTest, OnlyTheStorysOwnLevelsMoveItOnAndNeverBack) {
    StartInHub();
    for (const int id : {7, 5, 102, 200}) Complete(id);
    // 5 lies before 7 in the story, 102 is an alternative and 200 a challenge, so none of them
    // moves the progress. All four still get their entry among the stars.
    EXPECT_EQ(Saved(Model::LAST_LEVEL_ID_COMPLETE), 7);
    EXPECT_EQ(Saved(Model::LAST_LEVEL_ORDER_COMPLETE), 2);
    EXPECT_THAT(Saved(Model::LEVEL_STARS), SizeIs(4));
    EXPECT_EQ(TheGame().lastStartedLevelId, 102);
}

TEST_F(ProgressTest, NextLeadsToTheMapOnceTheTutorialHasShownItAndUntilTheStoryEnds) {
    using enum UIMenuType;
    const auto screenAfter = [this](int id) {
        Complete(id);
        TheGame().NextLevel();
        AwaitUncovered();
        EXPECT_THAT(OnStage(), IsEmpty());
        return Screen();
    };
    Start();
    EXPECT_EQ(screenAfter(60), MAIN_MENU);
    EXPECT_EQ(screenAfter(5), MAIN_MENU);
    // From here on the map is known, so the next story level leads to LEVEL_SELECT. A challenge
    // leads to the quests room and the last level, 59, back to the main menu.
    TheGame().GameTutorialStepComplete(Game::stepCraftTutorial);
    EXPECT_EQ(screenAfter(7), LEVEL_SELECT);
    EXPECT_EQ(screenAfter(200), QUESTS_ROOM);
    EXPECT_EQ(screenAfter(59), MAIN_MENU);
}

TEST_F(ProgressTest, AnAlternativeLevelPaysOnce) {
    StartInHub();
    Complete(102);
    Complete(102);
    // Ten from the new save and 40 for the first completion; the second brings nothing.
    EXPECT_EQ(SavedBalance(CurrencyType::Battery), 10 + 40);
    EXPECT_THAT(Saved(Model::COMPLETED_ALTERNATIVE), ElementsAre(102));
}

TEST_F(ProgressTest, TheTutorialsStepsComeInOrderWithTheCraftTableBetween) {
    Start();
    // Out of turn: 60 has to come first, so 5 alone moves nothing.
    Complete(5);
    EXPECT_EQ(Saved(Model::GAME_TUTORIAL_STEP), 0);
    // 102 comes too early here: the step stays at the craft table until that is completed, and 102
    // then has to be completed again.
    for (const int id : {60, 5, 102}) Complete(id);
    EXPECT_EQ(Saved(Model::GAME_TUTORIAL_STEP), Game::stepCraftTutorial);
    TheGame().GameTutorialStepComplete(Game::stepCraftTutorial);
    EXPECT_TRUE(TheGame().inGameTutorial);
    Complete(102);
    EXPECT_EQ(Saved(Model::GAME_TUTORIAL_STEP), 100);
    EXPECT_FALSE(TheGame().inGameTutorial);
}

TEST_F(ProgressTest, TheReminderNamesTheChapterInProgressUntilThereIsNone) {
    StartInHub();
    const auto title = [&] { return Reminder(Notifications::finishChapterId)["title"].As<std::string>(); };
    Complete(7);
    EXPECT_EQ(title(), "The Ember Lantern is waiting");
    // 21 is the last level of its chapter, so the reminder moves on to the next one.
    Complete(21);
    EXPECT_EQ(title(), "The Signal Lantern is waiting");
    Complete(59);
    EXPECT_TRUE(Reminder(Notifications::finishChapterId).IsNull());
}

TEST_F(ProgressTest, ThePlayerIsAskedAboutRemindersAWhileAfterTheLevelThatIsMeantForIt) {
    StartInHub();
    Complete(7);
    Wait(6);
    Complete(Game::notificationsLevelId);
    TheGame().CinematicComplete();
    // Removed so that finding it at the end proves that it was scheduled anew.
    Notifications::CancelNotification(Notifications::dailyChallengeId);
    Wait(5);
    EXPECT_TRUE(Notifications::CanRequest());
    // The wait before the question ends somewhere within these two seconds.
    Wait(2);
    EXPECT_FALSE(Notifications::CanRequest());
    // Once asked, the player is also told of the next daily challenge.
    EXPECT_FALSE(Reminder(Notifications::dailyChallengeId).IsNull());
}

TEST_F(ProgressTest, TheReviewIsLaunchedOnceForTheLevelThatPreparedIt) {
    struct Store : platform::StoreReview {
        void Prepare(platform::Done done) override {
            platform::Current().mailbox.Post([=] { done({}); });
        }
        void Launch(platform::Done) override { ++launches; }
        int launches = 0;
    };
    const Store& store = services.Use<Store>(services.review);
    StartInHub();
    // The second number is the running total of launches: none after 5, one after 7 and still one
    // after 10.
    for (const auto& [id, launches] : {std::pair{5, 0}, {7, 1}, {10, 1}}) {
        Complete(id);
        Wait(1);
        Main::Instance()->RateAndReview();
        EXPECT_EQ(store.launches, launches) << id;
    }
}

TEST_F(ProgressTest, TheMapOpensLevelByLevel) {
    StartInHub();
    Game& game = TheGame();
    const auto canPlay = [&](int id) { return game.CanPlay(*game.GetLevelSettingById(id)); };
    const auto finish = [](int id) { Model::GetData(Model::LEVEL_STARS).push_back({id}); };
    EXPECT_EQ(game.GetChapterLevelToSelect(1), 10);

    EXPECT_TRUE(game.UnlockLevel(5));
    EXPECT_FALSE(game.UnlockLevel(5));
    game.UnlockLevel(102);
    EXPECT_THAT(Saved(Model::UNLOCKED_LEVELS), ElementsAre(60, 5, 102));
    EXPECT_EQ(game.GetChapterLevelToSelect(0), 5);
    for (const int id : {60, 5}) finish(id);
    EXPECT_EQ(game.GetChapterLevelToSelect(0), 102);

    // An alternative has to be redeemed as well as unlocked.
    EXPECT_FALSE(canPlay(102));
    EXPECT_EQ(game.GetFirstLockedAlternativeLevel(), 102);
    game.RedeemLevel(102);
    EXPECT_TRUE(canPlay(102));
    EXPECT_EQ(game.GetFirstLockedAlternativeLevel(), -1);

    EXPECT_FALSE(game.BossUnlocked(0));
    game.UnlockLevel(21);
    EXPECT_TRUE(game.BossUnlocked(0));
    // The boss needs the chapter's artefact as well.
    EXPECT_FALSE(canPlay(21));
    Model::SetData(Model::LAST_COMPLETED_ARTEFACT, 0, false);
    EXPECT_TRUE(canPlay(21));
    EXPECT_FALSE(canPlay(59));
    for (const int id : {102, 21}) finish(id);
    EXPECT_EQ(game.GetChapterLevelToSelect(0), 21);

    EXPECT_THAT(Achievements::ShowAchievements(), Optional(IsEmpty()));
    game.UnlockLevel(10);
    EXPECT_THAT(Achievements::ShowAchievements(), Optional(ElementsAre("chapterSignal")));
    // 60, 5, 7 and 21 come before it; the other order also counts the alternative 102.
    EXPECT_EQ(game.GetRegularLevelOrder(10), 4);
    EXPECT_EQ(game.GetLevelOrderById(10), 5);
}

}  // namespace
}  // namespace orvex
