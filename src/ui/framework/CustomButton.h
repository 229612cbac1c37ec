#pragma once

#include <vector>

#include "engine/canvas/CanvasInput.h"
#include "engine/math/Color.h"
#include "engine/tween/Tween.h"

namespace engine {
class Graphic;
class ParticleEffect;
}  // namespace engine

namespace orvex {

class Menu;

/// An image that changes colour while its button is disabled.
struct StateGraphic {
    static void Describe(engine::Class<StateGraphic>& c);

    /// From 0, disabled, to 1.
    void LerpState(float progress) const;

    engine::Ref<engine::Graphic> targetGraphic;
    engine::Color disabledColor;
    /// What it has at the button's `Init`.
    engine::Color defaultColor;
};

/// The feel of a button: it shrinks and ticks under the finger, dims when disabled, and pulses to draw the eye. The
/// click itself goes from the `Button` beside it to its menu.
class CustomButton : public engine::Component, public engine::PressHandler {
public:
    static void Describe(engine::Class<CustomButton>& c);

    enum class SoundEventType { None, PointerUp, PointerDown, PointerClick };

    /// Only the first call counts. A menu does this for its own buttons; a button outside any takes null.
    void Init(Menu* parent);

    void Enable(bool flag, bool instant = false);
    bool IsEnabled() const { return isEnabled; }
    /// Enabled, done with its own effect, and in a menu that takes clicks.
    bool CanClick() const;

    /// Pulses until `Unfocus`, or until it is hidden.
    void Focus();
    void Unfocus();
    bool IsFocused() const { return focused; }

    void PointerDown(const engine::Press& press) override;
    void PointerUp(const engine::Press& press) override;
    void Clicked(const engine::Press& press) override;

protected:
    virtual void InitOverride() {}

    void Assemble(const engine::Value& source) override;
    void Disabled() override;

private:
    void UpdateButtonState(bool instant);
    void PlayClickSound(SoundEventType type) const;
    void Scale(float target);
    void FocusIn(float delay);
    void FocusOut();
    engine::Tween ScaleContent(float target, float seconds) const;

    /// What is scaled: unless it is given, the button's face, or else its own object.
    engine::Ref<engine::Object> content;
    /// Plays while it is enabled.
    engine::Ref<engine::ParticleEffect> idleEffect;
    SoundEventType soundEventType = SoundEventType::PointerDown;
    bool isEnabled = true;
    std::vector<StateGraphic> stateGraphics;
    float focusScale = 1.2f;

    engine::Ref<Menu> menu;
    engine::Vec3 defaultScale{1};
    bool inited = false;
    bool pressed = false;
    bool focused = false;
    engine::Tween scaleTween;
    engine::Tween focusTween;
    engine::Tween stateTween;
};

}  // namespace orvex
