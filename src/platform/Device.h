#pragma once

#include <string>

namespace platform {

/// The phone or computer that the game runs on.
class Device {
public:
    virtual ~Device() = default;

    /// The English name of the player's language, such as "Spanish".
    virtual std::string SystemLanguage() = 0;
    /// Opens a web address in the browser, or a store address in the store where there is one. The desktop has no
    /// store, and refuses anything but http and https.
    virtual void OpenUrl(const std::string& url) = 0;
    virtual void Vibrate() = 0;
};

}  // namespace platform
