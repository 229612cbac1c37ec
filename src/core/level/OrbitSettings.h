#pragma once

#include <vector>

#include "core/level/CameraMath.h"

namespace orvex {

/// The shape of a camera's orbit. Swiping up and down moves the height that it looks at; the pitch follows that, and
/// the distance follows the pitch. Angles are degrees, and times seconds.
struct OrbitSettings {
    static void Describe(engine::Class<OrbitSettings>& c);

    /// Points of a curve over 0..1, from left to right. Without any, it gives back what it is given.
    using Curve = std::vector<engine::Vec2>;

    /// Never empty: the height is all that remembers how far the player has tilted.
    Range LookAtYRange() const;
    Range PitchRange() const { return {PitchMin, PitchMax}; }
    float EvaluatePitch(float t) const;
    float EvaluateLookDistance(float t) const;

    /// Where the opening flight starts. A field of view of 0 means the orbit's.
    CameraTarget InitialCameraTarget{.eyePosition{50.4f, 50.24f, 14.4f}};
    /// The first heading and height are taken from this.
    CameraTarget FinalCameraTarget{.eyePosition{24.40004f, 20.24002f, 24.3997f}, .fieldOfView = 16};
    /// These two serve while the rig has no pose.
    float InitialYaw = 222;
    float InitialNormalizedY = 30;
    /// The share of the height range that leaving a view returns to.
    float ExitViewNormalizedY = 0;

    float LookAtYMin = 2.4f;
    float LookAtYMax = 2.4f;
    float PitchMin = 30;
    float PitchMax = 45;
    Curve PitchByLookY;
    float LookDistanceMin = 40;
    float LookDistanceMax = 40;
    Curve LookDistanceByPitch;
    float tabletAdjustOrbitDistance = 5;
    float FieldOfView = 16;
    float nearClipPlane = 0.3f;

    /// Hundredths of the height range, and degrees, for each unit of a swipe.
    float SensitivityPitch = 0.35f;
    float SensitivityYaw = 0.1f;
    float OrbitAnimationTime = 0.3f;
    float SnapAnimationTime = 0.2f;
};

}  // namespace orvex
