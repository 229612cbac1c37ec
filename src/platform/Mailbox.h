#pragma once

#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace platform {

/// Carries the services' answers to the main thread, so that none arrives inside the call that asked for it.
class Mailbox {
public:
    /// From any thread.
    void Post(std::function<void()> answer);

    /// Hands over what has been posted so far. Called once a frame.
    void Deliver();

private:
    std::mutex mutex;
    std::vector<std::function<void()>> answers;
};

}  // namespace platform
