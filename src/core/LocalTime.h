#pragma once

#include <algorithm>

#include "engine/base/DateTime.h"
#include "engine/scene/Clock.h"
#include "engine/scene/World.h"

namespace orvex {

/// What the player's clock shows, which is what the save's dates are compared with.
inline engine::DateTime LocalNow() {
    return engine::DateTime::Local(engine::The<engine::Clock>().Wall());
}

/// At most a century either way: the hours may come from a server, and the date has to fit in the save.
inline engine::DateTime HoursFromNow(double hours) {
    constexpr double century = 100 * 365 * 24;
    const std::chrono::duration<double, std::chrono::hours::period> span(std::clamp(hours, -century, century));
    return LocalNow() + std::chrono::duration_cast<engine::DateTime::Ticks>(span);
}

}  // namespace orvex
