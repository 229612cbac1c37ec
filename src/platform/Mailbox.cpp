/*
 * Queues callbacks under a lock and runs them, in posting order, on the thread that delivers.
 */
#include "platform/Mailbox.h"

#include "engine/base/Log.h"

namespace platform {

void Mailbox::Post(std::function<void()> answer) {
    const std::lock_guard lock(mutex);
    answers.push_back(std::move(answer));
}

void Mailbox::Deliver() {
    std::vector<std::function<void()>> due;
    {
        const std::lock_guard lock(mutex);
        // Emptied under the lock but run outside it, so an answer may itself post; that one waits
        // for the next delivery.
        due.swap(answers);
    }
    for (const auto& answer : due) {
        try {
            answer();
        } catch (const std::exception& error) {
            engine::log::Error("Handling a service's answer failed: {}", error.what());
        }
    }
}

}  // namespace platform
