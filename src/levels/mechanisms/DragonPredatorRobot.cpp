/*
 * Turns a robot to a target and lets it breathe fire, as a chain of timed calls. ShootFire sets
 * the aim and the animation going at once, and books the flame, and with a duration the stop too,
 * by name; StopFire cancels both bookings and clears the target. Update runs apart from that chain
 * and eases the robot towards what the aim now asks for.
 */
#include "levels/mechanisms/DragonPredatorRobot.h"

#include "engine/animation/Animator.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/render/Light.h"
#include "engine/scene/Class.h"
#include "engine/scene/Clock.h"
#include "engine/tween/Tween.h"

namespace orvex {

using namespace engine;

namespace {

/// From the command to the flame, as its animation takes.
constexpr float fireDelay = 0.88f;
constexpr float flashSeconds = 0.3f;
// Both halves of the flash are started together, so this counts from the flame: the light rises
// until 0.3 s, stays full until 2 s and is dark at 2.3 s.
constexpr float flashHold = 2;

}  // namespace

ENGINE_CLASS(DragonPredatorRobot);
void DragonPredatorRobot::Describe(Class<DragonPredatorRobot>& c) {
    c.Base<OrvexBehaviour>()
        .Field("fire", &DragonPredatorRobot::fire)
        .Field("fireLight", &DragonPredatorRobot::fireLight)
        .Field("fireEnabled", &DragonPredatorRobot::fireEnabled)
        .Field("characterCenterOffset", &DragonPredatorRobot::characterCenterOffset)
        .Field("lookAtSpeed", &DragonPredatorRobot::lookAtSpeed)
        .Field("flashIntensity", &DragonPredatorRobot::flashIntensity)
        .Callable("ShootFire", &DragonPredatorRobot::ShootFire)
        .Callable("StopFire", &DragonPredatorRobot::StopFire)
        .Callable("EnableFire", &DragonPredatorRobot::EnableFire);
}

void DragonPredatorRobot::Created() {
    // Its body may rear while the whole of it turns.
    animator = GetObject().GetInTree<Animator>(Hidden::Include);
    initialRotation = GetObject().Rotation();
}

void DragonPredatorRobot::ShootFire(Ref<Object> target, FloatArgument duration, BoolArgument fireCanCollide) {
    if (isBusy) return;
    isBusy = true;
    lookAtTarget = target;
    hasAim = true;
    if (animator) animator->SetTrigger(shootFireTriggerId);
    if (fire) fire->collide = fireCanCollide;
    CallLater("PlayFireParticle", fireDelay, [this] { PlayFireParticle(); });
    // The duration counts from the command, not from the flame: 3 seconds leave about 2.12 of
    // fire, and anything under 0.88 ends before the flame has come.
    if (duration > 0) CallLater("StopFire", duration, [this] { StopFire(); });
    DispatchAction(ActionEventType::Action, 0);
}

void DragonPredatorRobot::StopFire() {
    isBusy = false;
    // A flame that is still to come would outlast the stop, and a later stop would cut the next shot short.
    CancelCall("PlayFireParticle");
    CancelCall("StopFire");
    if (fire) fire->Stop();
    lookAtTarget = nullptr;
    // Stays true with the target gone, so that Update turns the robot back to its initial
    // rotation.
    hasAim = true;
}

void DragonPredatorRobot::EnableAnimation(bool flag) {
    if (animator) animator->SetEnabled(flag);
}

void DragonPredatorRobot::PlayFireParticle() {
    // Read when the flame is due, so switching fire off after the command still holds it back.
    if (!fireEnabled) return;
    if (fire) fire->Play();
    if (!fireLight) return;
    const auto write = [light = fireLight, peak = flashIntensity](float value) {
        if (light) light->intensity = Clamp01(value) * peak;
    };
    const Animate animate = Animate::Unbound(*this);
    animate.Value(0.f, 1.f, flashSeconds, write);
    animate.Value(1.f, 0.f, flashSeconds, write).Delay(flashHold);
}

void DragonPredatorRobot::Update() {
    if (!hasAim) return;
    Object& robot = GetObject();
    if (lookAtTarget) {
        const Vec3 aim = lookAtTarget->Position() - axis::up * characterCenterOffset - robot.Position();
        // At no distance there is no direction to look in, so the last rotation is kept.
        if (glm::length(aim) > 0) targetRotation = LookRotation(aim);
    } else {
        targetRotation = initialRotation;
    }
    // At a speed of 3.5, a frame of 0.02 s makes 0.07 of the turn that is left. The cap keeps a
    // frame of 0.29 s or more from swinging past the target.
    const float share = std::min(1.f, lookAtSpeed * The<Clock>().Delta());
    robot.SetRotation(glm::slerp(robot.Rotation(), targetRotation, share));
}

}  // namespace orvex
