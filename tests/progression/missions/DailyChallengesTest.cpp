/*
 * Drives the daily challenge rotation through a whole running game on a clock that each test sets.
 * The fixture writes a small settings file and installs the clock before anything starts. A test
 * that runs the game then seeds the save, starts, and acts either on the `DailyChallenges`
 * instance or by solving boards and finishing levels. Results are read mostly from the save, so a
 * change that stays in memory alone does not pass those checks. Seeding has to come before the
 * start, because the game acts on an overdue change while it starts.
 */
#include <iomanip>
#include <sstream>

#include "core/services/Notifications.h"
#include "engine/canvas/Button.h"
#include "engine/scene/Clock.h"
#include "progression/missions/DailyChallenges.h"
#include "progression/missions/MissionsFixture.h"
#include "support/LogCapture.h"
#include "ui/framework/Windows.h"

namespace orvex {
namespace {

using namespace engine;
using namespace testing;

// The text must be a valid date, as the parse result is dereferenced at once.
DateTime At(std::string_view text) {
    return *DateTime::Parse(text);
}

// Reads the text as local time. The -1 lets `mktime` work out whether daylight saving applies on
// that date; a plain 0 would shift summer dates by an hour in zones that have it.
WallTime LocalWall(const std::string& text) {
    std::tm parts{.tm_isdst = -1};
    std::istringstream words(text);
    words >> std::get_time(&parts, "%Y-%m-%d %H:%M:%S");
    return std::chrono::system_clock::from_time_t(std::mktime(&parts));
}

/// A player's clock that starts where the test says, and three challenges: two boards; a challenge level and a board;
/// one board.
class DailyChallengesTest : public MissionsFixture {
protected:
    DailyChallengesTest() {
        // The lambda reads `start` at every call and adds the seconds the game has run, so waiting
        // in a test also moves the wall clock. With a start of 02:59:50, eleven seconds of play
        // give 03:00:01.
        world.Install<Clock>([this] {
            const std::chrono::duration<double> played(The<Clock>().RealNow());
            return start + std::chrono::duration_cast<WallTime::duration>(played);
        });
        // The ids matter to the tests: a finished board is saved under its two ids, so {0, 100}
        // becomes Puzzle0100, and rewards are offered in the order 5, 6, 7.
        Write("Settings/DailyChallenges.yaml", R"(
class: DailyChallengeSettings
challenges:
  - {id: 0, challengeItems: [{puzzleSettings: {puzzleId: 0, difficultyId: 100}}, {puzzleSettings: {puzzleId: 0, difficultyId: 101}}]}
  - {id: 1, challengeItems: [{levelSettings: Settings/Level200}, {puzzleSettings: {puzzleId: 0, difficultyId: 102}}]}
  - {id: 2, challengeItems: [{puzzleSettings: {puzzleId: 0, difficultyId: 103}}]}
rewards:
  - {id: 5, rewardType: Battery, amount: 50}
  - {id: 6, rewardType: ArcadeToken, amount: 2}
  - {id: 7, rewardType: Skin, skinReward: {type: Preset, id: 3}}
)");
        // The base fixture points the missions label at a folder of the test's own, and this is
        // the one mission put there.
        AddMission(0, "class: MissionSetting, actionType: Use, objectType: Fire");
        // Subscribed before the game starts, so updates raised during the start are counted too.
        DailyChallenges::OnChallengeItemUpdate.Add(&listener, [this] { ++itemUpdates; });
    }

    // Sets only the base of the clock. Call it before starting, since a later call would make the
    // running game's time jump.
    void StartAt(const std::string& localTime) { start = LocalWall(localTime); }
    /// Past the tutorial, with the day's challenge and its reward; its change comes at the next 03:00.
    void StartWith(DailyChallengeData record, std::vector<int> claimedRewards = {}) {
        // Noon on the 10th is before the seeded change on the 11th, so the start leaves the given
        // challenge in place. A change already past would rotate it away. In the record the first
        // number is the challenge id and the second the reward id: {2, 5} is challenge 2 offering
        // reward 5.
        StartAt("2030-01-10 12:00:00");
        Given(Model::CHALLENGE_RESET_TIME, At("2030-01-11 03:00:00"));
        Given(Model::DAILY_CHALLENGE, std::move(record));
        Given(Model::DAILY_CHALLENGE_REWARDS, std::move(claimedRewards));
        StartInHub();
    }
    // Opens the board directly, without going through the challenge, so that the load type is the
    // caller's choice. The closing wait lets the game deal with the solved board before a test
    // reads the save.
    void Solve(PuzzleSettings board, Puzzle::PuzzleLoadType loadType) {
        TheGame().OpenPuzzle(board, loadType, colors::black, true, .2f, 0);
        AwaitUncovered();
        Puzzles::SkipPuzzle();
        Wait(3);
    }

