/*
 * Moves a button between its normal and its pressed position, with a sound each way. A press sends
 * it down, and letting go may bring it up again after a delay. `isPressed` guards both moves.
 */
#include "core/pieces/ButtonComponent.h"

#include "core/services/Sounds.h"
#include "engine/scene/Class.h"

namespace orvex {

using namespace engine;

ENGINE_CLASS(ButtonComponent);
void ButtonComponent::Describe(Class<ButtonComponent>& c) {
    c.Base<BaseComponent>()
        .Field("isPressed", &ButtonComponent::isPressed)
        .Field("pressedState", &ButtonComponent::pressedState)
        .Field("travel", &ButtonComponent::travel)
        .Field("pressTime", &ButtonComponent::pressTime)
        .Field("pressEase", &ButtonComponent::pressEase)
        .Field("releaseEase", &ButtonComponent::releaseEase)
        .Field("enableDelay", &ButtonComponent::enableDelay)
        .Field("enableAfterDelay", &ButtonComponent::enableAfterDelay)
        .Field("soundOnButtonPress", &ButtonComponent::soundOnButtonPress)
        .Field("soundOnButtonRelease", &ButtonComponent::soundOnButtonRelease)
        .Callable("Press", &ButtonComponent::Press)
        .Callable("Unpress", &ButtonComponent::Unpress)
        .Callable("SetEnableDelay", &ButtonComponent::SetEnableDelay);
}

void ButtonComponent::Init() {
    // Read before the button is moved, so that one that starts pressed knows where to rise to.
    normalState = GetObject().LocalPosition();
    // The travel follows the button's own axes and scale, and replaces `pressedState`. From (0, 1,
    // 0), unturned and unscaled, a travel of (0, -0.1, 0) leads to (0, 0.9, 0).
    if (travel) pressedState = TransformPoint(GetObject().LocalPose().Matrix(), *travel);
    if (isPressed) GetObject().SetLocalPosition(pressedState);
}

void ButtonComponent::Press() {
    if (std::exchange(isPressed, true)) return;
    Animate(*this).LocalMove(pressedState, pressTime).Ease(pressEase);
    Sounds::Instance()->PlaySound(soundOnButtonPress);
}

void ButtonComponent::Unpress(FloatArgument delay) {
    if (!isPressed) return;
    Animate(*this).LocalMove(normalState, pressTime).Ease(releaseEase).Delay(delay).OnComplete([this] {
        // Cleared only once it is up, so presses during the delay and the rise do nothing.
        isPressed = false;
    });
    Sounds::Instance()->PlaySound(soundOnButtonRelease);
}

void ButtonComponent::OnPointerDown() {
    BaseComponent::OnPointerDown();
    Press();
}

void ButtonComponent::OnPointerUp() {
    BaseComponent::OnPointerUp();
    LetGo();
}

void ButtonComponent::LetGo() {
    // Adding `pressTime` leaves room for the way down. With 1 and 0.2 it starts to rise 1.2
    // seconds after release, and can be pressed again at 1.4.
    if (enableAfterDelay) Unpress(enableDelay + pressTime);
}

}  // namespace orvex
