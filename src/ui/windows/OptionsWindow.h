#pragma once

#include "ui/framework/Window.h"

namespace engine {
class Layout;
class Rectangle;
}  // namespace engine

namespace orvex {

class CustomButton;
class LocalizedText;

/// The pause menu of levels and puzzles. It offers only the screens and windows that the interface has, and keeps some
/// of them shut while the game's tutorial runs.
class OptionsWindow : public Window {
public:
    static void Describe(engine::Class<OptionsWindow>& c);

    static constexpr std::string_view mainMenuButton = "MainMenu";
    static constexpr std::string_view levelSelectButton = "LevelSelect";
    static constexpr std::string_view settingsButton = "Settings";
    static constexpr std::string_view missionsButton = "Missions";
    static constexpr std::string_view shopButton = "Shop";
    static constexpr std::string_view moreGamesButton = "MoreGames";

    void Open(float delay = 0) override;

protected:
    void HandleButton(std::string_view buttonName) override;

private:
    void Allow(CustomButton& button, LocalizedText* text, bool flag);
    /// A button that is shut has its label in a plainer material of its font than an open one.
    void SetTextMaterial(LocalizedText& text, bool enabled);
    void ShowDestinations();
    void UpdateWindowSize();

    engine::Ref<CustomButton> mainMenu;
    engine::Ref<CustomButton> levelSelect;
    engine::Ref<CustomButton> missions;
    engine::Ref<LocalizedText> mainMenuText;
    engine::Ref<LocalizedText> levelSelectText;
    engine::Ref<LocalizedText> missionsText;
    /// Positions in the font's list of materials.
    int enabledMaterial = 0;
    int disabledMaterial = 1;
    engine::Ref<engine::Layout> buttonsLayout;
    /// Grows with the number of buttons.
    engine::Ref<engine::Rectangle> frame;
};

}  // namespace orvex
