/*
 * Forwards calls from rules to the animator found on the same object. The lookup is made afresh in
 * each call, and a missing animator ends the call quietly. Most setters write straight through,
 * while the float parameter and the layer weight can also be tweened from their present value over
 * a given time.
 */
#include "levels/targets/AnimatorBehaviour.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Class.h"
#include "engine/tween/Tween.h"

namespace orvex {

using namespace engine;

ENGINE_CLASS(AnimatorBehaviour);
void AnimatorBehaviour::Describe(Class<AnimatorBehaviour>& c) {
    c.Base<OrvexBehaviour>()
        .Field("keepStateOnDisable", &AnimatorBehaviour::keepStateOnDisable)
        .Callable("EnableAnimator", &AnimatorBehaviour::EnableAnimator)
        .Callable("SetTrigger", &AnimatorBehaviour::SetTrigger)
        .Callable("SetBool", &AnimatorBehaviour::SetBool)
        .Callable("SetInteger", &AnimatorBehaviour::SetInteger)
        .Callable("SetFloat", &AnimatorBehaviour::SetFloat)
        .Callable("SetLayerWeight", &AnimatorBehaviour::SetLayerWeight)
        .Callable("SetCurrentClipTime", &AnimatorBehaviour::SetCurrentClipTime);
}

Animator* AnimatorBehaviour::GetAnimator() const {
    return GetObject().Get<Animator>();
}

void AnimatorBehaviour::Created() {
    // The setting is read once, on creation, and only ever turns the animator's flag on.
    if (Animator* animator = GetAnimator(); animator && keepStateOnDisable) animator->keepsState = true;
}

void AnimatorBehaviour::EnableAnimator(BoolArgument flag) {
    if (Animator* animator = GetAnimator()) animator->SetEnabled(flag);
}

void AnimatorBehaviour::SetTrigger(const std::string& triggerId) {
    if (Animator* animator = GetAnimator()) animator->SetTrigger(triggerId);
}

void AnimatorBehaviour::SetBool(const std::string& boolId, BoolArgument flag) {
    if (Animator* animator = GetAnimator()) animator->SetBool(boolId, flag);
}

void AnimatorBehaviour::SetInteger(const std::string& intId, IntArgument value) {
    if (Animator* animator = GetAnimator()) animator->SetInteger(intId, value);
}

void AnimatorBehaviour::SetFloat(const std::string& floatId, FloatArgument value, FloatArgument time,
                                 EnumArgument<TweenEase> easing) {
    const Ref<Animator> animator = GetAnimator();
    if (!animator) return;
    // Captures by value, so the tween has its own copy of the parameter name after this call
    // returns. The animator reference is tested again at each write, since the tween runs on
    // later.
    const auto write = [=](float to) {
        if (animator) animator->SetFloat(floatId, to);
    };
    if (time == 0) return write(value);
    // Starts from the value the parameter has now, so a change made midway through another goes on
    // without a jump.
    Animate(*this).Value(animator->GetFloat(floatId), value.value, time, write).Ease(easing);
}

void AnimatorBehaviour::SetLayerWeight(IntArgument layerIndex, FloatArgument layerWeight, FloatArgument time) {
    const Ref<Animator> animator = GetAnimator();
    if (!animator) return;
    const auto write = [=](float to) {
        if (animator) animator->SetLayerWeight(layerIndex, to);
    };
    if (time == 0) return write(layerWeight);
    // Works as in `SetFloat`, but takes no easing from the caller.
    Animate::Unbound(*this).Value(animator->LayerWeight(layerIndex), layerWeight.value, time, write);
}

void AnimatorBehaviour::SetCurrentClipTime(FloatArgument normalizedTime) {
    // Replays the current state on layer 0 from the given point; 0.5 restarts it halfway through.
    if (Animator* animator = GetAnimator()) animator->Play(animator->Current().state, 0, normalizedTime);
}

}  // namespace orvex
