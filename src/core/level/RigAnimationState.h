#pragma once

#include "core/level/CameraMath.h"
#include "core/level/CameraShake.h"

namespace engine {
class Camera;
}

namespace orvex {

struct OrbitSettings;

/// The values of a camera that are animated.
struct RigAnimationItems {
    static RigAnimationItems Of(const CameraTarget& target);

    bool Valid() const { return lookOffset.Valid(); }
    bool SimilarTo(const RigAnimationItems& other) const;

    engine::Vec3 lookTarget{0};
    float fieldOfView = 0;
    YawPitchDist lookOffset;
    float nearClipPlane = 0;
};

/// Every camera move only changes where the rig is heading. It glides there, critically damped, so all feel alike.
class RigAnimationState {
public:
    /// What it is heading for, and what it shows.
    RigAnimationItems final;
    RigAnimationItems current;
    ShakeState shake;

    /// Cuts when the target has no time, or the rig no pose yet.
    void AnimateTo(const CameraTarget& target);
    void CutTo(const CameraTarget& target);
    /// Jumps there, and glides back to where it was heading.
    void AnimateFrom(const CameraTarget& target);

    /// Heads for the orbit, moved by a swipe.
    void UpdateOrbit(const OrbitSettings& settings, float deltaYaw, float deltaPitch);
    void ExitToOrbit(const OrbitSettings& settings, float animationTime, bool exitViewSnap, float snapAngle);
    /// The short way round.
    void TurnTo(float degrees);
    /// A move that is under way keeps up to a second of its own time.
    void SetAnimationTime(float seconds);

    void AddShake(float trauma, float sustainTime);
    /// Both add to the orbit's distance: one is its owner's, the other the screen's.
    void SetDistanceOffset(float offset) { distanceOffset = offset; }
    void SetDistanceAdjust(float adjust) { distanceAdjust = adjust; }

    void AdvanceAnimation(const ShakeSettings& shakeSettings, float deltaTime);
    void WriteToCamera(const ShakeSettings& shakeSettings, engine::Camera& camera) const;

private:
    void HeadFor(const RigAnimationItems& items, float seconds);
    void JumpTo(const RigAnimationItems& items);
    void TakeShortArc();

    RigAnimationItems velocity;
    float time_total = 0;
    float time_left = 0;
    float distanceOffset = 0;
    float distanceAdjust = 0;
};

}  // namespace orvex
