#pragma once

#include <vector>

#include "ui/framework/Menu.h"
#include "ui/framework/Windows.h"

namespace orvex {

class CustomButton;
class GameProgressTotalUI;

/// The screen of the portal room: play, craft and the arcade as feature buttons, which the game's tutorial hands out
/// one by one; customise, settings, help, achievements and the total-progress gauge, whose place the bonus game takes
/// once everything is done. It also answers the quit prompt of the back key.
class MainMenu : public Menu, public IConfirmationListener {
public:
    static void Describe(engine::Class<MainMenu>& c);

    static constexpr std::string_view playButton = "Play";
    static constexpr std::string_view customizeButton = "Customize";
    static constexpr std::string_view settingsButton = "Settings";
    static constexpr std::string_view craftButton = "Craft";
    static constexpr std::string_view gameProgressTotalButton = "GameProgressTotal";
    static constexpr std::string_view bonusGameButton = "BonusGame";
    static constexpr std::string_view helpButton = "Help";
    static constexpr std::string_view achievementsButton = "Achievements";
    static constexpr int quitPromptId = 0;

    /// The feature buttons that a tutorial step allows, by index: 0 play, 1 craft, 2 the third.
    static std::vector<int> AllowedFeatures(int tutorialStep);

    void Init(IUIParent* newParent) override;
    void Open(float delay = 0) override;

    void OnConfirm(int confirmId) override;
    void OnDeny(int /*confirmId*/) override {}

    const std::vector<int>& EnabledButtons() const { return enabledButtons; }

protected:
    void Shown() override;
    void HandleButton(std::string_view buttonName) override;
    void Destroyed() override;

private:
    void OnGameTutorialStep();
    void UpdateExclamations();
    void UpdateState();
    void UpdateProgressFocus();

    std::vector<engine::Ref<CustomButton>> featureButtons;
    engine::Ref<GameProgressTotalUI> gameProgressTotal;
    engine::Ref<UIBaseEffect> craftEffect;
    engine::Ref<UIBaseEffect> bonusGameEffect;
    engine::Ref<UIBaseEffect> totalProgressEffect;
    engine::Ref<engine::Object> craftExclamation;
    engine::Ref<CustomButton> progress;
    engine::Ref<CustomButton> help;

    std::vector<int> enabledButtons;
    bool firstTimeShown = false;
    bool firstOpen = true;
};

}  // namespace orvex
