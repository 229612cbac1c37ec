/*
 * Hands the desktop device a set of strings that are not plain web addresses and expects each to
 * be refused with a warning.
 */
#include <gmock/gmock.h>

#include "platform/Services.h"
#include "platform/desktop/Desktop.h"
#include "support/Folders.h"
#include "support/LogCapture.h"

namespace platform {
namespace {

TEST(Desktop, OpensNothingButWebAddresses) {
    const support::TempFolder folder;
    Services services;
    UseDesktopServices(services, {folder.Path(), ""});
    for (const char* url : {"file:///no/such/file", "/no/such/program", "--version", " https://host.invalid",
                            "https://host.invalid two", "https://host.invalid\nline"}) {
        // A new capture for each string, so exactly one warning must come from each.
        support::LogCapture log;
        services.device->OpenUrl(url);
        EXPECT_THAT(log.warnings, testing::ElementsAre(testing::StartsWith("Not opening"))) << url;
    }
}

}  // namespace
}  // namespace platform
