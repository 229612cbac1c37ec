#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/render/Bitmap.h"
#include "platform/Done.h"
#include "platform/Json.h"

namespace platform {

struct FetchedConfig {
    /// `Unset` when no address was given, so that nothing was asked for.
    enum class Origin { Default, Cached, Remote, Unset };

    Origin origin = Origin::Default;
    Json values;                       ///< An object, or null when there are none.
    std::optional<std::string> error;  ///< Why there are no fresh values.
};

/// The game's own servers, and the web at large.
class Online {
public:
    virtual ~Online() = default;

    virtual void Initialize(const std::string& environment, Done done) = 0;

    /// What the device believes. It asks no server.
    virtual bool HasConnection() = 0;
    /// Whether the page answers with success. This waits, for a few seconds at most. With no address it succeeds.
    virtual bool Probe(const std::string& url) = 0;

    virtual bool IsSignedIn() = 0;
    virtual void SignInAnonymously(Done done) = 0;

    /// Fetches the remote tuning values, or failing that the last good ones. With no address there are none.
    virtual void FetchConfig(const std::string& address, int gameVersion, std::function<void(FetchedConfig)> done) = 0;
    /// Fetches a PNG of a sensible size over http or https.
    virtual void FetchImage(const std::string& url, std::function<void(std::optional<engine::Bitmap>)> done) = 0;
};

}  // namespace platform
