#pragma once

#include <memory>

#include "platform/Advertising.h"
#include "platform/Analytics.h"
#include "platform/DataFolder.h"
#include "platform/Device.h"
#include "platform/GamesService.h"
#include "platform/Mailbox.h"
#include "platform/Notifier.h"
#include "platform/Online.h"
#include "platform/StoreReview.h"

namespace platform {

/// Everything that the game asks of the device and of online services. A program makes one of these and fills it with
/// its back ends; for as long as it lives, it is the current one.
///
/// Every answer comes on the main thread, in a later frame than its request.
struct Services {
    Services();
    ~Services();

    /// Has the current world, which must end before this does, deliver the answers at the start of each frame.
    void AnswerInWorld();

    Mailbox mailbox;
    std::unique_ptr<DataFolder> files;
    std::unique_ptr<Device> device;
    std::unique_ptr<Online> online;
    std::unique_ptr<Advertising> advertising;
    std::unique_ptr<Analytics> analytics;
    std::unique_ptr<GamesService> games;
    std::unique_ptr<Notifier> notifier;
    std::unique_ptr<StoreReview> review;
};

/// Throws if there is none.
Services& Current();

}  // namespace platform
