/*
 * Turns a trauma value into a camera wobble that fades. `Advance` moves the clocks on and lowers
 * the trauma, and `Apply` reads what it left without changing it, so a frame calls `Advance`, aims
 * the camera, then calls `Apply`.
 */
#include "core/level/CameraShake.h"

#include <algorithm>
#include <cmath>

#include "core/level/CameraMath.h"
#include "engine/scene/Class.h"

namespace orvex {

using namespace engine;
using namespace CameraMathUtility;

namespace {

constexpr float longestSustain = 10;
/// The noise's clock starts over before a float gets too coarse for it.
constexpr float noisePeriod = 1000;
constexpr float leastStrength = 0.0001f;
/// Each axis reads a row of the noise of its own.
constexpr Vec3 noiseRows{7, 0, 19};

}  // namespace

void ShakeSettings::Describe(Class<ShakeSettings>& c) {
    c.Field("YawRate", &ShakeSettings::YawRate)
        .Field("PitchRate", &ShakeSettings::PitchRate)
        .Field("RollRate", &ShakeSettings::RollRate)
        .Field("YawDegrees", &ShakeSettings::YawDegrees)
        .Field("PitchDegrees", &ShakeSettings::PitchDegrees)
        .Field("RollDegrees", &ShakeSettings::RollDegrees)
        .Field("TraumaPower", &ShakeSettings::TraumaPower)
        .Field("TraumaSustain", &ShakeSettings::TraumaSustain)
        .Field("DecayTime", &ShakeSettings::DecayTime)
        .Field("Parallax", &ShakeSettings::Parallax);
}

void ShakeState::Advance(const ShakeSettings& settings, float deltaTime) {
    time_sustain = std::clamp(time_sustain - deltaTime, 0.f, longestSustain);
    time_noise = Finite(std::fmod(time_noise + deltaTime, noisePeriod));
    // Taken before the decay, so trauma added since the last frame shows in full once, up to 1.
    Current = Clamp01(trauma);

    // Capped by `Current`, so holding never strengthens a shake: with a sustain of 0.4, a trauma
    // of 1 sinks to 0.4, while one of 0.2 stays there.
    const float sustained = time_sustain > 0 ? std::clamp(settings.TraumaSustain, 0.f, Current) : 0;
    const float decayed = Current - deltaTime / std::clamp(settings.DecayTime, 0.05f, 5.f);
    trauma = std::max(decayed, sustained);
}

void ShakeState::Apply(const ShakeSettings& settings, Object& camera, Vec3 lookTarget) const {
    // At a power of 2, half the trauma gives a quarter of the wobble.
    const float strength = std::pow(Clamp01(Current), std::clamp(settings.TraumaPower, 1.f, 5.f));
    if (strength <= leastStrength) return;

    const Vec3 turn{settings.PitchDegrees * Perlin11(settings.PitchRate * time_noise, noiseRows.x),
                    settings.YawDegrees * Perlin11(settings.YawRate * time_noise, noiseRows.y),
                    settings.RollDegrees * Perlin11(settings.RollRate * time_noise, noiseRows.z)};
    camera.SetRotation(camera.Rotation() * FromEuler(strength * turn));

    // Measured after the turn, this is how far the target has slipped from the line of sight.
    // Moving by all of it would centre the target again.
    const Vec3 toTarget = lookTarget - camera.Position();
    const Vec3 offCenter = toTarget - camera.Forward() * glm::dot(toTarget, camera.Forward());
    camera.SetPosition(camera.Position() + Clamp01(settings.Parallax) * offCenter);
}

}  // namespace orvex
