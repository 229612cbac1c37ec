/*
 * Works out the pitch and the look distance of an orbit from a share between 0 and 1. Both
 * evaluations first bend the share through ValueAt, which reads a curve of points, and then map
 * the result onto the range between two limits. Nothing here changes the settings.
 */
#include "core/level/OrbitSettings.h"

#include <algorithm>

#include "engine/scene/Class.h"

namespace orvex {

using namespace engine;

namespace {

constexpr float leastHeightRange = 0.1f;

// Straight lines between neighbouring points, and flat outside the first and last. With the points
// (0, 0) and (0.5, 1), a t of 0.25 gives 0.5 and a t of 0.8 gives 1.
float ValueAt(const OrbitSettings::Curve& curve, float t) {
    if (curve.empty()) return t;
    // Being strictly greater, next lies right of t and the point before it does not, so the two
    // differ in x and InverseLerp has a width to divide by.
    const auto next = std::ranges::find_if(curve, [t](Vec2 point) { return point.x > t; });
    if (next == curve.begin()) return next->y;
    const Vec2 previous = *(next - 1);
    return next == curve.end() ? previous.y : Lerp(previous.y, next->y, InverseLerp(previous.x, next->x, t));
}

}  // namespace

ENGINE_CLASS(OrbitSettings);
void OrbitSettings::Describe(Class<OrbitSettings>& c) {
    c.Field("InitialCameraTarget", &OrbitSettings::InitialCameraTarget)
        .Field("FinalCameraTarget", &OrbitSettings::FinalCameraTarget)
        .Field("InitialYaw", &OrbitSettings::InitialYaw)
        .Field("InitialNormalizedY", &OrbitSettings::InitialNormalizedY)
        .Field("ExitViewNormalizedY", &OrbitSettings::ExitViewNormalizedY)
        .Field("LookAtYMin", &OrbitSettings::LookAtYMin)
        .Field("LookAtYMax", &OrbitSettings::LookAtYMax)
        .Field("PitchMin", &OrbitSettings::PitchMin)
        .Field("PitchMax", &OrbitSettings::PitchMax)
        .Field("PitchByLookY", &OrbitSettings::PitchByLookY)
        .Field("LookDistanceMin", &OrbitSettings::LookDistanceMin)
        .Field("LookDistanceMax", &OrbitSettings::LookDistanceMax)
        .Field("LookDistanceByPitch", &OrbitSettings::LookDistanceByPitch)
        .Field("tabletAdjustOrbitDistance", &OrbitSettings::tabletAdjustOrbitDistance)
        .Field("FieldOfView", &OrbitSettings::FieldOfView)
        .Field("nearClipPlane", &OrbitSettings::nearClipPlane)
        .Field("SensitivityPitch", &OrbitSettings::SensitivityPitch)
        .Field("SensitivityYaw", &OrbitSettings::SensitivityYaw)
        .Field("OrbitAnimationTime", &OrbitSettings::OrbitAnimationTime)
        .Field("SnapAnimationTime", &OrbitSettings::SnapAnimationTime);
}

// Equal limits are widened upwards: 2.4 and 2.4 give 2.4 to 2.5.
Range OrbitSettings::LookAtYRange() const {
    return {LookAtYMin, LookAtYMin == LookAtYMax ? LookAtYMin + leastHeightRange : LookAtYMax};
}

float OrbitSettings::EvaluatePitch(float t) const {
    return PitchRange().Evaluate(ValueAt(PitchByLookY, t));
}

float OrbitSettings::EvaluateLookDistance(float t) const {
    return Lerp(LookDistanceMin, LookDistanceMax, ValueAt(LookDistanceByPitch, t));
}

}  // namespace orvex
