/*
 * Reads the player's progress in three modes each time the window opens, passes it to the bars and
 * the total gauge, and picks which of two contents to show. The values are read on opening and not
 * followed afterwards. Button presses come in by name: one goes back, the other loads the bonus
 * game.
 */
#include "ui/windows/GameProgressWindow.h"

#include "core/flow/Game.h"
#include "core/flow/GameProgress.h"
#include "engine/canvas/Button.h"
#include "engine/scene/Class.h"
#include "engine/scene/Object.h"
#include "ui/widgets/GameProgressBarUI.h"
#include "ui/widgets/GameProgressTotalUI.h"

namespace orvex {

using namespace engine;

ENGINE_CLASS(GameProgressWindow);
void GameProgressWindow::Describe(Class<GameProgressWindow>& c) {
    c.Base<Window>()
        .Field("progressContent", &GameProgressWindow::progressContent)
        .Field("completeContent", &GameProgressWindow::completeContent)
        .Field("progressBarStory", &GameProgressWindow::progressBarStory)
        .Field("progressBarMissions", &GameProgressWindow::progressBarMissions)
        .Field("progressBarArcade", &GameProgressWindow::progressBarArcade)
        .Field("progressTotal", &GameProgressWindow::progressTotal)
        .Field("easeValues", &GameProgressWindow::easeValues);
}

void GameProgressWindow::Open(float delay) {
    const float story = GameProgress::GetStoryProgress();
    const float missions = GameProgress::GetMissionsProgress();
    const float arcade = GameProgress::GetArcadeProgress();
    progressBarStory->SetProgress(story, easeValues);
    progressBarMissions->SetProgress(missions, easeValues);
    progressBarArcade->SetProgress(arcade, easeValues);
    // The three modes weigh the same: 1, 0.5 and 0 give 0.5 on the gauge.
    progressTotal->SetProgress((story + missions + arcade) / 3, easeValues);

    // GameProgress decides completion itself, so the mean computed above plays no part in it. The
    // two contents get opposite flags, so one of them is switched on at a time.
    const bool isComplete = GameProgress::IsFullyProgressed();
    completeContent->SetActive(isComplete);
    progressContent->SetActive(!isComplete);
    // The bonus game is the prize for finishing everything, so it is offered only then.
    for (const Ref<Button>& button : buttons) {
        if (button && button->GetObject().name == playButton) button->GetObject().SetActive(isComplete);
    }
    Window::Open(delay);
}

void GameProgressWindow::HandleButton(std::string_view buttonName) {
    if (buttonName == okButton) {
        GoBack();
    } else if (buttonName == playButton) {
        // Switched off before the load starts, so that a second press doesn't ask for the bonus
        // game again.
        EnableButtons(false);
        Game::Instance()->LoadBonusGame();
    }
}

}  // namespace orvex
