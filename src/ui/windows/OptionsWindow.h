#pragma once

#include "ui/framework/Window.h"

namespace engine {
class Layout;
class Rectangle;
}  // namespace engine

namespace orvex {

class CustomButton;

/// The pause menu of levels and puzzles. It offers only the screens and windows that the interface has, and keeps some
/// of them shut while the game's tutorial runs.
class OptionsWindow : public Window {
public:
    static void Describe(engine::Class<OptionsWindow>& c);

    void Open(float delay = 0) override;

protected:
    void HandleButton(std::string_view buttonName) override;

private:
    void ShowDestinations();
    void UpdateWindowSize();

    engine::Ref<CustomButton> mainMenu;
    engine::Ref<CustomButton> levelSelect;
    engine::Ref<CustomButton> missions;
    engine::Ref<engine::Layout> buttonsLayout;
    /// Grows with the number of buttons.
    engine::Ref<engine::Rectangle> frame;
};

}  // namespace orvex
