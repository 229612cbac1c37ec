/*
 * Shows the bonus game's score and best score, and starts a run when Play is pressed. It listens
 * to the game's static events only between Open and Close, and Destroyed also unsubscribes, so no
 * event reaches a screen that is gone. Pressing Play locks the buttons and hides Play until the
 * game's reset event brings both back.
 */
#include "ui/hud/BonusGameUI.h"

#include <fmt/core.h>

#include "core/save/Model.h"
#include "core/services/Sounds.h"
#include "engine/scene/Class.h"
#include "engine/tween/Tween.h"
#include "puzzles/bonus/VavoZuvorGame.h"
#include "ui/framework/LocalizedText.h"

namespace orvex {

using namespace engine;

namespace {

constexpr const char* pointSound = "vavoScore";
constexpr float pointBounce = 1.25f;
constexpr float pointBounceSeconds = .08f;

}  // namespace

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
    VavoZuvorGame::OnScoreUpdate.Add(this, &BonusGameUI::OnPoint);
    VavoZuvorGame::OnGameReset.Add(this, &BonusGameUI::OnGameReset);
    // The best score is filled in here, because later updates rewrite it only when told that it
    // has changed.
    OnScoreUpdate(true);
}

void BonusGameUI::Close() {
    Menu::Close();
    Unsubscribe();
}

void BonusGameUI::Unsubscribe() {
    VavoZuvorGame::OnScoreUpdate.Remove(this, &BonusGameUI::OnPoint);
    VavoZuvorGame::OnGameReset.Remove(this, &BonusGameUI::OnGameReset);
}

void BonusGameUI::OnScoreUpdate(bool updateHighscore) {
    if (updateHighscore) {
        highScoreText->SetText(
            fmt::format("{} {}", Language::GetText("bestScore"), Model::GetData(Model::BONUS_GAME_HIGH_SCORE)));
    }
    const Ref<VavoZuvorGame> game = VavoZuvorGame::Instance();
    // Without a running game instance the score reads 0.
    scoreText->SetText(std::to_string(game ? game->currentScore : 0));
}

void BonusGameUI::OnPoint(bool updateHighscore) {
    OnScoreUpdate(updateHighscore);
    // Each point rings, and its number bounces.
    Sounds::Instance()->PlaySound(pointSound);
    Object& number = scoreText->GetObject();
    // A point may arrive during the last one's bounce. Stopping that tween and returning to scale
    // 1 keeps the number from growing with every quick point.
    CancelTweens(number);
    number.SetLocalScale(Vec3(1));
    Animate(*this, number).Scale(Vec3(pointBounce), pointBounceSeconds).Ease(TweenEase::easeOutQuad).PingPong(2);
}

void BonusGameUI::OnGameReset() {
    buttonsEnabled = true;
    playEffect->Show(0);
    // The new run's score, rather than the last one's, until its first point.
    OnScoreUpdate(false);
}

void BonusGameUI::HandleButton(std::string_view buttonName) {
    if (buttonName != playButton) return;
    // Locked before the game starts, so a second press can't start it again; OnGameReset unlocks
    // it.
    buttonsEnabled = false;
    playEffect->Hide(true);
    if (const Ref<VavoZuvorGame> game = VavoZuvorGame::Instance()) game->Play();
}

}  // namespace orvex
