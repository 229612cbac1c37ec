#pragma once

#include <functional>
#include <optional>
#include <string>

namespace platform {

/// Hears how a request ended: with what went wrong, or with nothing.
using Done = std::function<void(std::optional<std::string> error)>;

}  // namespace platform
