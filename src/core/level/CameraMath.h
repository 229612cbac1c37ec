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
    static YawPitchDist Of(engine::Vec3 forward);

    engine::Vec3 GetVector() const;
    bool Valid() const { return distance > 0.0001f; }

    float yaw_rad = 0;
    float pitch_rad = 0;
    float distance = 0;
};

/// A camera pose, and the seconds in which to reach it.
struct CameraTarget {
    static void Describe(engine::Class<CameraTarget>& c);

    YawPitchDist LookOffset() const { return YawPitchDist::Of(lookTarget - eyePosition); }
    bool Valid() const { return LookOffset().Valid(); }

    engine::Vec3 eyePosition{0};
    engine::Vec3 lookTarget{0};
    float fieldOfView = 0;
    float nearClipPlane = 0.3f;
    float animationTime = 1;
};

}  // namespace orvex
