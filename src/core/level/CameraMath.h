#pragma once

#include "engine/math/Math.h"

namespace engine {
template <class T>
class Class;
}

namespace orvex {

namespace CameraMathUtility {

/// Into -pi..pi.
float Mod2PI(float rad);
/// 0 for what is not.
float Finite(float v);
/// Smooth noise in -1..1.
float Perlin11(float x, float y);

}  // namespace CameraMathUtility

struct Range {
    float Normalize(float v) const { return engine::InverseLerp(min, max, v); }
    float Evaluate(float t) const { return engine::Lerp(min, max, t); }

    float min = 0;
    float max = 0;
};

/// The way from an eye to what it looks at. The pitch is downwards: no eye looks up.
struct YawPitchDist {
    /// Closer than this, an eye has no direction to look in.
    static constexpr float leastDistance = 0.0001f;

    static YawPitchDist Of(engine::Vec3 forward);

    engine::Vec3 GetVector() const;
    bool Valid() const { return distance > leastDistance; }

    float yaw_rad = 0;
    float pitch_rad = 0;
    float distance = 0;
};

/// A camera pose, and the seconds in which to reach it.
struct CameraTarget {
    static void Describe(engine::Class<CameraTarget>& c);

    YawPitchDist LookOffset() const { return YawPitchDist::Of(lookTarget - eyePosition); }
    float LookDistance() const { return glm::distance(eyePosition, lookTarget); }
    bool Valid() const { return LookDistance() > YawPitchDist::leastDistance; }

    engine::Vec3 eyePosition{0};
    engine::Vec3 lookTarget{0};
    float fieldOfView = 0;
    float nearClipPlane = 0.3f;
    float animationTime = 1;
};

}  // namespace orvex
