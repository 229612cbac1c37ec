#pragma once

#include <string>

#include "driver/Session.h"

namespace driver {

/// The pixel at which a finger would touch the object: near the middle of the area where a press reaches it. Waits a
/// while for there to be one; fails when the object stays hidden, off screen, covered or too small for a finger.
engine::Vec2 AimAt(Session& session, const std::string& path);

/// The pixel at which the object's middle is drawn, touchable or not: a place to drag something to.
engine::Vec2 PlaceOf(Session& session, const std::string& path);

/// Pixels in one unit of the canvas.
float CanvasScale();

}  // namespace driver
