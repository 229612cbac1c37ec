/*
 * Plays missions from their settings files through progress, claiming, the save, reminders and
 * achievements. The fixture writes nine missions of different kinds; a test starts the game, waits
 * until they have loaded, and then reports actions straight to `Missions` or lets levels, puzzles
 * and events do so. Live counts come from `MissionOf` and stored ones from `SavedRecord`, and
 * several tests compare the two. A second fixture starts as a new player, where the first mission
 * locks the game until its reward is paid. A fake games service holds back its sign-in to test
 * late reporting of achievements.
 */
#include <utility>

#include "core/flow/GameProgress.h"
#include "core/level/Level.h"
#include "core/services/Achievements.h"
#include "core/services/Notifications.h"
#include "core/settings/MissionSetting.h"
#include "engine/canvas/Button.h"
#include "engine/text/Text.h"
#include "platform/GamesService.h"
#include "progression/missions/MissionsFixture.h"
#include "progression/robot/CustomizableCharacter.h"
#include "support/LogCapture.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/LocalizedText.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/Windows.h"

namespace orvex {
namespace {

using namespace engine;
using namespace testing;
using enum MissionActionType;
using enum MissionObjectType;

// The live balance in the model; `SavedBalance` gives the one in the save, and the claiming test
// checks both.
int Batteries() {
    return Model::GetCurrency(CurrencyType::Battery);
}

class MissionsTest : public MissionsFixture {
protected:
    MissionsTest() {
        // Without a `completeActionCount` one action completes a mission, so a single Use of Fire
        // finishes this one.
        AddMission(
            0, "class: MissionSetting, actionType: Use, objectType: Fire, reward: {rewardType: Battery, amount: 20}");
        AddMission(1,
                   "class: MissionSetting, actionType: Collect, objectType: Key, completeActionCount: 3, "
                   "reward: {rewardType: Battery, amount: 30}");
        // Wants keys just as mission 1 does, but only while the robot wears head 3. One report can
        // therefore move mission 1 and leave this one where it was.
        AddMission(2,
                   "class: MissionSetting, actionType: Collect, objectType: Key, completeActionCount: 2, "
                   "requiredSkinId: 3");
        // Shares its object type with missions 1 and 2, so a key report would move it too if the
        // Custom action did not keep it out.
        AddMission(3, "class: MissionSetting, actionType: Custom, objectType: Key");
        AddMission(4, "class: CompleteLevelsMissionSetting, levelType: Snow, completeActionCount: 5");
        AddMission(5, "class: MissionSetting, actionType: Solve, objectType: Puzzle, completeActionCount: 5");
        AddMission(6, "class: CompleteArtefactMission, completeActionCount: 2");
        // Only the head is named here. Saving the robot counts while it wears head 0 and stops
        // counting once the head is changed.
        AddMission(7,
                   "class: CustomizeCharacterMissionSetting, completeActionCount: 3, character: "
                   "{headId: 0, upperBodyId: -1, lowerBodyId: -1, primaryColorId: -1, secondaryColorId: -1}");
        // Has neither an action nor an object type, so it moves through `ProgressMinigameMission`.
        // Its id leaves a gap after 7, which puts the sorting to the test.
        AddMission(25,
                   "class: MissionSetting, completeActionCount: 2, "
                   "reward: {rewardType: Skin, skinReward: {type: Preset, id: 5}}");
    }

