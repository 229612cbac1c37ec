/*
 * Writes the score of the run and the saved best into the window each time it opens, and turns its
 * two buttons into a way to the main menu or a new run.
 */
#include "ui/windows/BonusGameOverWindow.h"

#include <fmt/core.h>

#include "core/save/Model.h"
#include "engine/scene/Class.h"
#include "puzzles/bonus/VavoZuvorGame.h"
#include "ui/framework/LocalizedText.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/Windows.h"

namespace orvex {

using namespace engine;

ENGINE_CLASS(BonusGameOverWindow);
void BonusGameOverWindow::Describe(Class<BonusGameOverWindow>& c) {
    c.Base<Window>();
    c.Field("bestScoreText", &BonusGameOverWindow::bestScoreText).Required();
    c.Field("currentScoreText", &BonusGameOverWindow::currentScoreText).Required();
}

void BonusGameOverWindow::Open(float delay) {
    const Ref<VavoZuvorGame> game = VavoZuvorGame::Instance();
    // Without a game the score reads 0.
    currentScoreText->SetText(fmt::format("{} {}", Language::GetText("score"), game ? game->currentScore : 0));
    // The best score comes from the saved data, so it doesn't depend on a game being there.
    bestScoreText->SetText(
        fmt::format("{} {}", Language::GetText("bestScore"), Model::GetData(Model::BONUS_GAME_HIGH_SCORE)));
    Window::Open(delay);
}

void BonusGameOverWindow::HandleButton(std::string_view buttonName) {
    if (buttonName == mainMenuButton) {
        buttonsEnabled = false;
        UIManager::Instance()->GotoMenu(UIMenuType::MAIN_MENU, false);
    } else if (buttonName == restartButton) {
        Windows::Instance()->CloseWindow(false);
        // The window has been asked to close by now; without a game, that is all the button does.
        if (const Ref<VavoZuvorGame> game = VavoZuvorGame::Instance()) game->NewGame();
    }
}

}  // namespace orvex