    static DailyChallenges& Daily() { return *DailyChallenges::Instance(); }
    DailyChallengeData SavedChallenge() { return Saved(Model::DAILY_CHALLENGE); }

    WallTime start = LocalWall("2030-01-10 12:00:00");
    int itemUpdates = 0;
    Referent listener;
};

TEST_F(DailyChallengesTest, TheDayChangesAtThreeAndAtThreeItselfTheNextChangeIsTomorrows) {
    const std::pair<const char*, const char*> cases[] = {
        {"2030-01-10 00:00:00", "2030-01-10 03:00:00"}, {"2030-01-10 02:59:00", "2030-01-10 03:00:00"},
        {"2030-01-10 03:00:00", "2030-01-11 03:00:00"}, {"2030-01-10 03:01:00", "2030-01-11 03:00:00"},
        {"2030-12-31 23:59:59", "2031-01-01 03:00:00"},
    };
    // Each result is strictly later than its input. At exactly 03:00:00 the answer is the next
    // day, so a change that has just been handled is not due again at once.
    for (const auto& [now, next] : cases) EXPECT_EQ(DailyChallenges::NextResetAfter(At(now)).Text(), next) << now;
}

TEST_F(DailyChallengesTest, ANewPlayerJustBeforeThreeMeetsTheChangeThenAndIsRemindedOfTheNextOne) {
    StartAt("2030-01-10 02:59:50");
    Start();
    AwaitUncovered();
    EXPECT_EQ(Saved(Model::CHALLENGE_RESET_TIME).Text(), "2030-01-10 03:00:00");
    EXPECT_EQ(SavedChallenge().id, 0);

    // Ten seconds reach 03:00:00 and the eleventh passes it, so the change happens while the game
    // is running.
    Wait(11);
    EXPECT_EQ(SavedChallenge().id, 1);
    EXPECT_EQ(Saved(Model::CHALLENGE_RESET_TIME).Text(), "2030-01-11 03:00:00");
    EXPECT_EQ(Reminder(Notifications::dailyChallengeId)["fireTime"].As<std::string>(), "2030-01-11 03:00:00");
    // One more second must not rotate again, which it would if the reset time had not moved on to
    // the 11th.
    Wait(1);
    EXPECT_EQ(SavedChallenge().id, 1);
}

TEST_F(DailyChallengesTest, DaysMissedWhileClosedMoveTheRotationOnlyOnce) {
    Given(Model::CHALLENGE_RESET_TIME, At("2030-01-10 03:00:00"));
    StartAt("2030-01-13 10:00:00");
    Start();
    AwaitUncovered();
    EXPECT_EQ(SavedChallenge().id, 1);
    // The next change is counted from the present, not from the missed one: 10:00 on the 13th
    // gives 03:00 on the 14th.
    EXPECT_EQ(Saved(Model::CHALLENGE_RESET_TIME).Text(), "2030-01-14 03:00:00");
    EXPECT_FALSE(Reminder(Notifications::dailyChallengeId).IsNull());
}

TEST_F(DailyChallengesTest, AClaimedRewardGivesWayAnUnclaimedOneCarriesOverAndBatteriesStandInAtTheEnd) {
    // Challenge 2 is the last, so the rotation wraps to 0. Reward 5 is claimed and gives way to 6;
    // nobody claims 6, so the second change keeps it.
    StartWith({2, 5}, {5});
    Daily().NextChallenge();
    EXPECT_EQ(Daily().CurrentChallengeData()->id, 0);
    EXPECT_EQ(Daily().GetCurrentReward().id, 6);
    Daily().NextChallenge();
    EXPECT_EQ(Daily().GetCurrentReward().id, 6);

    // The skin is owned, so it can no more be offered than the claimed ones.
    Model::SetData(Model::DAILY_CHALLENGE_REWARDS, {5, 6}, false);
    TheGame().UnlockCharacterPart({BodyPart::Preset, 3}, false);
    Daily().NextChallenge();
    const ChallengeReward stand = Daily().GetCurrentReward();
    EXPECT_EQ(stand.id, DailyChallenges::replaceRewardId);
    EXPECT_EQ(stand.rewardType, RewardType::Battery);
    EXPECT_EQ(stand.amount, RemoteConfig::Instance()->dailyChallengeBatteryReward);
    Model::ChallengeRewardClaimed(DailyChallenges::replaceRewardId);
    Daily().NextChallenge();
    EXPECT_EQ(Daily().GetCurrentReward().id, DailyChallenges::replaceRewardId);
}

TEST_F(DailyChallengesTest, ARewardThatTheListNoLongerHasGivesWayAtStart) {
    // Capturing starts before the game does, so errors logged while the unknown reward 42 is
    // replaced are caught as well.
    const support::LogCapture log;
    StartWith({0, 42}, {5});
    EXPECT_EQ(Daily().GetCurrentReward().id, 6);
    Windows::Instance()->OpenQuestsWindow(1);
    Wait(1);
    EXPECT_EQ(Windows::Instance()->CurrentWindowType(), WindowType::QUESTS);
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(DailyChallengesTest, ABoardOfTheChallengeCountsOnceAndOnlyWhenItIsPlayedAsOne) {
    StartWith({0, 5});
    Daily().LoadChallenge(Daily().CurrentSetting()->challengeItems[0]);
    AwaitUncovered();
    Puzzles::SkipPuzzle();
    Wait(3);
    EXPECT_THAT(SavedChallenge().completedItems, ElementsAre("Puzzle0100"));
    EXPECT_EQ(itemUpdates, 1);

    // Board 100 is already listed, so it neither joins the list twice nor raises another update.
    // Board 101 belongs to the challenge, but a solve loaded as Arcade does not count.
    Solve({0, 100}, Puzzle::PuzzleLoadType::Challenge);
    Solve({0, 101}, Puzzle::PuzzleLoadType::Arcade);
    EXPECT_THAT(SavedChallenge().completedItems, ElementsAre("Puzzle0100"));
    EXPECT_EQ(itemUpdates, 1);
    EXPECT_FALSE(Daily().IsChallengeComplete());
    Solve({0, 101}, Puzzle::PuzzleLoadType::Challenge);
    EXPECT_TRUE(Daily().IsChallengeComplete());
}

TEST_F(DailyChallengesTest, AChallengeLevelCountsWhenItIsFinished) {
    StartWith({1, 5});
    GoTo("Level200");
    TheGame().LevelComplete();
    Wait(1);
    EXPECT_THAT(SavedChallenge().completedItems, ElementsAre("Level200"));
}

TEST_F(DailyChallengesTest, ClaimingPaysTheRewardAndRemembersIt) {
    StartWith({2, 5});
    Solve({0, 103}, Puzzle::PuzzleLoadType::Challenge);
    // Read after the solve, so that the difference of 50 is the claim's alone.
    const int before = SavedBalance(CurrencyType::Battery);
    Daily().ClaimReward();
    EXPECT_EQ(SavedBalance(CurrencyType::Battery), before + 50);
    EXPECT_TRUE(SavedChallenge().claimed);
    EXPECT_THAT(Saved(Model::DAILY_CHALLENGE_REWARDS), ElementsAre(5));
    EXPECT_EQ(Windows::Instance()->CurrentWindowType(), WindowType::REWARD);
    // Tomorrow's reward is another.
    Daily().NextChallenge();
    EXPECT_EQ(Daily().GetCurrentReward().id, 6);
}

TEST_F(DailyChallengesTest, TheTimeUpBoxShowsOnlyForAChangeInsideTheChallenge) {
    StartWith({0, 5});
    const Object& box = Find("TimeUp");
    Daily().NextChallenge();
    Wait(.5f);
    EXPECT_FALSE(box.IsActive());
    // The first change moved challenge 0 to 1, whose first item is Level200. The second change
    // therefore comes while the player is in a challenge level, and the box shows.
    Daily().LoadChallenge(Daily().CurrentSetting()->challengeItems[0]);
    AwaitUncovered();
    Daily().NextChallenge();
    Wait(.5f);
    EXPECT_TRUE(box.IsActive());
}

}  // namespace
}  // namespace orvex
