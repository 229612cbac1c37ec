/*
 * Turns presses, focus and enabling into tweens of scale and colour. The press and the focus pulse
 * both scale `content`, so a press cancels the pulse, and the release starts it again if the
 * button is still focused. `Init` has to come first: it records the resting scale and colours from
 * which the later animation is computed, and until then `CanClick` refuses every press.
 */
#include "ui/framework/CustomButton.h"

#include "core/services/Sounds.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/scene/Class.h"
#include "ui/framework/Menu.h"

namespace orvex {

using namespace engine;

namespace {

constexpr float pressedScale = 0.95f;
constexpr float pressSeconds = 0.05f;
constexpr float stateSeconds = 0.1f;
constexpr float pulseSeconds = 0.25f;
constexpr float unfocusSeconds = 0.1f;

}  // namespace

void StateGraphic::Describe(Class<StateGraphic>& c) {
    c.Field("targetGraphic", &StateGraphic::targetGraphic).Field("disabledColor", &StateGraphic::disabledColor);
}

void StateGraphic::LerpState(float progress) const {
    if (targetGraphic) targetGraphic->color = Lerp(disabledColor, defaultColor, progress);
}

ENGINE_CLASS(CustomButton);
void CustomButton::Describe(Class<CustomButton>& c) {
    c.Field("content", &CustomButton::content)
        .Field("idleEffect", &CustomButton::idleEffect)
        .Field("soundEventType", &CustomButton::soundEventType)
        .Field("isEnabled", &CustomButton::isEnabled)
        .Field("stateGraphics", &CustomButton::stateGraphics)
        .Field("focusScale", &CustomButton::focusScale);
}

void CustomButton::Assemble(const Value&) {
    // The plain button would squeeze its face even while presses are refused.
    auto* button = GetObject().Get<Button>();
    // The button loses its face even when `content` was given, so that only this class scales on a
    // press.
    const Ref<Object> face = button ? std::exchange(button->face, nullptr) : nullptr;
    if (!content) content = face ? face : &GetObject();
}

void CustomButton::Init(Menu* parent) {
    // A second pass could record a scale or tint caught in mid-animation as the resting one.
    if (std::exchange(inited, true)) return;
    if (!content) content = &GetObject();
    menu = parent;
    defaultScale = content->LocalScale();
    if (auto* showEffect = GetObject().Get<UIBaseEffect>()) showEffect->defaultScale = defaultScale;
    for (StateGraphic& state : stateGraphics) {
        if (state.targetGraphic) state.defaultColor = state.targetGraphic->color;
    }
    InitOverride();
    UpdateButtonState(true);
}

// Before `Init` only the flag is stored; the update at the end of `Init` then applies it.
void CustomButton::Enable(bool flag, bool instant) {
    // Until `Init` the graphics must keep their own colours, for it to remember.
    if (std::exchange(isEnabled, flag) != flag && inited) UpdateButtonState(instant);
}

void CustomButton::UpdateButtonState(bool instant) {
    if (auto* button = GetObject().Get<Button>()) button->interactable = isEnabled;

    const auto tint = [this](float progress) {
        for (const StateGraphic& state : stateGraphics) state.LerpState(progress);
    };
    const float target = isEnabled ? 1 : 0;
    // Two tint tweens at once would write the same colours, so the old one goes first. Enabling
    // then runs from 0 to 1, disabling from 1 to 0.
    stateTween.Cancel();
    if (instant) {
        tint(target);
    } else {
        // Unbound, or the reset of its show effect would leave it half tinted.
        stateTween = Animate::Unbound(*this).Value(1 - target, target, stateSeconds, tint);
    }

    if (!idleEffect) return;
    idleEffect->GetObject().SetActive(isEnabled);
    isEnabled ? idleEffect->Play() : idleEffect->Stop();
}

// An effect beside the button vetoes clicks while it animates or is itself disabled. The menu's
// answer includes its parent's lock; without a menu that gate falls away.
bool CustomButton::CanClick() const {
    const auto* showEffect = GetObject().Get<UIBaseEffect>();
    if (showEffect && (showEffect->animating || !showEffect->isEnabled)) return false;
    return inited && isEnabled && (!menu || menu->ButtonsEnabled());
}

void CustomButton::PointerDown(const Press&) {
    if (!CanClick()) return;
    PlayClickSound(SoundEventType::PointerDown);
    // Set only for an accepted press, so the release after a refused one leaves the scale alone.
    pressed = true;
    Scale(pressedScale);
}

void CustomButton::PointerUp(const Press&) {
    if (CanClick()) PlayClickSound(SoundEventType::PointerUp);
    // It springs back even when it was locked under the finger.
    if (!std::exchange(pressed, false)) return;
    Scale(1);
    // `Scale` has just cancelled the pulse. The delay equals the time of the spring back, so the
    // two don't pull at the same scale together.
    if (focused) FocusIn(pressSeconds);
}

void CustomButton::Clicked(const Press&) {
    if (CanClick()) PlayClickSound(SoundEventType::PointerClick);
}

// All three pointer events come through here, and only the one chosen in `soundEventType` passes,
// so a tap ticks once. `None` matches none of them.
void CustomButton::PlayClickSound(SoundEventType type) const {
    if (type != soundEventType) return;
    if (const Ref<Sounds> sounds = Sounds::Instance()) sounds->PlaySound("buttonTap");
}

void CustomButton::Scale(float target) {
    scaleTween.Cancel();
    focusTween.Cancel();
    scaleTween = ScaleContent(target, pressSeconds);
}

void CustomButton::Focus() {
    // A repeated call leaves a running pulse in its rhythm.
    if (!std::exchange(focused, true)) FocusIn(0);
}

// Half of the pulse: it grows to `focusScale`, then `FocusOut` shrinks back to rest and calls this
// again. The two keep calling each other through `focusTween`, so cancelling that tween is what
// ends the loop.
void CustomButton::FocusIn(float delay) {
    focusTween.Cancel();
    focusTween = ScaleContent(focusScale, pulseSeconds).Ease(TweenEase::easeOutSine).Delay(delay);
    focusTween.OnComplete([this] { FocusOut(); });
}

void CustomButton::FocusOut() {
    focusTween = ScaleContent(1, pulseSeconds).Ease(TweenEase::easeOutSine).OnComplete([this] { FocusIn(0); });
}

void CustomButton::Unfocus() {
    if (!std::exchange(focused, false)) return;
    focusTween.Cancel();
    focusTween = ScaleContent(1, unfocusSeconds);
}

// `target` is a factor of the resting scale: content that rests at 2 goes to 1.9 at
// `pressedScale`.
Tween CustomButton::ScaleContent(float target, float seconds) const {
    return Animate(*this, *content).Scale(defaultScale * target, seconds);
}

// A button hidden in mid-press or mid-pulse would come back at the wrong size, so the scale
// returns to rest at once. Before `Init` there is no recorded scale to return to, and the authored
// one must stay. The tint tween is left alone.
void CustomButton::Disabled() {
    if (!inited) return;
    focused = pressed = false;
    scaleTween.Cancel();
    focusTween.Cancel();
    if (content) content->SetLocalScale(defaultScale);
}

}  // namespace orvex
