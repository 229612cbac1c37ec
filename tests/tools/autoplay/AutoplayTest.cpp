/*
 * Drives Autoplay in a small test world and checks how it stops: after a throwing action, by hand,
 * and when there is nothing to do. Fake services stand in for the real ones, so the saved log is
 * read back from the fake folder. Log captures collect what is said on the console.
 */
#include "engine/scene/Clock.h"
#include "support/FakeServices.h"
#include "support/LogCapture.h"
#include "support/WorldTest.h"
#include "tools/autoplay/Autoplay.h"

namespace orvex {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class AutoplayTest : public support::WorldTest {
protected:
    support::FakeServices services;
    // Loaded after the services are in place, as members are built in the order of their
    // declaration.
    Autoplay& autoplay = *Load("{Autoplay: {}}").Get<Autoplay>();
};

TEST_F(AutoplayTest, AFailingActionStopsItSaysWhyAndIsLoggedOnce) {
    autoplay.Enable();
    // Any scale but 1 would do: it shows that the stop itself puts the clock back.
    engine::The<engine::Clock>().timeScale = 15;
    EXPECT_FALSE(autoplay.TryRunAndLog([] { throw std::runtime_error("The bolt is stuck"); }));
    EXPECT_FALSE(autoplay.isEnabled);
    EXPECT_FALSE(autoplay.IsRunning());
    EXPECT_EQ(autoplay.disabledReason, "Exception: The bolt is stuck");
    EXPECT_EQ(engine::The<engine::Clock>().timeScale, 1);
    EXPECT_EQ(services.folder.contents.at(autoplay.Log().FileName()),
              "Error: The bolt is stuck\n ----- Failed:  ----- \n");
    EXPECT_TRUE(autoplay.Log().Pending().empty());

    // Switched off by hand, it forgets the reason.
    EXPECT_TRUE(autoplay.TryRunAndLog([] {}));
    autoplay.Disable();
    EXPECT_EQ(autoplay.disabledReason, "");
}

TEST_F(AutoplayTest, SaysOnTheConsoleOnlyWhenAskedThatTheLogWasSaved) {
    const auto failOnce = [&] { autoplay.TryRunAndLog([] { throw std::runtime_error("The bolt is stuck"); }); };
    {
        const support::LogCapture quiet;
        failOnce();
        EXPECT_THAT(quiet.infos, IsEmpty());
    }
    // Stays on for the last block too, so the silence there comes from the failed write.
    autoplay.logToConsole = true;
    {
        const support::LogCapture console;
        failOnce();
        EXPECT_THAT(console.infos, ElementsAre("[AUTOPLAY]: Log file saved."));
    }
    {
        // A write that fails saved nothing, and says so instead.
        const support::LogCapture console;
        services.folder.failAfter = 0;
        failOnce();
        EXPECT_THAT(console.infos, IsEmpty());
        EXPECT_THAT(console.errors, ElementsAre(HasSubstr("Error writing autoplay log")));
    }
}

TEST_F(AutoplayTest, WithNoLevelItFindsNothingToDoAtOnce) {
    autoplay.Enable();
    // Still running after half a second, it has given up by one and a half.
    Wait(0.5f);
    EXPECT_TRUE(autoplay.IsRunning());
    Wait(1);
    EXPECT_EQ(autoplay.disabledReason, Autoplay::nothingToDo);
    EXPECT_FALSE(autoplay.IsRunning());
}

}  // namespace
}  // namespace orvex
