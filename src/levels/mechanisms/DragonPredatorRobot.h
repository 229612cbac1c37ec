#pragma once

#include "core/rules/OrvexBehaviour.h"

namespace engine {
class Animator;
class Light;
class ParticleEffect;
}  // namespace engine

namespace orvex {

/// A robot that breathes fire on a rule's command: it turns to its target, plays "ShootFire", spits flame with a flash
/// of light, and turns back once it is told to stop. It raises `Action` with 0 as it starts.
class DragonPredatorRobot : public OrvexBehaviour {
public:
    static void Describe(engine::Class<DragonPredatorRobot>& c);

    static constexpr const char* shootFireTriggerId = "ShootFire";
    static constexpr const char* basePoseTriggerId = "BasePose";

    engine::Ref<engine::ParticleEffect> fire;
    engine::Ref<engine::Light> fireLight;
    bool fireEnabled = true;
    /// How far below the target's origin it aims.
    float characterCenterOffset = 0;
    /// The share of the remaining turn that it makes in a second.
    float lookAtSpeed = 3.5f;
    /// The light's intensity at the height of the flash.
    float flashIntensity = 50;

    /// Ignored while it is busy. A `duration` of 0 breathes until `StopFire`.
    void ShootFire(engine::Ref<engine::Object> target, FloatArgument duration, BoolArgument fireCanCollide);
    /// Also before the flame has come: none will.
    void StopFire();
    void EnableFire(BoolArgument flag) { fireEnabled = flag; }
    void EnableAnimation(bool flag);

    bool isBusy = false;

private:
    void Created() override;
    void Update() override;
    void PlayFireParticle();

    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Object> lookAtTarget;
    engine::Quat targetRotation = engine::noRotation;
    engine::Quat initialRotation = engine::noRotation;
    /// Before its first command it stays as it is.
    bool hasAim = false;
};

}  // namespace orvex
