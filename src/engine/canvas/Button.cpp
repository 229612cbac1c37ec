/*
 * Animates a button's face under a press and raises its click event. Pressing and releasing share
 * one tween, so each cancels the running one before starting its own.
 */
#include "engine/canvas/Button.h"

#include "engine/scene/Class.h"

namespace engine {
namespace {

constexpr float pressedScale = 0.92f;
constexpr float pressSeconds = 0.06f;
constexpr float releaseSeconds = 0.22f;

}  // namespace

ENGINE_CLASS(Button);
void Button::Describe(Class<Button>& c) {
    c.Base<Element>()
        .Field("interactable", &Button::interactable)
        .Field("reach", &Button::reach)
        .Field("face", &Button::face);
}

void Button::PointerDown(const Press&) {
    if (!interactable || !face) return;
    squeeze.Cancel();
    squeeze = Animate(*this, *face).Scale(Vec3(pressedScale), pressSeconds).Ease(TweenEase::easeOutQuad);
}

// Doesn't ask for `interactable`, so a face that was squeezed springs back even if the button was
// switched off meanwhile.
void Button::PointerUp(const Press&) {
    if (!face) return;
    squeeze.Cancel();
    squeeze = Animate(*this, *face).Scale(Vec3(1), releaseSeconds).Ease(TweenEase::easeOutBack);
}

void Button::Clicked(const Press&) {
    if (interactable) OnClick.Raise();
}

void Button::Disabled() {
    squeeze.Cancel();
    // Set at once, so that a button disabled in mid-press doesn't keep a shrunken face.
    if (face) face->SetLocalScale(Vec3(1));
}

ENGINE_CLASS(EventTrigger);
void EventTrigger::Describe(Class<EventTrigger>& c) {
    c.Base<Element>();
}

}  // namespace engine
