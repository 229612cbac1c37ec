/*
 * Checks that a saved table survives failed writes, damaged files and leftovers. A save normally
 * keeps the former main file as the backup, and a load turns to the backup when the main file
 * can't be read. The tests set up the folder's files directly or make an operation fail, save a
 * score through Model, and restart to see which table comes back. One test uses a real folder on
 * disk, and another feeds in files damaged at random.
 */
#include <chrono>
#include <random>

#include <gmock/gmock.h>

#include "core/save/Model.h"
#include "core/save/Persistence.h"
#include "core/save/nrbf/Graph.h"
#include "platform/desktop/DiskFolder.h"
#include "support/FakeServices.h"
#include "support/Folders.h"
#include "support/LogCapture.h"
#include "support/game/Saves.h"

namespace orvex {
namespace {

using support::SampleSave;
using support::StartModel;
using testing::ElementsAre;
using testing::Pair;
using testing::StartsWith;

const std::string mainFile = "pebblewickLanternfall.dat";
const std::string backupFile = mainFile + ".bak";
const std::string tempFile = mainFile + ".temp";

/// The tests tell tables apart by the high score.
struct PersistenceTest : testing::Test {
    support::FakeServices services;
    // Refers into services, so it must be declared after it.
    std::map<std::string, std::string>& files = services.folder.contents;
    support::LogCapture log;

    static void Save(int score) { Model::SetData(Model::BONUS_GAME_HIGH_SCORE, score, true); }

    // Starts afresh from the files, so the score comes from the folder and not from memory; 0
    // means that no file gave one.
    static int ScoreAfterRestart() {
        StartModel();
        return Model::GetData(Model::BONUS_GAME_HIGH_SCORE);
    }

    // Reads a file without going through Model, so that looking doesn't change what the game
    // holds. A missing file makes at() throw, and Claim comes first so that Find has an int to
    // return.
    int ScoreIn(const std::string& file) {
        SaveTable table(files.at(file));
        table.Claim("bonusGameHighScore", 0);
        return std::get<int>(*table.Find("bonusGameHighScore"));
    }

