/*
 * Plays the arcade's progression on the fixture's one game: ten boards, places 0 to 9 of a ladder,
 * in two packs of five. Solving boards moves a saved record on, which unlocks packs and pays
 * batteries; tokens redeem the packs, and a reminder and a mission follow that progress. Given and
 * GivenRemote come before StartInHub, since the game has to start on those values. A record reads
 * as game id, last completed place and last redeemed pack.
 */
#include "core/flow/InGameCurrency.h"
#include "core/services/Notifications.h"
#include "progression/missions/Missions.h"
#include "puzzles/arcade/Arcade.h"
#include "puzzles/arcade/ArcadeFixture.h"
#include "support/LogCapture.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/Windows.h"

namespace orvex {
namespace {

using namespace engine;
using namespace testing;

class ArcadeTest : public ArcadeFixture {};

TEST_F(ArcadeTest, ANewSaveGetsARecordForEachGameWrittenAtOnce) {
    StartInHub();
    // The fixture's catalogue has one game, hence one record. The -1 says that no board is
    // completed yet, and the last 0 that the first pack counts as redeemed from the start.
    EXPECT_THAT(Saved(Model::ARCADE), ElementsAre(ArcadeGameData{0, -1, 0}));
    EXPECT_TRUE(TheArcade().HasUnplayedGames());
    EXPECT_FALSE(TheArcade().HasPlayedArcade());
    EXPECT_THAT(TheArcade().GetIncompleteGamesIds(), ElementsAre(0));
}

TEST_F(ArcadeTest, AKeptRecordIsNotAddedAgainAndOneOfAGameThisBuildLacksCountsForNothing) {
    Given(Model::ARCADE, {{7, -1, 0}, {0, 3, 0}});
    StartInHub();
    // Both records stay in their saved order, and game 0 gets no second one. Game 7 is not in the
    // catalogue, so its -1 does not make HasUnplayedGames true below.
    EXPECT_THAT(Saved(Model::ARCADE), ElementsAre(ArcadeGameData{7, -1, 0}, ArcadeGameData{0, 3, 0}));
    EXPECT_EQ(Arcade::GetArcadeData(0)->lastCompletedDifficulty, 3);
    EXPECT_EQ(Arcade::GetArcadeData(5), nullptr);
    EXPECT_FALSE(TheArcade().HasUnplayedGames());
    EXPECT_TRUE(TheArcade().HasPlayedArcade());
}

TEST_F(ArcadeTest, PacksOpenInTurnAndOnlyTheNextBoardOfARedeemedPackCanBePlayed) {
    struct Case {
        ArcadeGameData record;
        int pack;
        bool locked, redeemed;
    };
    // With five boards to a pack, pack n unlocks once place 5n - 1 is completed: place 3 leaves
    // pack 1 locked, place 4 opens it. Redeeming is counted apart, so an unlocked pack can still
    // wait for its token. The last case asks for a pack 2 that the fixture's game lacks, and the
    // answer still follows from the record's numbers.
    const Case cases[] = {
        {{0, -1, 0}, 0, false, true},  // the first pack is open from the start
        {{0, -1, 0}, 1, true, false}, {{0, 3, 0}, 1, true, false},
        {{0, 4, 0}, 1, false, false},  // finished pack 0: pack 1 waits for a token
        {{0, 4, 1}, 1, false, true},  {{0, 9, 1}, 2, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "c " << c.record.lastCompletedDifficulty << ", r "
                                        << c.record.lastRedeemedPack << ", pack " << c.pack);
        EXPECT_EQ(Arcade::IsPackLocked(c.record, c.pack), c.locked);
        EXPECT_EQ(Arcade::IsPackRedeemed(c.record, c.pack), c.redeemed);
    }
    // A place is playable up to one past the last completed, if its pack is redeemed. After place
    // 2, place 1 is a replay; after place 4, place 5 comes next but belongs to pack 1, so
    // lastRedeemedPack has to be 1.
    EXPECT_TRUE(Arcade::CanPlay({0, -1, 0}, 0));
    EXPECT_FALSE(Arcade::CanPlay({0, -1, 0}, 1));
    EXPECT_TRUE(Arcade::CanPlay({0, 2, 0}, 1));
    EXPECT_FALSE(Arcade::CanPlay({0, 4, 0}, 5));
    EXPECT_TRUE(Arcade::CanPlay({0, 4, 1}, 5));
}

TEST_F(ArcadeTest, TheLastBoardOfAPackPaysItsRewardTheFirstTimeOnlyAndTheRewardWaitsForTheArcadeScreen) {
    StartInHub();
    const int batteries = SavedBalance(CurrencyType::Battery);
    for (int order = 0; order < 4; ++order) Solve(order);
    EXPECT_EQ(SavedRecord(), (ArcadeGameData{0, 3, 0}));
    EXPECT_EQ(SavedBalance(CurrencyType::Battery), batteries);

    Solve(4);
    EXPECT_EQ(SavedRecord(), (ArcadeGameData{0, 4, 0}));
    EXPECT_EQ(SavedBalance(CurrencyType::Battery), batteries + 100);
    EXPECT_TRUE(TheArcade().HasUnredeemedPack());
    // The puzzle went back to the hub: the reward is shown only once the arcade screen has faded in.
    EXPECT_TRUE(TheArcade().showRewardWindow);
    UIManager::Instance()->GotoMenu(UIMenuType::ARCADE, false);
    Wait(2);
    EXPECT_EQ(Windows::Instance()->CurrentWindowType(), WindowType::REWARD);
    EXPECT_FALSE(TheArcade().showRewardWindow);

    // Replays, of the pack's last board or of an earlier one, change nothing.
    Solve(4);
    Solve(1);
    EXPECT_EQ(SavedRecord(), (ArcadeGameData{0, 4, 0}));
    EXPECT_EQ(SavedBalance(CurrencyType::Battery), batteries + 100);
    EXPECT_FALSE(TheArcade().showRewardWindow);
}

TEST_F(ArcadeTest, TokensAreRemindedOfOnlyWhileAFinishedPackWaitsForOne) {
    StartInHub();
    const auto reminded = [&] { return !Reminder(Notifications::useTokensId).IsNull(); };
    InGameCurrency::AddCurrency(CurrencyType::ArcadeToken, 1, true, true);
    EXPECT_FALSE(reminded());
    // Five solved boards finish pack 0, which leaves pack 1 unlocked but not redeemed: only then
    // has a token a use.
    for (int order = 0; order < 5; ++order) Solve(order);
    ASSERT_TRUE(TheArcade().HasUnredeemedPack());
    InGameCurrency::AddCurrency(CurrencyType::ArcadeToken, 1, true, true);
    EXPECT_TRUE(reminded());
    EXPECT_TRUE(InGameCurrency::SpendCurrency(CurrencyType::ArcadeToken, 2, false));
    EXPECT_FALSE(reminded());
}

TEST_F(ArcadeTest, TheLastPackPaysTheBaseAndAShareForEachPackBeforeIt) {
    GivenRemote(R"({"arcadeBaseReward": 20, "arcadePerPackReward": 7})");
    Given(Model::ARCADE, {{0, 8, 1}});
    StartInHub();
    EXPECT_EQ(Arcade::GetPackReward(0), 20);
    // The reward is the base plus the share times the pack's index: 20 + 7 * 5 = 55. Pack 1,
    // finished below, pays 20 + 7 * 1 = 27.
    EXPECT_EQ(Arcade::GetPackReward(5), 55);
    const int batteries = SavedBalance(CurrencyType::Battery);
    Solve(9);
    EXPECT_EQ(SavedRecord(), (ArcadeGameData{0, 9, 1}));
    EXPECT_EQ(SavedBalance(CurrencyType::Battery), batteries + 27);
    EXPECT_THAT(TheArcade().GetIncompleteGamesIds(), IsEmpty());
    // Its last pack is redeemed: there is nothing left to spend a token on.
    EXPECT_FALSE(TheArcade().HasUnredeemedPack());
    EXPECT_FALSE(TheArcade().CanUseTokens());
}

TEST_F(ArcadeTest, OnlyTheFirstCompletionOfAGamesLastBoardCountsForTheArcadeMission) {
    const auto arcadeMissionSteps = [this] {
        const std::vector<MissionData> missions = Saved(Model::MISSIONS);
        const auto found = std::ranges::find(missions, Missions::masterMindMissionId, &MissionData::id);
        return found == missions.end() ? 0 : found->actionCount;
    };
    Given(Model::ARCADE, {{0, 7, 1}});
    StartInHub();
    Solve(8);
    EXPECT_EQ(arcadeMissionSteps(), 0);
    Solve(9);
    EXPECT_EQ(arcadeMissionSteps(), 1);
    Solve(9);
    EXPECT_EQ(arcadeMissionSteps(), 1);
}

TEST_F(ArcadeTest, UnusableTokensArePaidAsTheirBatteryReplacement) {
    Given(Model::ARCADE, {{0, 2, 1}});
    StartInHub();
    const int batteries = SavedBalance(CurrencyType::Battery);
    EXPECT_FALSE(TheArcade().HasUnredeemedPack());
    // Pack 1, the last, is already redeemed, so tokens could buy nothing. The claim of two is paid
    // as the configured number of batteries, and no token is added.
    TheGame().ClaimReward({RewardType::ArcadeToken, 2}, false, true, true);
    EXPECT_EQ(SavedBalance(CurrencyType::ArcadeToken), 0);
    EXPECT_EQ(SavedBalance(CurrencyType::Battery), batteries + RemoteConfig::Instance()->dailyChallengeBatteryReward);

    // With a pack still to buy, they are tokens.
    TheArcade().RedeemPack(0, 0);
    // RedeemPack stores the pack it is given even if that is lower than the record's, which steps
    // the save back from 1 to 0 here. Pack 1 is still locked at place 2, yet having it left to
    // redeem is enough for tokens to stay tokens.
    EXPECT_EQ(SavedRecord(), (ArcadeGameData{0, 2, 0}));
    TheGame().ClaimReward({RewardType::ArcadeToken, 2}, false, true, true);
    EXPECT_EQ(SavedBalance(CurrencyType::ArcadeToken), 2);
}

TEST_F(ArcadeTest, ProgressBeyondTheCatalogueIsKeptAndBoardsOffTheLadderOpenNothing) {
    Given(Model::ARCADE, {{0, 40, 3}});
    StartInHub();
    EXPECT_THAT(TheArcade().GetIncompleteGamesIds(), IsEmpty());
    EXPECT_FALSE(TheArcade().HasUnredeemedPack());
    EXPECT_FALSE(TheArcade().CanUseTokens());
    support::LogCapture log;
    // Places end at 9, so 10 is the first one off the ladder, and there is no game 3. Each call
    // has to log its own error and open no puzzle.
    TheArcade().PlayGame(0, 10);
    TheArcade().PlayGame(3, 0);
    Wait(1);
    EXPECT_FALSE(TheGame().puzzle);
    EXPECT_THAT(log.errors, ElementsAre("The arcade has no board 10 of puzzle game 0",
                                        "The arcade has no board 0 of puzzle game 3"));
    Solve(9);
    EXPECT_EQ(SavedRecord(), (ArcadeGameData{0, 40, 3}));
}

TEST_F(ArcadeTest, AnArcadePuzzleThatTheArcadeDidNotOpenRecordsNothing) {
    StartInHub();
    TheArcade().PlayGame(0, 0);
    AwaitUncovered();
    TheGame().puzzle->Skip();
    Wait(3);
    // Id 51 is the board at place 1, the next one due. Opened by the arcade it would move the
    // record to 1; opened straight from the game, even with the Arcade load type, it leaves the 0
    // of the first solve.
    TheGame().OpenPuzzle({0, 51}, Puzzle::PuzzleLoadType::Arcade, colors::black, true, .2f, 0);
    AwaitUncovered();
    TheGame().puzzle->Skip();
    Wait(3);
    EXPECT_EQ(SavedRecord(), (ArcadeGameData{0, 0, 0}));
    // Nor is a pack of a game without a record redeemed.
    const auto records = Saved(Model::ARCADE);
    TheArcade().RedeemPack(9, 1);
    EXPECT_EQ(Saved(Model::ARCADE), records);
}

}  // namespace
}  // namespace orvex
