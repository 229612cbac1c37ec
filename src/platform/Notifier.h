#pragma once

#include <functional>
#include <string>

#include "engine/base/DateTime.h"

namespace platform {

struct NotificationChannel {
    enum class Importance { None = 0, Low = 2, Default = 3, High = 4 };

    std::string id;
    std::string name;
    std::string description;
    Importance importance = Importance::Default;
};

struct LocalNotification {
    int id = 0;
    std::string channelId;
    std::string title;
    std::string body;
    std::string smallIcon;
    std::string largeIcon;
    engine::DateTime fireTime;
};

/// Reminders that the device shows while the game is closed.
class Notifier {
public:
    virtual ~Notifier() = default;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual void RequestPermission(std::function<void(bool allowed)> done) = 0;

    /// Replaces any notification of the same id.
    virtual void Schedule(const LocalNotification& notification) = 0;
    /// Whether it is still to come or already showing.
    virtual void Cancel(int id) = 0;
};

}  // namespace platform
