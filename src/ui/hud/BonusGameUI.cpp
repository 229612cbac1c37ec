#include "ui/hud/BonusGameUI.h"

#include <fmt/core.h>

#include "core/save/Model.h"
#include "engine/scene/Class.h"
#include "puzzles/bonus/VavoZuvorGame.h"
#include "ui/framework/LocalizedText.h"

namespace orvex {

using namespace engine;

ENGINE_CLASS(BonusGameUI);
void BonusGameUI::Describe(Class<BonusGameUI>& c) {
    c.Base<Menu>();
    c.Field("scoreText", &BonusGameUI::scoreText).Required();
    c.Field("highScoreText", &BonusGameUI::highScoreText).Required();
    c.Field("playEffect", &BonusGameUI::playEffect).Required();
}

void BonusGameUI::Open(float delay) {
    Menu::Open(delay);
    // Opened again, it must not hear each point twice.
    Unsubscribe();
    VavoZuvorGame::OnScoreUpdate.Add(this, &BonusGameUI::OnScoreUpdate);
    VavoZuvorGame::OnGameReset.Add(this, &BonusGameUI::OnGameReset);
    OnScoreUpdate(true);
}

void BonusGameUI::Close() {
    Menu::Close();
    Unsubscribe();
}

void BonusGameUI::Unsubscribe() {
    VavoZuvorGame::OnScoreUpdate.Remove(this, &BonusGameUI::OnScoreUpdate);
    VavoZuvorGame::OnGameReset.Remove(this, &BonusGameUI::OnGameReset);
}

void BonusGameUI::OnScoreUpdate(bool updateHighscore) {
    if (updateHighscore) {
        highScoreText->SetText(
            fmt::format("{} {}", Language::GetText("bestScore"), Model::GetData(Model::BONUS_GAME_HIGH_SCORE)));
    }
    const Ref<VavoZuvorGame> game = VavoZuvorGame::Instance();
    scoreText->SetText(std::to_string(game ? game->currentScore : 0));
}

void BonusGameUI::OnGameReset() {
    buttonsEnabled = true;
    playEffect->Show(0);
    // The new run's score, rather than the last one's, until its first point.
    OnScoreUpdate(false);
}

void BonusGameUI::HandleButton(std::string_view buttonName) {
    if (buttonName != playButton) return;
    buttonsEnabled = false;
    playEffect->Hide(true);
    if (const Ref<VavoZuvorGame> game = VavoZuvorGame::Instance()) game->Play();
}

}  // namespace orvex
