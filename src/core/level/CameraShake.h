#pragma once

#include "engine/math/Math.h"

namespace engine {
template <class T>
class Class;
class Object;
}  // namespace engine

namespace orvex {

struct ShakeSettings {
    static void Describe(engine::Class<ShakeSettings>& c);

    /// How fast it wobbles about each axis, and how far at full trauma.
    float YawRate = 14;
    float PitchRate = 17;
    float RollRate = 9;
    float YawDegrees = 1.2f;
    float PitchDegrees = 1.2f;
    float RollDegrees = 2;
    /// The strength is the trauma to this power.
    float TraumaPower = 2;
    /// The trauma that it holds while its sustain time lasts.
    float TraumaSustain = 0.4f;
    /// Seconds for each unit of trauma to fade.
    float DecayTime = 1;
    /// At 1 the camera swings round what it looks at; at 0 it turns on the spot.
    float Parallax = 0.3f;
};

/// A running shake.
struct ShakeState {
    void Advance(const ShakeSettings& settings, float deltaTime);
    /// Disturbs a camera that has just been aimed.
    void Apply(const ShakeSettings& settings, engine::Object& camera, engine::Vec3 lookTarget) const;

    float time_noise = 0;
    float time_sustain = 0;
    float trauma = 0;
    /// The trauma that this frame shows.
    float Current = 0;
};

}  // namespace orvex
