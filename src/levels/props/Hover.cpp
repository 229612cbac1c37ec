/*
 * Each frame the object's pose is set to a stored rest pose plus a sine wave, so offsets don't add
 * up over time. Position and rotation keep separate clocks but share hoverSpeed. The calls that
 * change amounts or speed tween the very fields that Update reads, so a change shows from frame to
 * frame. StartHover takes a new rest pose, and Disabled can put the object back to it.
 */
#include "levels/props/Hover.h"

#include <cmath>

#include "engine/base/Random.h"
#include "engine/scene/Class.h"
#include "engine/scene/Clock.h"
#include "engine/scene/World.h"

namespace orvex {

using namespace engine;

ENGINE_CLASS(Hover);
void Hover::Describe(Class<Hover>& c) {
    c.Field("doHover", &Hover::doHover)
        .Field("hoverAmount", &Hover::hoverAmount)
        .Field("rotateAmount", &Hover::rotateAmount)
        .Field("hoverSpeed", &Hover::hoverSpeed)
        .Field("rotateSpeedMultiplier", &Hover::rotateSpeedMultiplier)
        .Field("resetOnDisable", &Hover::resetOnDisable)
        .Callable("StartHover", &Hover::StartHover)
        .Callable("StopHover", &Hover::StopHover)
        .Callable("StopOverTime", &Hover::StopOverTime)
        .Callable("ChangeHoverAmountOverTime", &Hover::ChangeHoverAmountOverTime)
        .Callable("ChangeRotateAmountOverTime", &Hover::ChangeRotateAmountOverTime)
        .Callable("ChangeSpeedOverTime", &Hover::ChangeSpeedOverTime);
}

void Hover::Created() {
    initialPosition = GetObject().LocalPosition();
    initialRotation = GetObject().LocalRotation();
    if (!doHover) return;
    // So that neighbours don't bob in step.
    positionTimePassed = The<Random>().Unit();
    rotationTimePassed = The<Random>().Unit();
    StartHover();
}

void Hover::StartHover() {
    doHover = inited = true;
    initialPosition = GetObject().LocalPosition();
    initialRotation = GetObject().LocalRotation();
}

void Hover::StopHover() {
    // With both clocks at 0, a later StartHover begins at sin(0), and the object sets off from
    // where it stands without a jump.
    positionTimePassed = rotationTimePassed = 0;
    doHover = false;
}

template <class T>
Tween Hover::Change(T& field, T target, float duration, TweenEase easing) {
    // The tween writes through a reference, so the field has to be a member of this component and
    // not a local.
    return Animate(*this).Value(field, target, duration, [&field](T value) { field = value; }).Ease(easing);
}

// Speed multiplies the whole elapsed time, so as it nears 0 the wave runs back to sin(0) and the
// object nears its rest pose. The speed stays at 0 afterwards; ChangeSpeedOverTime can raise it
// again.
void Hover::StopOverTime(FloatArgument duration) {
    Change(hoverSpeed, 0.f, duration, TweenEase::easeOutQuad).OnComplete([this] { StopHover(); });
}

void Hover::ChangeHoverAmountOverTime(Vector3Argument targetHover, FloatArgument duration,
                                      EnumArgument<TweenEase> easing) {
    doHover = true;
    Change(hoverAmount, targetHover.value, duration, easing);
}

void Hover::ChangeRotateAmountOverTime(Vector3Argument targetRotate, FloatArgument duration,
                                       EnumArgument<TweenEase> easing) {
    doHover = true;
    Change(rotateAmount, targetRotate.value, duration, easing);
}

void Hover::ChangeSpeedOverTime(FloatArgument targetSpeed, FloatArgument duration, EnumArgument<TweenEase> easing) {
    doHover = true;
    Change(hoverSpeed, targetSpeed.value, duration, easing);
}

void Hover::Update() {
    if (!doHover) return;
    positionTimePassed += The<Clock>().Delta();
    rotationTimePassed += The<Clock>().Delta();
    // A zero amount leaves the position alone, so something else may move the object while it
    // sways. Rotation works likewise.
    if (hoverAmount != Vec3(0)) {
        // With an amount of 0.5 upwards, a speed of 1.2 and 1 second on the clock, the offset is
        // 0.5 * sin(1.2), about 0.47.
        GetObject().SetLocalPosition(initialPosition + hoverAmount * std::sin(positionTimePassed * hoverSpeed));
    }
    if (rotateAmount != Vec3(0)) {
        const float wave = std::sin(rotationTimePassed * hoverSpeed * rotateSpeedMultiplier);
        GetObject().SetLocalRotation(initialRotation * FromEuler(rotateAmount * wave));
    }
}

void Hover::Disabled() {
    // Without a StartHover there is nothing to reset. After a reset the object stays still until
    // it is started again.
    if (!inited || !resetOnDisable) return;
    doHover = false;
    GetObject().SetLocalPose({initialPosition, initialRotation, GetObject().LocalScale()});
}

}  // namespace orvex
