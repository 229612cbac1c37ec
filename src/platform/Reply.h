#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/scene/Coroutine.h"

namespace platform {

/// A service's callback that a coroutine can wait for, and that may outlive it.
///
///     const Reply<FetchedConfig> reply;
///     online.FetchConfig(address, version, reply);
///     co_await reply.Arrival();
///     Apply(*reply);
template <class T>
class Reply {
public:
    void operator()(T value) const { answer->emplace(std::move(value)); }

    engine::Until Arrival() const {
        return engine::Until([answer = answer] { return answer->has_value(); });
    }
    T& operator*() const { return answer->value(); }

private:
    std::shared_ptr<std::optional<T>> answer = std::make_shared<std::optional<T>>();
};

/// The reply to a `Done`: what went wrong, or nothing.
using Outcome = Reply<std::optional<std::string>>;

}  // namespace platform
