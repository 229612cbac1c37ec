#pragma once

#include "engine/base/DateTime.h"
#include "engine/scene/Clock.h"
#include "engine/scene/World.h"

namespace orvex {

/// What the player's clock shows, which is what the save's dates are compared with.
inline engine::DateTime LocalNow() {
    return engine::DateTime::Local(engine::The<engine::Clock>().Wall());
}

inline engine::DateTime HoursFromNow(double hours) {
    const std::chrono::duration<double, std::chrono::hours::period> span(hours);
    return LocalNow() + std::chrono::duration_cast<engine::DateTime::Ticks>(span);
}

}  // namespace orvex
