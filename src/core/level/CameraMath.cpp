/*
 * Converts between view vectors and yaw, pitch and distance, keeps angles and noise in range, and
 * registers the fields of a camera target.
 */
#include "core/level/CameraMath.h"

#include <cmath>

#include "engine/scene/Class.h"

namespace orvex {

using namespace engine;

float CameraMathUtility::Mod2PI(float rad) {
    // An angle of 3π/2 comes out as -π/2.
    return rad > -pi && rad <= pi ? rad : Wrap(rad + pi, 2 * pi) - pi;
}

float CameraMathUtility::Finite(float v) {
    return std::isfinite(v) ? v : 0;
}

float CameraMathUtility::Perlin11(float x, float y) {
    return 2 * Finite(Noise(x, y)) - 1;
}

YawPitchDist YawPitchDist::Of(Vec3 forward) {
    // Must not be zero, since the pitch divides by it. A forward of (0, -1, 1) gives yaw 0 and a
    // downward pitch of π/4.
    const float distance = glm::length(forward);
    return {std::atan2(forward.x, forward.z), std::asin(Clamp01(-forward.y / distance)), distance};
}

Vec3 YawPitchDist::GetVector() const {
    const float level = std::cos(pitch_rad);
    return Vec3(level * std::sin(yaw_rad), -std::sin(pitch_rad), level * std::cos(yaw_rad)) * distance;
}

void CameraTarget::Describe(Class<CameraTarget>& c) {
    c.Field("eyePosition", &CameraTarget::eyePosition)
        .Field("lookTarget", &CameraTarget::lookTarget)
        .Field("fieldOfView", &CameraTarget::fieldOfView)
        .Field("nearClipPlane", &CameraTarget::nearClipPlane)
        .Field("animationTime", &CameraTarget::animationTime);
}

}  // namespace orvex
