#pragma once

#include <array>
#include <optional>

#include "core/level/OrbitSettings.h"
#include "core/level/RigAnimationState.h"
#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"

namespace orvex {

/// The camera rig of a level or a puzzle. It orbits the world's origin, or flies to the pose of another camera, and
/// moves the drawing camera below it to match.
class GameCamera : public engine::Component {
public:
    static void Describe(engine::Class<GameCamera>& c);

    enum class CameraMode { Start, Explore, View, Zooming };

    /// The headings of the room's four corners, in degrees.
    static constexpr std::array<float, 4> snapAngles{45, 135, 225, 315};
    static constexpr int closestSnap = -1;
    static bool IsSnapPosition(int index) { return index >= 0 && index < std::ssize(snapAngles); }

    /// The pose in use, for turning pixels into places: the main camera in the orbit, else the last one flown to.
    static inline engine::Ref<engine::Camera> CurrentCamera;

    /// Setting it back to `Start` makes the next `GotoMainCamera` fly in again.
    CameraMode mode = CameraMode::Start;
    bool doSnap = true;
    /// The corner that was last chosen.
    int snapPosition = 2;
    engine::Asset<OrbitSettings> orbitSettings = std::make_shared<OrbitSettings>();
    engine::Ref<engine::Camera> mainCamera;

    /// Follows a swipe, while it orbits.
    void OnDelta(engine::Vec2 delta);
    /// Turns to the closest corner, leaning the way the last swipe went.
    void Snap();
    /// Back to the orbit. Coming from a pose, it turns to that corner; `closestSnap` goes back to the corner that the
    /// orbit was left from, where the player expects to find themselves again.
    void GotoMainCamera(int snapPos);
    /// Flies to that camera's place, and looks at its parent. The sensitivity is a factor for the time that takes.
    void GoToView(engine::Camera& viewCamera, float arriveSensitivity);
    void SetLookTarget(engine::Vec3 lookAt, engine::Vec3 eyePos);

    void AddShake(float trauma, float sustainTime) { rigAnimation.AddShake(trauma, sustainTime); }
    /// The heading that it is turning to, in degrees, not wrapped.
    float GetAngle() const;
    /// In radians.
    void SetAngle(float yaw, float pitch);
    void AddAngle(float degrees);
    /// Further from the room, from the next change of the orbit on.
    void SetDistanceOffset(float offset) { rigAnimation.SetDistanceOffset(offset); }

private:
    void Created() override;
    void Enabled() override;
    void LateUpdate() override;

    void FlyIn();
    /// Also notes it as the `snapPosition`.
    float GetClosestSnap();

    ShakeSettings shakeSettings;
    RigAnimationState rigAnimation;
    engine::Vec2 initialVelocity{0};
    /// The corner that the orbit rested at when it last flew to a pose.
    std::optional<int> leftFrom;
};

}  // namespace orvex
