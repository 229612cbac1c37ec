/*
 * Starts the game's model on a fake folder, whose files are strings in memory, and checks what the
 * model then holds and how often it writes. A test may put bytes where the main file belongs, then
 * calls StartModel and compares the entries with a listing in text. The folder outlives a restart
 * within a test, so a second StartModel reads what the first run wrote.
 */
#include <sstream>

#include <gmock/gmock.h>

#include "core/save/Model.h"
#include "core/save/Persistence.h"
#include "support/FakeServices.h"
#include "support/LogCapture.h"
#include "support/game/SaveText.h"
#include "support/game/Saves.h"

namespace orvex {
namespace {

using support::SampleSave;
using support::StartModel;
using testing::ElementsAre;
using testing::HasSubstr;

struct ModelTest : testing::Test {
    support::FakeServices services;
    std::string& MainFile() { return services.folder.contents[Persistence::savePath]; }

    /// Each line of the listing is `key = value`.
    static void ExpectListing(const std::string& listing) {
        std::istringstream lines(listing);
        for (std::string line; std::getline(lines, line);) {
            // The key ends at the first space, so "music = 0.5" looks up "music". A missing entry
            // ends only this helper, not the test that called it.
            const std::string key = line.substr(0, line.find(' '));
            ASSERT_TRUE(Model::Find(key)) << key;
            EXPECT_EQ(key + " = " + support::ToText(*Model::Find(key)), line);
        }
    }
};

TEST_F(ModelTest, SamplesHoldWhatTheirListingsSayAlsoAfterASave) {
    for (const auto& [sample, listing] :
         {std::pair{"played.dat", "played.txt"}, {"old.dat", "old.txt"}, {"foreign.dat", "played.txt"}}) {
        SCOPED_TRACE(sample);
        MainFile() = SampleSave(sample);
        StartModel();
        ExpectListing(SampleSave(listing));
        // The second start reads what this save wrote, so a value that loads well but is written
        // wrongly shows up here.
        Persistence::Save();
        StartModel();
        ExpectListing(SampleSave(listing));
    }
}

TEST_F(ModelTest, OnlyTheFirstTwoStartsWriteTheFile) {
    StartModel();
    ExpectListing(R"(firstRun = true
updateStoryVersion = true
unlockedLevels = [60]
currencies = {ArcadeToken: 0, Battery: 10}
lastPromoTime = 2030-01-09T01:30:00.0000000
language = "English")");
    EXPECT_FALSE(Model::Find("bonusChest"));
    EXPECT_EQ(Model::GetData(Model::BONUS_CHEST), engine::DateTime());
    EXPECT_EQ(services.folder.writes, 1);

    // The second start finds the first run over and records that, which is the second write; the
    // third has nothing to change, so the count stays at 2.
    for (int start = 2; start <= 3; ++start) {
        StartModel();
        EXPECT_FALSE(Model::GetData(Model::FIRST_RUN));
        EXPECT_EQ(services.folder.writes, 2);
    }
}

TEST_F(ModelTest, AnOldSaveIsCompletedAndKeepsItsStory) {
    MainFile() = SampleSave("old.dat");
    StartModel();
    EXPECT_FALSE(Model::GetData(Model::UPDATE_STORY_VERSION));
    EXPECT_TRUE(Model::GetData(Model::ARCADE_TUTORIAL));
    EXPECT_EQ(services.folder.writes, 1);
}

TEST_F(ModelTest, AValueOfTheWrongTypeIsLoggedAndGetsItsDefault) {
    SaveTable table;
    table.Set("quality", std::string("high"));
    // An empty list still has an item type, so it counts as wrong just as a filled one would.
    table.Set("unlockedLevels", std::vector<MissionData>());
    table.Set("bonusChest", 4);
    table.Set("gameTutorialStep", 100);
    MainFile() = table.Serialize();

    const support::LogCapture log;
    StartModel();
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("unlockedLevels"), HasSubstr("quality"), HasSubstr("bonusChest")));
    ExpectListing("quality = 3\nunlockedLevels = [60]\ngameTutorialStep = 100");
    EXPECT_FALSE(Model::Find("bonusChest"));
}

TEST_F(ModelTest, AListChangedInPlaceReachesTheFileWithAnyonesNextSave) {
    StartModel();
    // GetData hands out the stored list itself, so this changes the table without any write.
    Model::GetData(Model::LEVEL_STARS).push_back({60, 2, LevelType::Boss});
    Model::SetData(Model::MUSIC, 0.5f, false);
    EXPECT_EQ(services.folder.writes, 1);
    Model::ChallengeRewardClaimed(7);
    // A second claim of the same number adds nothing: the listing below holds a single 7.
    Model::ChallengeRewardClaimed(7);

    StartModel();
    ExpectListing(R"(levelStars = [LevelStarsData(levelId: 60, stars: 2, levelType: Boss)]
music = 0.5
dailyChallengeRewards = [7])");
}

TEST_F(ModelTest, ABalanceNeitherGoesBelowZeroNorWrapsRound) {
    StartModel();
    // A new player has 10 batteries, so the true sum would be 2147483657; the balance stops at the
    // largest int instead.
    Model::AddCurrency(CurrencyType::Battery, std::numeric_limits<int>::max(), false);
    Model::AddCurrency(CurrencyType::ArcadeToken, -50, false);
    ExpectListing("currencies = {ArcadeToken: 0, Battery: 2147483647}");
}

TEST_F(ModelTest, NothingIsKeptOrWrittenBeforeItStarts) {
    Model::Close();
    Model::SetData(Model::SOUND, true, true);
    Model::GetData(Model::UNLOCKED_LEVELS).push_back(1);
    Model::AddCurrency(CurrencyType::Battery, 5, true);
    EXPECT_FALSE(Model::GetData(Model::SOUND));
    // The item pushed above went into a list that isn't kept, so asking again yields an empty one.
    EXPECT_TRUE(Model::GetData(Model::UNLOCKED_LEVELS).empty());
    EXPECT_TRUE(services.folder.contents.empty());
}

}  // namespace
}  // namespace orvex
