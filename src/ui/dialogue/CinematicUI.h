#pragma once

#include "ui/framework/Menu.h"

namespace engine {
class Text;
}

namespace orvex {

class CustomButton;

/// The screen over a cinematic. Skipping takes two taps, so that a stray one can't: the first brings up the button.
class CinematicUI : public Menu {
public:
    static void Describe(engine::Class<CinematicUI>& c);

    void Init(IUIParent* newParent) override;
    void Close() override;

protected:
    void Show(float delay) override;
    void HandleButton(std::string_view buttonName) override;
    bool WaitsForEffects() const override { return false; }

private:
    void ShowSkip();
    void Skip();
    void UpdateText(float alpha);

    engine::Ref<UIBaseEffect> skipEffect;
    engine::Ref<CustomButton> showSkip;
    engine::Ref<engine::Text> skipText;
};

}  // namespace orvex
