/*
 * Fades an element through its canvas group's alpha. `Show` starts from the hidden state and
 * leaves the motion to the virtual `ShowOverride`; `Hide` either resets at once or fades out and
 * resets when the fade ends. Derived effects extend these steps and call `EffectComplete` when
 * their motion is over.
 */
#include "ui/framework/UIBaseEffect.h"

#include "core/services/Sounds.h"
#include "engine/canvas/CanvasTweens.h"
#include "engine/scene/Class.h"
#include "ui/framework/UIRatioScaler.h"

namespace orvex {

using namespace engine;

ENGINE_CLASS(UIBaseEffect);
void UIBaseEffect::Describe(Class<UIBaseEffect>& c) {
    c.Requires<CanvasGroup>()
        .Field("isEnabled", &UIBaseEffect::isEnabled)
        .Field("showSpeed", &UIBaseEffect::showSpeed)
        .Field("showSound", &UIBaseEffect::showSound)
        .Field("deactivateOnHide", &UIBaseEffect::deactivateOnHide)
        .Field("menuDelay", &UIBaseEffect::menuDelay);
}

void UIBaseEffect::Init(IEffectListener* listener) {
    callBackListener = listener;
    if (const auto* scaler = GetObject().Get<UIRatioScaler>()) HandleScaler(*scaler);
}

void UIBaseEffect::HandleScaler(const UIRatioScaler& scaler) {
    defaultScale = Vec3(scaler.Factor());
}

void UIBaseEffect::Show(float delay) {
    // Ends a hide still under way, whose completion would otherwise hide the element again after
    // this show.
    ResetEffect();
    if (!isEnabled) return;
    animating = true;
    ShowOverride(delay);
    if (showSound.soundId.empty()) return;
    // Replaces any authored delay of the sound.
    showSound.delay = delay;
    if (const Ref<Sounds> sounds = Sounds::Instance()) sounds->PlaySound(showSound);
}

void UIBaseEffect::Hide(bool instant) {
    instant ? ResetEffect() : HideOverride();
}

void UIBaseEffect::ResetEffect() {
    if (deactivateOnHide) GetObject().SetActive(false);
    CancelTweens(GetObject());
    GetObject().Get<CanvasGroup>()->alpha = 0;
}

void UIBaseEffect::ShowOverride(float delay) {
    TweenAlpha(*this, *GetObject().Get<CanvasGroup>(), 1, showSpeed).Delay(delay).OnStart([this] {
        GetObject().SetActive(true);
    });
}

void UIBaseEffect::HideOverride() {
    TweenAlpha(*this, *GetObject().Get<CanvasGroup>(), 0, HideSeconds()).OnComplete([this] { ResetEffect(); });
}

void UIBaseEffect::EffectComplete() {
    // Cleared first: a listener that shows the effect again sets the flag, and clearing it
    // afterwards would lose that.
    animating = false;
    if (callBackListener) callBackListener->EffectComplete(*this);
}

}  // namespace orvex
