/*
 * Opens the pause menu with its buttons enabled according to the tutorial's progress, hides those
 * that lead nowhere in this interface, and fits the frame to what remains. A single table links
 * button names to destinations and serves both the hiding and the presses, so a new destination
 * needs a row there and a child of the same name in the layout.
 */
#include "ui/windows/OptionsWindow.h"

#include <algorithm>

#include "core/flow/Game.h"
#include "engine/canvas/Layout.h"
#include "engine/scene/Class.h"
#include "progression/missions/Missions.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/LocalizedText.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/Windows.h"
#include "ui/windows/QuestsWindow.h"

namespace orvex {

using namespace engine;

namespace {

/// Where a button leads: to a screen, or else to a window.
struct Destination {
    // Matched against the names of the layout's children as well as the pressed button.
    std::string_view button;
    UIMenuType screen = UIMenuType::NONE;
    WindowType window = WindowType::NONE;
};

constexpr Destination destinations[] = {
    {.button = OptionsWindow::mainMenuButton, .screen = UIMenuType::MAIN_MENU},
    {.button = OptionsWindow::levelSelectButton, .screen = UIMenuType::LEVEL_SELECT},
    {.button = OptionsWindow::settingsButton, .window = WindowType::SETTINGS},
    {.button = OptionsWindow::missionsButton, .window = WindowType::QUESTS},
    {.button = OptionsWindow::shopButton, .window = WindowType::SHOP},
    {.button = OptionsWindow::moreGamesButton, .window = WindowType::MORE_GAMES},
};

constexpr float frameMargin = 70;

}  // namespace

ENGINE_CLASS(OptionsWindow);
void OptionsWindow::Describe(Class<OptionsWindow>& c) {
    c.Base<Window>()
        .Field("mainMenu", &OptionsWindow::mainMenu)
        .Field("levelSelect", &OptionsWindow::levelSelect)
        .Field("missions", &OptionsWindow::missions)
        .Field("mainMenuText", &OptionsWindow::mainMenuText)
        .Field("levelSelectText", &OptionsWindow::levelSelectText)
        .Field("missionsText", &OptionsWindow::missionsText)
        .Field("enabledMaterial", &OptionsWindow::enabledMaterial)
        .Field("disabledMaterial", &OptionsWindow::disabledMaterial)
        .Field("buttonsLayout", &OptionsWindow::buttonsLayout)
        .Field("frame", &OptionsWindow::frame);
}

void OptionsWindow::Open(float delay) {
    const bool isFree = !Game::Instance()->inGameTutorial;
    const int step = Game::Instance()->gameTutorialStep;
    // Strictly later than the level tutorial's step, so during that step itself both screen
    // buttons are shut.
    const bool hasPlayed = step > Game::stepLevelTutorial;
    Allow(*mainMenu, mainMenuText.Get(), isFree || hasPlayed);
    // The craft tutorial shuts level selection while leaving the main menu open.
    Allow(*levelSelect, levelSelectText.Get(), isFree || (hasPlayed && step != Game::stepCraftTutorial));
    const Ref<Missions> quests = Missions::Instance();
    // In the tutorial, missions open once one is completed; if Missions has no instance they stay
    // shut.
    Allow(*missions, missionsText.Get(), isFree || (quests && quests->HasCompletedMissions()));
    ShowDestinations();
    // Counts active buttons, so it has to follow ShowDestinations.
    UpdateWindowSize();
    Window::Open(delay);
}

// The label may be null, in which case only the button changes.
void OptionsWindow::Allow(CustomButton& button, LocalizedText* text, bool flag) {
    button.Enable(flag, true);
    if (text) SetTextMaterial(*text, flag);
}

void OptionsWindow::SetTextMaterial(LocalizedText& text, bool enabled) {
    text.SetMaterialId(enabled ? enabledMaterial : disabledMaterial);
}

void OptionsWindow::ShowDestinations() {
    for (const auto& [name, toScreen, toWindow] : destinations) {
        if (Object* button = buttonsLayout->GetObject().FindChild(name)) {
            // Each row leaves its other destination at NONE, so this relies on HasMenu and
            // HasWindow answering false for NONE.
            button->SetActive(UIManager::Instance()->HasMenu(toScreen) || Windows::Instance()->HasWindow(toWindow));
        }
    }
}

void OptionsWindow::UpdateWindowSize() {
    const auto count = std::ranges::count_if(buttonsLayout->GetObject().Children(), &Object::IsActive);
    const float row = buttonsLayout->cellSize.value().y + buttonsLayout->spacing.y;
    // Leaves room for one row more than the active children. With cells 100 high, spacing 20 and 5
    // buttons, that is 6 * 120 + 70 = 790. The layout must have a cell size set, as it is read
    // without a check.
    frame->SetHeight(static_cast<float>(count + 1) * row + frameMargin);
}

void OptionsWindow::HandleButton(std::string_view buttonName) {
    const auto* chosen = std::ranges::find(destinations, buttonName, &Destination::button);
    if (chosen == std::end(destinations)) return;
    // The screen is tested first, so a row that named both would go to the screen.
    if (chosen->screen != UIMenuType::NONE) return UIManager::Instance()->GotoMenu(chosen->screen, false);
    // The quests window opens on the tab that it was left on, and the pause menu offers its missions.
    if (chosen->window == WindowType::QUESTS) return Windows::Instance()->OpenQuestsWindow(QuestsWindow::missionsTab);
    Windows::Instance()->OpenWindow(chosen->window);
}

}  // namespace orvex