    const std::string played = SampleSave("played.dat");
    // Must equal the score stored in played.dat.
    static constexpr int playedScore = 3400;
};

TEST_F(PersistenceTest, TheBackupHoldsTheSaveBeforeLastAndALeftoverIsNeverRead) {
    files[tempFile] = played;
    EXPECT_EQ(ScoreAfterRestart(), 0);
    // After these saves the main file holds 3 and the backup 2; two files in all means that the
    // temporary one is gone as well.
    for (const int score : {1, 2, 3}) Save(score);
    EXPECT_EQ(ScoreIn(mainFile), 3);
    EXPECT_EQ(ScoreIn(backupFile), 2);
    EXPECT_EQ(files.size(), 2u);

    Persistence::Delete();
    EXPECT_TRUE(files.empty());
}

TEST_F(PersistenceTest, AnUnreadableMainFileNeverReplacesTheBackup) {
    for (const std::string& unreadable : {std::string("rubbish"), SampleSave("not-a-table.dat")}) {
        files = {{mainFile, unreadable}, {backupFile, played}};
        log.errors.clear();
        EXPECT_EQ(ScoreAfterRestart(), playedScore);
        EXPECT_THAT(log.errors, ElementsAre(StartsWith("Error loading file data/pebblewickLanternfall.dat: "),
                                            StartsWith("Error loading original save file: ")));
        Save(1);
        // The first save must not push the unreadable file into the backup's place. The second has
        // a good main file to keep, so only then does the backup change, to 1.
        EXPECT_EQ(files[backupFile], played);
        Save(2);
        EXPECT_EQ(ScoreIn(backupFile), 1);
        // The save has replaced the main file, but a copy of it is kept.
        EXPECT_EQ(files[mainFile + ".unreadable"], unreadable);
        files.erase(mainFile + ".unreadable");
    }
}

TEST_F(PersistenceTest, WhenNeitherFileLoadsBothAreKeptBesideEarlierCopies) {
    // The name for a kept copy is already taken here, so the new copy gets a number and "earlier"
    // stays as it is.
    files = {{mainFile, "main"}, {backupFile, "backup"}, {mainFile + ".unreadable", "earlier"}};
    EXPECT_EQ(ScoreAfterRestart(), 0);
    EXPECT_THAT(log.errors.back(), StartsWith("Error during loading process: "));
    Save(1);
    Save(2);
    files.erase(mainFile);
    files.erase(backupFile);
    EXPECT_THAT(files, ElementsAre(Pair(backupFile + ".unreadable", "backup"),
                                   Pair(mainFile + ".unreadable", "earlier"), Pair(mainFile + ".unreadable2", "main")));
}

TEST_F(PersistenceTest, WhereverTwoSavesFailTheNextStartHasTheLastTableThatWasSaved) {
    // In each of these the start ends up with the table of played.dat, whichever file holds it, so
    // lastSaved can begin at playedScore.
    const std::map<std::string, std::string> beginnings[] = {
        {{mainFile, played}},
        {{mainFile, played}, {backupFile, SampleSave("old.dat")}},
        {{mainFile, "rubbish"}, {backupFile, played}},
        {{backupFile, played}},
    };
    constexpr int moreThanASaveHas = 6;
    for (const auto& beginning : beginnings) {
        // One number holds both points of failure as two digits in base 6: 8 makes the first save
        // fail at operation 1 and the second at operation 2, counted from 0.
        for (int failures = 0; failures < moreThanASaveHas * moreThanASaveHas; ++failures) {
            files = beginning;
            StartModel();
            int lastSaved = playedScore;
            for (const auto& [score, operation] :
                 {std::pair{1, failures / moreThanASaveHas}, {2, failures % moreThanASaveHas}}) {
                log.errors.clear();
                services.folder.failAfter = operation;
                Save(score);
                // A failure uses up failAfter, so a value still set means that the save got
                // through. Clearing it keeps the restart below from failing.
                const bool failed = !std::exchange(services.folder.failAfter, std::nullopt);
                if (!failed) lastSaved = score;
                EXPECT_EQ(log.errors, std::vector<std::string>(failed, "Error saving data: The disk failed"));
                // Proves that 5 is past the last operation of a save; should saves grow longer,
                // moreThanASaveHas must grow too, or some failures go untested.
                EXPECT_FALSE(failed && operation == moreThanASaveHas - 1);
            }
            EXPECT_EQ(ScoreAfterRestart(), lastSaved) << failures;
        }
    }
}

TEST_F(PersistenceTest, EachFailingSaveIsAnnouncedAndTheNextOneTriesAgain) {
    int announced = 0;
    const engine::Referent listener;
    Persistence::OnSaveFailed.Add(&listener, [&] { ++announced; });
    StartModel();
    EXPECT_FALSE(Persistence::HasFailed());
    for (const int score : {1, 2}) {
        services.folder.failAfter = 0;
        Save(score);
    }
    EXPECT_EQ(announced, 2);
    EXPECT_TRUE(Persistence::HasFailed());
    services.folder.failAfter.reset();
    Save(3);
    EXPECT_EQ(ScoreIn(mainFile), 3);
    EXPECT_EQ(announced, 2);
    // Only a run in which a save failed says so.
    EXPECT_EQ(ScoreAfterRestart(), 3);
    EXPECT_FALSE(Persistence::HasFailed());
}

TEST_F(PersistenceTest, ADiskThatRefusesTheSaveHasItAnnouncedAndKeepsWhatWasThere) {
    // A folder where the file must go: refused as a read-only folder or a full disk would be, even to root.
    const support::TempFolder folder;
    folder.Write(mainFile, played);
    folder.Write(tempFile + "/kept", "");
    services.files = std::make_unique<platform::DiskFolder>(folder.Path());
    int announced = 0;
    const engine::Referent listener;
    Persistence::OnSaveFailed.Add(&listener, [&] { ++announced; });
    EXPECT_EQ(ScoreAfterRestart(), playedScore);
    Save(1);
    EXPECT_GE(announced, 1);
    EXPECT_TRUE(Persistence::HasFailed());
    EXPECT_THAT(log.errors, testing::Contains(StartsWith("Error saving data")));
    EXPECT_EQ(ScoreAfterRestart(), playedScore);
}

TEST_F(PersistenceTest, EveryTruncationFallsBackToTheBackup) {
    const std::string whole = SampleSave("foreign.dat");
    // No proper prefix may pass as a whole table, beginning with the empty file at length 0.
    for (std::size_t length = 0; length < whole.size(); ++length)
        ASSERT_ANY_THROW(SaveTable(std::string_view(whole).substr(0, length))) << length;
    files = {{mainFile, whole.substr(0, whole.size() - 1)}, {backupFile, SampleSave("old.dat")}};
    StartModel();
    // 13 is the balance in old.dat, which shows that the backup was read.
    EXPECT_EQ(Model::GetCurrency(CurrencyType::Battery), 13);
}

TEST_F(PersistenceTest, ACorruptSaveLoadsOrFallsBackAndWhatIsThenSavedLoadsCleanly) {
    const std::string whole = SampleSave("foreign.dat");
    const std::string_view nasty[] = {"\xFF\xFF\xFF\x7F", "\xFF\xFF\xFF\xFF", "\x0E\xFF\xFF\xFF\x7F", "\x09\x01",
                                      "\x0A"};
    constexpr int rounds = 3000;
    // Far more than a load of a few kilobytes takes, even under the sanitizers.
    constexpr auto slowestLoad = std::chrono::seconds(1);
    // A fixed seed makes every run damage the same bytes, so the round number in a failure can be
    // tried again.
    std::mt19937 random(4);
    int loaded = 0;
    for (int round = 0; round < rounds; ++round) {
        std::string bytes = whole;
        for (int faults = 1 + random() % 3; faults > 0; --faults) {
            const std::size_t at = random() % bytes.size();
            const std::string_view patch = nasty[random() % std::size(nasty)];
            switch (random() % 4) {
                case 0: bytes[at] ^= char(1 << random() % 8); break;
                case 1: bytes[at] = char(random() % 18); break;
                // Near the end, a patch replaces only what is left and lengthens the file: four
                // bytes put over the last one make it three longer.
                case 2: bytes.replace(at, patch.size(), patch); break;
                default: bytes.erase(at, 1 + random() % 8);
            }
        }
        files = {{mainFile, bytes}};
        const auto start = std::chrono::steady_clock::now();
        const bool loads = Persistence::Load().has_value();
        ASSERT_LT(std::chrono::steady_clock::now() - start, slowestLoad) << round;
        if (!loads) continue;
        // Every object and every value of the graph is paid for with at least a byte of the file.
        const nrbf::Graph graph = nrbf::Read(bytes);
        std::size_t parts = graph.objects.size();
        for (const nrbf::Object& object : graph.objects) parts += object.values.size();
        ASSERT_LE(parts, bytes.size()) << round;
        ++loaded;
        StartModel();
        Save(round);
        // Loading the damaged file may have logged errors; only the restart after the save must be
        // silent.
        log.errors.clear();
        ASSERT_EQ(ScoreAfterRestart(), round);
        ASSERT_THAT(log.errors, testing::IsEmpty()) << round;
    }
    // Of 3000 rounds, more than 300 and fewer than 2700 must load; otherwise the damage is too
    // harsh or too mild to try both outcomes.
    EXPECT_GT(loaded, rounds / 10);
    EXPECT_LT(loaded, rounds * 9 / 10);
}

}  // namespace
}  // namespace orvex
