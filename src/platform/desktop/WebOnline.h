#pragma once

#include <chrono>
#include <thread>
#include <vector>

#include "platform/Services.h"

namespace platform {

/// The online services as plain HTTP, with no accounts. The tuning values are one JSON object, at a web address or in
/// a file.
class WebOnline : public Online {
public:
    /// A `configAddress` that isn't empty is used in place of the one that the game asks for.
    WebOnline(Services& services, std::string configAddress,
              std::chrono::milliseconds fetchTimeout = std::chrono::seconds(10));

    void Initialize(const std::string& environment, Done done) override;
    bool HasConnection() override { return true; }
    bool Probe(const std::string& url) override;
    bool IsSignedIn() override { return true; }
    void SignInAnonymously(Done done) override;
    void FetchConfig(const std::string& address, int gameVersion, std::function<void(FetchedConfig)> done) override;
    void FetchImage(const std::string& url, std::function<void(std::optional<engine::Bitmap>)> done) override;

    /// Waits until every request has ended and its answer is in the mailbox.
    void Finish();

private:
    Services& services;
    std::string configAddress;
    std::chrono::milliseconds fetchTimeout;
    std::string environment;
    /// One for each request; a run makes only a few. Last, so that they stop before what they use is gone.
    std::vector<std::jthread> workers;
};

}  // namespace platform
