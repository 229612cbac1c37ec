/*
 * Checks that the autoplay log gathers lines in memory and that Write appends them to a single
 * file named after the start time. Everything goes through the fake services, so a test reads the
 * file from their folder and can make the disk fail.
 */
#include <gmock/gmock.h>

#include "support/FakeServices.h"
#include "support/LogCapture.h"
#include "tools/autoplay/AutoplayLog.h"

namespace orvex {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class AutoplayLogTest : public testing::Test {
protected:
    // Declared before the log, so the fakes are in place when it is built and outlive it.
    support::FakeServices services;
    AutoplayLog log{*engine::DateTime::Parse("2030-01-10 09:05:03")};

    // at() throws as long as nothing has been written under that name.
    const std::string& File() { return services.folder.contents.at(log.FileName()); }
};

TEST_F(AutoplayLogTest, IsNamedForTheRunsStartInItsOwnFolder) {
    EXPECT_EQ(log.FileName(), "Autoplay Logs/pebblewickAutoplayLog_2030-01-10_09-05-03.txt");
}

TEST_F(AutoplayLogTest, AppendsEachLineOnceAndStartsEachLevelApart) {
    log.BeginLevel("Level60");
    log.Add(" ----- Completed: Level60 ----- ");
    ASSERT_TRUE(log.Write());
    log.BeginLevel("Level56");
    log.Add("Begin dialogue");
    ASSERT_TRUE(log.Write());
    // Nothing is pending any more, so this write succeeds and leaves the file unchanged.
    ASSERT_TRUE(log.Write());
    EXPECT_EQ(File(),
              "\n\n ----- Loaded: Level60 ----- \n ----- Completed: Level60 ----- \n"
              "\n\n ----- Loaded: Level56 ----- \nBegin dialogue\n");
}

TEST_F(AutoplayLogTest, AFailedWriteKeepsTheLinesForTheNextAndLosesNothingWritten) {
    log.BeginLevel("Level60");
    ASSERT_TRUE(log.Write());
    // A copy, since File() refers to text that later writes change.
    const std::string before = File();
    log.Add("Error: broken");
    {
        const support::LogCapture capture;
        services.folder.failAfter = 2;
        EXPECT_FALSE(log.Write());
        EXPECT_THAT(capture.errors, ElementsAre(HasSubstr("Error writing autoplay log: The disk failed")));
    }
    EXPECT_EQ(File(), before);
    EXPECT_THAT(log.Pending(), ElementsAre("Error: broken"));
    log.Add(" ----- Failed: Level60 ----- ");
    ASSERT_TRUE(log.Write());
    EXPECT_EQ(File(), before + "Error: broken\n ----- Failed: Level60 ----- \n");
}

}  // namespace
}  // namespace orvex