    // Missions arrive some frames after the start, and `MissionOf` throws for one that is not
    // there yet.
    void StartPlaying() {
        StartInHub();
        AwaitMissions();
    }
    /// Every story level and every arcade board done, and those missions claimed.
    void GivenStoryAndArcadeDone(std::initializer_list<int> claimedMissions) {
        // Seeds the save only, so it must be called before the game starts.
        std::vector<LevelStarsData> stars;
        for (const int id : {60, 5, 102, 7, 21, 10, 59}) stars.push_back({.levelId = id, .stars = 3});
        Given(Model::LEVEL_STARS, stars);
        std::vector<ArcadeGameData> arcade;
        for (int game = 0; game < 6; ++game) arcade.push_back({.gameId = game, .lastCompletedDifficulty = 999});
        Given(Model::ARCADE, arcade);
        std::vector<MissionData> missions;
        // Five is the largest `completeActionCount` among the missions above, so this one number
        // completes whichever of them is listed.
        for (const int id : claimedMissions) missions.push_back({.id = id, .actionCount = 5, .claimed = true});
        Given(Model::MISSIONS, missions);
    }
    // Enters where a piece in a room would report. The name alone identifies the object, so none
    // by that name has to exist in the level.
    static void Report(MissionActionType action, MissionObjectType object, const std::string& name) {
        TheMissions().OnLevelMissionAction(action, object, name);
    }
    static int Count(int id) { return MissionOf(id).actionCount; }
};

TEST_F(MissionsTest, TheSettingsLoadInIdOrderAndEachGetsARecordInTheSave) {
    StartPlaying();
    std::vector<int> ids;
    for (const Mission& mission : TheMissions().AllMissions()) ids.push_back(mission.Id());
    // The order is by number. Sorted by file name, Mission25 would land between Mission2 and
    // Mission3.
    EXPECT_THAT(ids, ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 25));
    EXPECT_THAT(Saved(Model::MISSIONS), SizeIs(9));
    EXPECT_EQ(SavedRecord(25).actionCount, 0);
}

TEST_F(MissionsTest, AnObjectCountsOnceInEachLevelForARunWhateverTheReplays) {
    StartPlaying();
    GoTo("Level07");
    Report(Collect, Key, "KeyA");
    Report(Collect, Key, "KeyA");
    EXPECT_EQ(Count(1), 1);
    Report(Collect, Key, "KeyB");
    EXPECT_EQ(Count(1), 2);
    EXPECT_EQ(SavedRecord(1).actionCount, 2);
    // A custom mission never counts what the pieces report, and another object kind counts for nobody.
    EXPECT_EQ(Count(3), 0);
    Report(Collect, Fish, "KeyC");
    EXPECT_EQ(Count(1), 2);

    // What has been counted is told apart by level as well as by name, so KeyA counts again here.
    // After KeyA and KeyB in Level07 this is the third of three, and the mission is complete.
    GoTo("Level10");
    Report(Collect, Key, "KeyA");
    EXPECT_TRUE(MissionOf(1).isComplete);
    EXPECT_EQ(SavedRecord(1).actionCount, 3);
    // A complete mission takes no more steps.
    Report(Collect, Key, "KeyD");
    EXPECT_EQ(Count(1), 3);
}

TEST_F(MissionsTest, AMissionForAHeadCountsOnlyWhileTheRobotWearsItAndForgetsWhatItMissed) {
    StartPlaying();
    GoTo("Level07");
    Report(Collect, Key, "KeyA");
    EXPECT_EQ(Count(2), 0);
    // The same KeyA is reported again after the head is put on. It counts only because the earlier
    // report, which the mission could not use, was not remembered as seen.
    CustomizableCharacter::Instance()->SetCharacterStateBodyPart(BodyPart::Head, 3);
    Report(Collect, Key, "KeyA");
    EXPECT_EQ(Count(2), 1);
}

TEST_F(MissionsTest, EachLevelOfAThemeCountsOnceInARunAndOtherLevelsNotAtAll) {
    StartPlaying();
    for (const char* level : {"Level07", "Level07", "Level10"}) {
        GoTo(level);
        TheGame().LevelComplete();
        AwaitUncovered();
    }
    // Three levels were finished, but only the first visit to Level07 counts: the second is a
    // repeat, and Level10 adds nothing to a Snow mission.
    EXPECT_EQ(Count(4), 1);
}

TEST_F(MissionsTest, APuzzleCountsWhenItIsSolvedInALevelButNotInTheArcade) {
    StartPlaying();
    GoTo("Level07");
    // Both rounds open the same board with Level07 as the current level, so the load type is what
    // differs between them.
    for (const Puzzle::PuzzleLoadType loadType : {Puzzle::PuzzleLoadType::Level, Puzzle::PuzzleLoadType::Arcade}) {
        TheGame().OpenPuzzle({0, 1}, loadType, colors::black, true, .2f, 0);
        AwaitUncovered();
        Puzzles::SkipPuzzle();
        Wait(3);
    }
    EXPECT_EQ(Count(5), 1);
}

TEST_F(MissionsTest, ArtefactsTheRobotAndTheArcadeCountEveryTime) {
    StartPlaying();
    // The same artefact twice makes two of two: unlike objects in a level, artefacts are not told
    // apart by id.
    TheMissions().OnArtefactComplete(1);
    TheMissions().OnArtefactComplete(1);
    EXPECT_TRUE(MissionOf(6).isComplete);

    // Three saves make two steps, because the one raised with false is not counted.
    CustomizableCharacter::OnCharacterSaved.Raise(true);
    CustomizableCharacter::OnCharacterSaved.Raise(false);
    CustomizableCharacter::OnCharacterSaved.Raise(true);
    EXPECT_EQ(Count(7), 2);
    CustomizableCharacter::Instance()->SetCharacterStateBodyPart(BodyPart::Head, 2);
    CustomizableCharacter::OnCharacterSaved.Raise(true);
    EXPECT_EQ(Count(7), 2);

    TheMissions().ProgressMinigameMission();
    EXPECT_EQ(SavedRecord(25).actionCount, 1);
    TheMissions().ProgressMinigameMission();
    EXPECT_TRUE(MissionOf(25).CanRedeem());
}

TEST_F(MissionsTest, AStepShowsTheBoxWithTheProgressAndHidesItLater) {
    StartPlaying();
    GoTo("Level07");
    Report(Collect, Key, "KeyA");
    const Object& box = Find("MissionBox");
    // It drops in after the mission's delay.
    Wait(MissionOf(1).setting->completeDelay + .1f);
    EXPECT_TRUE(box.IsActive());
    EXPECT_EQ(Find("MissionBox/Row/Title").Get<LocalizedText>()->TextComponent()->text,
              "Key Keeper - <uppercase>1/3</uppercase>");
    // At 1/3 there is nothing to claim: the box offers the way to the quests window and shows no
    // prize.
    EXPECT_TRUE(Find("MissionBox/Arrow").IsActive());
    EXPECT_TRUE(Find("MissionBox/Hit").Get<CustomButton>()->IsEnabled());
    EXPECT_FALSE(Find("MissionBox/Row/Prize").IsActive());
    // Brackets the hiding: the box is still there 4.9 seconds after the delay and gone at 5.1.
    Wait(4.8f);
    EXPECT_TRUE(box.IsActive());
    Wait(.2f);
    EXPECT_FALSE(box.IsActive());
}

TEST_F(MissionsTest, ClaimingPaysOnceWritesTheSaveAndTheReminderWaitsOnlyForUnclaimedOnes) {
    StartPlaying();
    GoTo("Level07");
    for (const char* key : {"KeyA", "KeyB", "KeyC"}) Report(Collect, Key, key);
    EXPECT_TRUE(TheMissions().HasUnclaimedMissions());
    EXPECT_FALSE(Reminder(Notifications::claimMissionId).IsNull());

    const int before = Batteries();
    TheMissions().ClaimReward(MissionOf(1), false);
    // The second claim must find the mission already claimed and pay nothing; the balance rises by
    // 30, not 60.
    TheMissions().ClaimReward(MissionOf(1), false);
    EXPECT_EQ(Batteries(), before + 30);
    EXPECT_TRUE(SavedRecord(1).claimed);
    EXPECT_EQ(SavedBalance(CurrencyType::Battery), before + 30);
    // Missions still in progress do not count as unclaimed. Mission 1 was the only complete one,
    // so claiming it also removes the reminder.
    EXPECT_FALSE(TheMissions().HasUnclaimedMissions());
    EXPECT_TRUE(Reminder(Notifications::claimMissionId).IsNull());
}

TEST_F(MissionsTest, SkinQueriesGoByPresetWhateverTheRewardsType) {
    StartPlaying();
    // This query looks at the skin a mission gives as its reward, while `GetMissionSkin` below
    // looks at the skin a mission requires. Mission 25 gives preset 5 and mission 2 requires
    // preset 3.
    EXPECT_EQ(TheMissions().GetSkinMission({BodyPart::Preset, 5}), &MissionOf(25));
    // A battery reward keeps the default skin part, preset 0.
    EXPECT_EQ(TheMissions().GetSkinMission({BodyPart::Preset, 0}), &MissionOf(0));
    EXPECT_EQ(TheMissions().GetMissionSkin({BodyPart::Preset, 3}), &MissionOf(2));
    EXPECT_EQ(TheMissions().GetMissionSkin({BodyPart::Preset, 4}), nullptr);
}

TEST_F(MissionsTest, TheLastMissionDoneEarnsBothAchievementsWhenTheRestOfTheGameIsDone) {
    // Every story level and every arcade board done, and every mission but the second.
    GivenStoryAndArcadeDone({0, 2, 3, 4, 5, 6, 7, 25});
    StartPlaying();
    EXPECT_FLOAT_EQ(GameProgress::GetMissionsProgress(), 8.f / 9);
    // The service does answer, with an empty list; that differs from having no list at all.
    EXPECT_THAT(Achievements::ShowAchievements(), Optional(IsEmpty()));

    GoTo("Level07");
    for (const char* key : {"KeyA", "KeyB", "KeyC"}) Report(Collect, Key, key);
    // Nothing has been claimed here, so completing mission 1 is enough to lift the progress from
    // 8/9 to 1.
    EXPECT_EQ(GameProgress::GetMissionsProgress(), 1);
    Step();
    EXPECT_THAT(
        Achievements::ShowAchievements(),
        Optional(UnorderedElementsAre(Missions::allMissionsAchievement, Achievements::gameProgressAchievement)));
}

/// A games service whose sign-in answers only when the test says so, and which lists what it was told.
struct SlowSignIn : platform::GamesService {
    platform::Done answer;
    bool signedIn = false;
    std::vector<std::string> reported;

