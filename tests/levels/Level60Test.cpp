/*
 * Runs the whole game into Level60 with an advertising service that reports a need for permission,
 * and checks that the dialogue waits for the tracking window to close.
 */
#include "support/game/RunningGameTest.h"
#include "ui/dialogue/Dialogue.h"
#include "ui/framework/Windows.h"

namespace orvex {
namespace {

/// A device that must ask before ads may track the player.
struct AskingAds : platform::Advertising {
    using Ad = platform::Ad;

    void Initialize(const std::string&, platform::Done, std::function<void(platform::Impression)>) override {}
    std::unique_ptr<Ad> CreateAd(Ad::Format, const std::string&, Ad::Listener) override { return nullptr; }
    void SetGamePaused(bool) override {}
    bool NeedsTrackingPermission() override { return true; }
    void RequestTrackingPermission() override {}
};

using Level60Test = support::RunningGameTest;

TEST_F(Level60Test, TheQuestionAboutTrackingComesBeforeTheOpeningDialogue) {
    // Put in place before Start, so the question is already due when the level opens.
    services.Use<AskingAds>(services.advertising);
    Start();
    GoTo("Level60");
    Wait(3);
    EXPECT_EQ(Windows::Instance()->CurrentWindowType(), WindowType::TRACKING);
    // News of some other window opening must not be taken as a sign that the question has been
    // answered.
    Windows::OnWindowOpened.Raise(WindowType::HELP, false);
    Wait(1);
    EXPECT_FALSE(Dialogue::Instance()->isInDialogue);

    Windows::Instance()->CloseWindow(true);
    Wait(2);
    EXPECT_TRUE(Dialogue::Instance()->isInDialogue);
}

}  // namespace
}  // namespace orvex
