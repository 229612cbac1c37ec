/*
 * Checks that log messages reach stderr with a newline added and their styling tags removed.
 */
#include <gmock/gmock.h>

#include "engine/base/Log.h"

namespace engine {
namespace {

TEST(Log, ATerminalShowsTheWordsWithoutTheTagsThatDressThem) {
    const struct {
        const char* message;
        const char* shown;
    } cases[] = {
        {"<b><color=green>LANGUAGE SET:</color> <color=red>English</color></b>", "LANGUAGE SET: English\n"},
        {"Saved Data", "Saved Data\n"},
        {"a < b and c > d", "a < b and c > d\n"},
    };
    // Angle brackets that form no tag, as in the last case, must come through untouched.
    for (const auto& [message, shown] : cases) {
        testing::internal::CaptureStderr();
        log::Info("{}", message);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), shown);
    }
}

}  // namespace
}  // namespace engine