    // Keeps the callback instead of calling it, which leaves the sign-in pending until `Answer`.
    void SignIn(platform::Done done) override { answer = std::move(done); }
    bool IsSignedIn() override { return signedIn; }
    void ReportProgress(const std::string& id, double, platform::Done done) override {
        reported.push_back(id);
        done(std::nullopt);
    }
    std::optional<std::vector<std::string>> ShowAchievements() override { return reported; }
    // The flag is set first, so that a callback asking `IsSignedIn` gets true. `answer` is emptied
    // before the call, so a callback that starts another sign-in can store a new one without it
    // being lost.
    void Answer() {
        signedIn = true;
        std::exchange(answer, {})(std::nullopt);
    }
};

TEST_F(MissionsTest, WhatWasDoneBeforeTheSignInIsReportedOnceItAnswers) {
    // Put in place before the start, so that the game's own sign-in request reaches this service.
    auto& games = services.Use<SlowSignIn>(services.games);
    // The whole game done, as on a save brought from another phone.
    GivenStoryAndArcadeDone({0, 1, 2, 3, 4, 5, 6, 7, 25});
    StartPlaying();
    ASSERT_EQ(GameProgress::GetTotalProgress(), 1);
    // The missions were looked at before anybody was signed in, so nothing reached the service then.
    ASSERT_TRUE(games.answer);
    EXPECT_THAT(games.reported, IsEmpty());

    games.Answer();
    // The match is exact: each of the two achievements is reported once, and nothing else is.
    EXPECT_THAT(games.reported,
                UnorderedElementsAre(Missions::allMissionsAchievement, Achievements::gameProgressAchievement));
}

/// A new player, in the game's tutorial.
class TutorialMissionTest : public MissionsTest {
protected:
    // Uses `Start` and not `StartInHub`, so the player is still in the tutorial. One report
    // completes mission 0, which leaves its reward waiting when this returns.
    void LightTheKiln() {
        Start();
        GoTo("Level60");
        AwaitMissions();
        Report(Use, Fire, "Match");
    }
};

TEST_F(TutorialMissionTest, TheFirstMissionHoldsTheGameStillAndPaysItselfFiveSecondsLater) {
    LightTheKiln();
    const int before = Batteries();
    EXPECT_TRUE(UIManager::Instance()->Locked());
    EXPECT_TRUE(TheGame().level->IsLocked());
    EXPECT_TRUE(Find("MissionBox/Row/Claim").IsActive());
    // The two waits bracket the five seconds: still unclaimed at 4.8, paid by 5.2.
    Wait(4.8f);
    EXPECT_FALSE(MissionOf(0).isClaimed);
    Wait(.4f);
    EXPECT_TRUE(SavedRecord(0).claimed);
    EXPECT_EQ(Batteries(), before + 20);
    EXPECT_FALSE(UIManager::Instance()->Locked());
    // Paying by itself opens no reward window, whereas a claim pressed in the box does.
    EXPECT_NE(Windows::Instance()->CurrentWindowType(), WindowType::REWARD);
}

TEST_F(TutorialMissionTest, ClaimingItInTheBoxUnlocksAtOnceAndPaysOnlyThen) {
    LightTheKiln();
    const int before = Batteries();
    Wait(MissionOf(0).setting->completeDelay + .5f);
    // While the claim waits, the row's button is the box's only action; once paid, the box just waits to leave.
    const CustomButton& toQuests = *Find("MissionBox/Hit").Get<CustomButton>();
    EXPECT_FALSE(toQuests.IsEnabled());
    Find("MissionBox/Row/Claim").Get<Button>()->OnClick.Raise();
    EXPECT_FALSE(toQuests.IsEnabled());
    EXPECT_FALSE(UIManager::Instance()->Locked());
    EXPECT_EQ(Batteries(), before + 20);
    EXPECT_EQ(Windows::Instance()->CurrentWindowType(), WindowType::REWARD);
    // Runs past the moment when the mission would have paid itself. The balance stays at 20 more,
    // so the pressed claim has cancelled the automatic one.
    Wait(6);
    EXPECT_EQ(Batteries(), before + 20);
    EXPECT_FALSE(Find("MissionBox").IsActive());
}

TEST_F(TutorialMissionTest, OneLeftUnclaimedInTheLastRunIsPaidQuietlyAtStartOutsideAnyRoom) {
    // One action is all mission 0 needs, so this record is complete but unpaid.
    Given(Model::MISSIONS, {{.id = 0, .actionCount = 1, .claimed = false}});
    const support::LogCapture log;
    Start();
    AwaitMissions();
    EXPECT_TRUE(MissionOf(0).isClaimed);
    EXPECT_TRUE(SavedRecord(0).claimed);
    // Of these, 20 are the reward of mission 0, paid without any level being entered.
    EXPECT_EQ(SavedBalance(CurrencyType::Battery), 30);
    EXPECT_THAT(log.errors, IsEmpty());
}

}  // namespace
}  // namespace orvex
