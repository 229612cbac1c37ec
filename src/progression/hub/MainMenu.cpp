/*
 * Runs the hub's main screen from the tutorial step, the saved progress and the button pressed. A
 * finished tutorial step decides which feature buttons are enabled, and the craft mark is then
 * worked out from that result. Opening the menu refreshes the mark and the effects before the base
 * class opens it; once it is shown, focus goes to the button the tutorial wants next. Presses are
 * matched by name and passed on to the menu or window manager.
 */
#include "progression/hub/MainMenu.h"

#include <algorithm>

#include "core/flow/Game.h"
#include "core/flow/GameProgress.h"
#include "core/save/Model.h"
#include "core/services/Achievements.h"
#include "engine/app/Application.h"
#include "engine/scene/Class.h"
#include "progression/crafting/Artefacts.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/GameProgressTotalUI.h"
#include "ui/windows/AchievementsWindow.h"

namespace orvex {

using namespace engine;

namespace {

constexpr int playFeature = 0;
constexpr int craftFeature = 1;
constexpr int thirdFeature = 2;

}  // namespace

ENGINE_CLASS(MainMenu);
void MainMenu::Describe(Class<MainMenu>& c) {
    c.Base<Menu>();
    c.Field("featureButtons", &MainMenu::featureButtons).Required();
    c.Field("gameProgressTotal", &MainMenu::gameProgressTotal).Required();
    c.Field("craftEffect", &MainMenu::craftEffect).Required();
    c.Field("bonusGameEffect", &MainMenu::bonusGameEffect).Required();
    c.Field("totalProgressEffect", &MainMenu::totalProgressEffect).Required();
    c.Field("craftExclamation", &MainMenu::craftExclamation).Required();
    c.Field("progress", &MainMenu::progress).Required();
    c.Field("help", &MainMenu::help).Required();
}

// The values are indices into `featureButtons`, so the order of that list in the scene data
// matters. A step other than the three named here opens all three features.
std::vector<int> MainMenu::AllowedFeatures(int tutorialStep) {
    switch (tutorialStep) {
        case Game::stepFirstPlay: return {playFeature};
        case Game::stepCraftTutorial: return {craftFeature};
        case Game::stepContinuePlay: return {playFeature, craftFeature};
        default: return {playFeature, craftFeature, thirdFeature};
    }
}

void MainMenu::Init(IUIParent* newParent) {
    Menu::Init(newParent);
    Game::OnGameTutorialStepComplete.Add(this, &MainMenu::OnGameTutorialStep);
    UIManager::OnExclamationUpdate.Add(this, &MainMenu::UpdateExclamations);
}

void MainMenu::Destroyed() {
    Game::OnGameTutorialStepComplete.Remove(this, &MainMenu::OnGameTutorialStep);
    UIManager::OnExclamationUpdate.Remove(this, &MainMenu::UpdateExclamations);
}

// In the craft step the list is {1}, so button 1 is enabled while 0 and 2 are disabled. The mark
// comes last because UpdateExclamations reads whether the craft button is enabled.
void MainMenu::OnGameTutorialStep() {
    const Game& game = *Game::Instance();
    enabledButtons = AllowedFeatures(game.gameTutorialStep);
    for (int i = 0; i < static_cast<int>(featureButtons.size()); ++i) {
        featureButtons[i]->Enable(std::ranges::count(enabledButtons, i) > 0);
    }
    // During the tutorial, help stays off up to and including stepContinuePlay and comes on with
    // the steps after it.
    help->Enable(!game.inGameTutorial || game.gameTutorialStep > Game::stepContinuePlay);
    UpdateExclamations();
}

void MainMenu::Open(float delay) {
    UpdateExclamations();
    UpdateState();
    Menu::Open(delay);
}

// Once everything is done the gauge is no longer fed, as its effect is switched off. Until then
// SetProgress gets true as its second argument on the first call and false on later ones.
void MainMenu::UpdateState() {
    const bool full = GameProgress::IsFullyProgressed();
    craftEffect->Enable(!full);
    totalProgressEffect->Enable(!full);
    bonusGameEffect->Enable(full);
    if (full) return;
    gameProgressTotal->SetProgress(GameProgress::GetTotalProgress(), !firstTimeShown);
    firstTimeShown = true;
}

void MainMenu::UpdateExclamations() {
    // Fragments wait to be placed on the craft table, and the player may go there.
    const Ref<Artefacts> table = Artefacts::Instance();
    if (!table) return;
    // The size is tested first, since a list of fewer than two buttons has no craft entry to read.
    const bool craftOn = std::ssize(featureButtons) > craftFeature && featureButtons[craftFeature]->IsEnabled();
    craftExclamation->SetActive(craftOn && table->HasUnusedFragments());
}

void MainMenu::Shown() {
    Menu::Shown();
    // Focus left from an earlier step is cleared first, so that the switch below leaves at most
    // one feature button with it.
    for (const Ref<CustomButton>& button : featureButtons) button->Unfocus();
    switch (Game::Instance()->gameTutorialStep) {
        case Game::stepFirstPlay:
        case Game::stepContinuePlay: featureButtons[playFeature]->Focus(); break;
        case Game::stepCraftTutorial: featureButtons[craftFeature]->Focus(); break;
        default: break;
    }
    UpdateProgressFocus();
    // A player who has only just arrived is not offered another game at once.
    if (!std::exchange(firstOpen, false)) UIManager::Instance()->ShowGamePromo();
}

// Outside the tutorial the gauge holds focus until it has been pressed once; HandleButton records
// that press in the model.
void MainMenu::UpdateProgressFocus() {
    if (!Game::Instance()->inGameTutorial && !Model::GetData(Model::PROGRESS_OPENED)) {
        progress->Focus();
    } else {
        progress->Unfocus();
    }
}

void MainMenu::HandleButton(std::string_view buttonName) {
    UIManager& ui = *UIManager::Instance();
    Windows& windows = *Windows::Instance();
    if (buttonName == playButton) {
        ui.GotoMenu(UIMenuType::LEVEL_SELECT, false);
    } else if (buttonName == customizeButton) {
        ui.GotoMenu(UIMenuType::CHARACTER, true);
    } else if (buttonName == craftButton) {
        ui.GotoMenu(UIMenuType::CRAFT, true);
    } else if (buttonName == settingsButton) {
        windows.OpenWindow(WindowType::SETTINGS, 0, true);
    } else if (buttonName == bonusGameButton) {
        windows.OpenWindow(WindowType::GAME_PROGRESS, 0, true);
    } else if (buttonName == gameProgressTotalButton) {
        // The flag must be set before UpdateProgressFocus, which reads it to decide that the focus
        // can go.
        if (!Model::GetData(Model::PROGRESS_OPENED)) {
            Model::SetData(Model::PROGRESS_OPENED, true, true);
            UpdateProgressFocus();
        }
        windows.OpenWindow(WindowType::GAME_PROGRESS, 0, true);
    } else if (buttonName == helpButton) {
        windows.OpenWindow(WindowType::HOW_TO_PLAY, 0, true);
    } else if (buttonName == achievementsButton) {
        // A service with a screen of its own has shown it; one without leaves the list to us.
        if (auto earned = Achievements::ShowAchievements()) {
            // The list is filled before the window opens, so that it does not open on an older
            // one.
            if (auto* list = windows.Find<AchievementsWindow>()) list->SetEarned(std::move(*earned));
            windows.OpenWindow(WindowType::ACHIEVEMENTS, 0, true);
        }
    }
}

void MainMenu::OnConfirm(int confirmId) {
    if (confirmId == quitPromptId) The<Application>().Quit();
}

}  // namespace orvex
