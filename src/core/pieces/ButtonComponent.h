#pragma once

#include <optional>

#include "core/pieces/BaseComponent.h"
#include "core/services/Sound.h"
#include "engine/tween/Tween.h"

namespace orvex {

/// A push button that moves in and out. It takes no presses until it is all the way up again.
class ButtonComponent : public BaseComponent {
public:
    static void Describe(engine::Class<ButtonComponent>& c);

    /// Down, or on its way back up.
    bool isPressed = false;

    void Press();
    /// Starts back up after that many seconds.
    void Unpress(FloatArgument delay);
    void SetEnableDelay(FloatArgument delay) { enableDelay = delay; }

    bool HintEnabled() const override { return hintEnabled && !isPressed; }

protected:
    void Init() override;
    void OnPointerDown() override;
    void OnPointerUp() override;
    void OnPressAbandoned() override { LetGo(); }
    bool CanClick() const override { return !isPressed; }

private:
    void LetGo();

    /// Its local positions.
    engine::Vec3 pressedState{0};
    engine::Vec3 normalState{0};
    /// In place of `pressedState`: how far it goes in, along its own axes.
    std::optional<engine::Vec3> travel;
    /// Seconds for either way.
    float pressTime = 0.15f;
    engine::TweenEase pressEase = engine::TweenEase::easeInExpo;
    engine::TweenEase releaseEase = engine::TweenEase::easeOutQuad;
    /// Without it the button stays down until a rule calls `Unpress`.
    bool enableAfterDelay = true;
    float enableDelay = 0;
    Sound soundOnButtonPress;
    Sound soundOnButtonRelease;
};

}  // namespace orvex
