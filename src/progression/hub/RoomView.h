#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Camera;
}

namespace orvex {

/// One camera view of the hub: its object is the pivot that the camera rig goes to, and `roomCamera` marks where the
/// hub's camera stands. On tablet-shaped screens it backs the camera off, so that the room still fits.
class RoomView : public engine::Component {
public:
    static void Describe(engine::Class<RoomView>& c);

    /// Remembers the authored places, then suits them to the screen.
    void Init();
    /// Only on the Tablet ratio class; on others the view stays as authored.
    void UpdateCamera();

    engine::Vec3 CameraPosition() const;
    engine::Vec3 PivotPosition() const;

    /// Its object is switched off: only its place and direction count.
    engine::Ref<engine::Camera> roomCamera;
    /// Of the camera's distance to the pivot.
    float tabletCameraAdjustPercentage = .2f;
    engine::Vec3 tabletAdjustPosition{0};
    engine::Vec3 cameraDefaultPos{0};
    engine::Vec3 viewDefaultPos{0};
};

}  // namespace orvex
