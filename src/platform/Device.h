#pragma once

#include <string>

namespace platform {

/// The phone or computer that the game runs on.
class Device {
public:
    virtual ~Device() = default;

    /// The English name of the player's language, such as "Spanish".
    virtual std::string SystemLanguage() = 0;
    /// Opens a web address in the browser. Anything but http and https is refused.
    virtual void OpenUrl(const std::string& url) = 0;
    virtual void Vibrate() = 0;
};

}  // namespace platform
