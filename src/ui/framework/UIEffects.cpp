/*
 * Adds motion to the base fade: two effects grow, one of them turning as well, and one slides.
 * Each `ResetEffect` runs the base reset, which cancels running tweens, and then sets the pose
 * from which `ShowOverride` animates. The end of the motion, not of the fade, reports completion.
 */
#include "ui/framework/UIEffects.h"

#include "engine/canvas/CanvasTweens.h"
#include "engine/scene/Class.h"
#include "ui/framework/UIRatioScaler.h"

namespace orvex {

using namespace engine;

namespace {

Tween Swell(const UIBaseEffect& effect, float delay) {
    return Animate(effect).Scale(effect.defaultScale, effect.showSpeed).Ease(TweenEase::easeOutBack).Delay(delay);
}

}  // namespace

ENGINE_CLASS(UIPopEffect);
void UIPopEffect::Describe(Class<UIPopEffect>& c) {
    c.Base<UIBaseEffect>();
}

void UIPopEffect::ResetEffect() {
    UIBaseEffect::ResetEffect();
    // At a default scale of 1 the pop starts from 0.6 and ends at 1.
    GetObject().SetLocalScale(defaultScale * showInitialScale);
}

void UIPopEffect::ShowOverride(float delay) {
    UIBaseEffect::ShowOverride(delay);
    Swell(*this, delay).OnComplete([this] { EffectComplete(); });
}

ENGINE_CLASS(UIBubbleEffect);
void UIBubbleEffect::Describe(Class<UIBubbleEffect>& c) {
    c.Base<UIBaseEffect>().Field("initialAngle", &UIBubbleEffect::initialAngle);
}

void UIBubbleEffect::ResetEffect() {
    UIBaseEffect::ResetEffect();
    GetObject().SetLocalScale(Vec3(0));
    GetObject().SetLocalEuler(initialAngle);
}

void UIBubbleEffect::ShowOverride(float delay) {
    UIBaseEffect::ShowOverride(delay);
    Animate(*this).LocalRotate(Vec3(0), showSpeed).Ease(TweenEase::easeOutBack).Delay(delay);
    Swell(*this, delay).OnComplete([this] { EffectComplete(); });
}

ENGINE_CLASS(UISlideEffect);
void UISlideEffect::Describe(Class<UISlideEffect>& c) {
    c.Base<UIBaseEffect>()
        .Requires<Rectangle>()
        .Field("hideOffset", &UISlideEffect::hideOffset)
        .Field("easing", &UISlideEffect::easing);
}

void UISlideEffect::Init(IEffectListener* listener) {
    // Read before the base `Init`, which calls `HandleScaler` when the object has a scaler; read
    // afterwards, it would overwrite the position taken from there.
    shownPos = GetObject().Get<Rectangle>()->AnchoredPosition();
    UIBaseEffect::Init(listener);
}

void UISlideEffect::HandleScaler(const UIRatioScaler& scaler) {
    UIBaseEffect::HandleScaler(scaler);
    shownPos = scaler.Position();
}

void UISlideEffect::ResetEffect() {
    UIBaseEffect::ResetEffect();
    // With the offset of (-50, 0), an element shown at (200, 0) waits at (150, 0).
    GetObject().Get<Rectangle>()->SetAnchoredPosition(shownPos + hideOffset);
}

void UISlideEffect::ShowOverride(float delay) {
    UIBaseEffect::ShowOverride(delay);
    SlideTo(shownPos, showSpeed).Delay(delay);
}

void UISlideEffect::HideOverride() {
    // The move goes first: the fade ends in the same frame, and would cancel it before it had reported.
    SlideTo(shownPos + hideOffset, HideSeconds());
    UIBaseEffect::HideOverride();
}

// Both directions end in the same `EffectComplete`, which passes only the effect, so a listener
// can't tell from the call which one has finished.
Tween UISlideEffect::SlideTo(Vec2 position, float seconds) {
    return TweenAnchoredPosition(*this, *GetObject().Get<Rectangle>(), position, seconds)
        .Ease(easing)
        .OnComplete([this] { EffectComplete(); });
}

}  // namespace orvex
