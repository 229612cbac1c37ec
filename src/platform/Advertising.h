#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/Done.h"

namespace platform {

/// An ad that was seen, as the ad network reports it.
struct Impression {
    std::string network;
    std::string format;
    std::string placement;
    std::optional<double> revenue;  ///< In US dollars.
};

/// One ad. Its listener hears nothing once it is destroyed, which the listener itself may do.
class Ad {
public:
    enum class Format { Interstitial, Rewarded };
    /// Rewarded and Closed come in either order.
    enum class Notice { Loaded, LoadFailed, DisplayFailed, Rewarded, Closed };
    using Listener = std::function<void(Notice)>;

    virtual ~Ad() = default;

    virtual void Load() = 0;
    virtual void Show(const std::string& placement) = 0;
};

class Advertising {
public:
    virtual ~Advertising() = default;

    virtual void Initialize(const std::string& appKey, Done done, std::function<void(Impression)> onImpression) = 0;
    virtual std::unique_ptr<Ad> CreateAd(Ad::Format format, const std::string& unitId, Ad::Listener listener) = 0;
    virtual void SetGamePaused(bool paused) = 0;

    /// Whether the system wants the player asked before ads may track them.
    virtual bool NeedsTrackingPermission() = 0;
    virtual void RequestTrackingPermission() = 0;
};

}  // namespace platform
