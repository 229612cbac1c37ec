#include <gmock/gmock.h>

#include "platform/desktop/DiskFolder.h"
#include "support/FakeServices.h"
#include "support/Folders.h"

namespace platform {
namespace {

using testing::ElementsAre;

TEST(OfflineServices, AnAdFailsToLoadLaterUnlessItIsGoneByThen) {
    support::FakeServices services;
    std::vector<Ad::Notice> heard;
    std::unique_ptr<Ad> ad;
    const auto load = [&] {
        ad = services.advertising->CreateAd(Ad::Format::Rewarded, "", [&](Ad::Notice notice) {
            ad.reset();
            heard.push_back(notice);
        });
        ad->Load();
    };
    load();
    // Replaces the first ad before the mailbox has delivered, so just one failure is heard below.
    load();
    EXPECT_TRUE(heard.empty());
    services.mailbox.Deliver();
    EXPECT_THAT(heard, ElementsAre(Ad::Notice::LoadFailed));
}

TEST(OfflineServices, AchievementsAndNotificationsLastInTheDataFolder) {
    const support::TempFolder folder;
    const auto useDisk = [&](Services& services) {
        // The folder does not exist yet and has to be made by the first write.
        services.files = std::make_unique<DiskFolder>(folder.Path() / "not/made/yet");
        UseOfflineServices(services);
    };
    {
        Services services;
        useDisk(services);
        // Reported twice, ember is still listed once; frost at 50 percent is not listed.
        for (const auto& [id, percent] : {std::pair{"ember", 100}, {"frost", 50}, {"ember", 100}})
            services.games->ReportProgress(id, percent, [](auto) {});
        for (const auto& [id, title] : {std::pair{4, "first"}, {4, "second"}, {5, "cancelled"}})
            services.notifier->Schedule({.id = id, .title = title});
    }
    Services services;
    useDisk(services);
    EXPECT_THAT(*services.games->ShowAchievements(), ElementsAre("ember"));
    // Cancels what the earlier services scheduled, so the saved schedule must have been read back.
    // Under id 4 the later title has replaced the first.
    services.notifier->Cancel(5);
    const Json schedule = Json::Parse(services.files->Read("notifications.json"));
    EXPECT_EQ(schedule["4"]["title"].As<std::string>(), "second");
    EXPECT_TRUE(schedule["5"].IsNull());
}

}  // namespace
}  // namespace platform
