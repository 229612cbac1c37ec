#pragma once

#include <string>

#include "driver/Session.h"
#include "engine/render/Camera.h"

namespace driver {

/// The pixel at which a finger would touch the object: near the middle of the area where a press reaches it. Waits a
/// while for there to be one; fails when the object stays hidden, off screen, covered or too small for a finger.
/// For a piece it also waits for the camera to come to rest, and for a piece or button to take presses.
engine::Vec2 AimAt(Session& session, const std::string& path);

/// The pixel at which the object's middle is drawn, touchable or not: a place to drag something to.
engine::Vec2 PlaceOf(Session& session, const std::string& path);

/// The same, for an item to be dropped on: it waits a while, then fails, while the interface lies over that pixel,
/// where the player would not see the thing to drop it on.
engine::Vec2 DropPointOn(Session& session, const std::string& path);

void TapAt(Session& session, engine::Vec2 pixel);

/// The last camera that draws the object's layer onto the screen; null when there is none.
const engine::Camera* CameraFor(const engine::Object& object);

/// Pixels in one unit of the canvas.
float CanvasScale();

}  // namespace driver
