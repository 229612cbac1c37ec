/*
 * Adds a selected state to the button. `Select` runs a progress value between 0 and 1 and hands it
 * to the visual beside the button, and turns the star on selection; a button without either still
 * keeps its state.
 */
#include "ui/framework/NavigationButton.h"

#include "engine/scene/Class.h"

namespace orvex {

using namespace engine;

namespace {

constexpr float starTurn = 90;
constexpr float starSeconds = 0.5f;
constexpr float selectSeconds = 0.2f;
constexpr float deselectSeconds = 0.1f;

}  // namespace

ENGINE_CLASS(NavigationButton);
void NavigationButton::Describe(Class<NavigationButton>& c) {
    c.Base<CustomButton>()
        .Field("selectedStar", &NavigationButton::selectedStar)
        .Field("exclamationMark", &NavigationButton::exclamationMark);
}

void NavigationButton::InitOverride() {
    visuals = GetObject().Get<INavigationButtonVisual>();
    if (visuals) visuals->Init();
}

void NavigationButton::Select(bool flag) {
    // Repeating the current state must not restart its animation.
    if (flag == selected || (flag && !IsEnabled())) return;
    selected = flag;
    selectTween.Cancel();
    if (visuals) visuals->Selected(flag);
    if (selectedStar) {
        // Without this, a quick second selection would start a turn on top of one still running.
        // Deselecting stops the star and starts no new turn.
        CancelTweens(*selectedStar);
        if (flag)
            Animate(*this, *selectedStar).LocalTurn(axis::forward, starTurn, starSeconds).Ease(TweenEase::easeOutQuad);
    }

    const float target = flag ? 1 : 0;
    // Selecting goes from 0 to 1 in 0.2 seconds, deselecting from 1 to 0 in half that time.
    selectTween = Animate::Unbound(*this).Value(1 - target, target, flag ? selectSeconds : deselectSeconds,
                                                [this](float progress) { UpdateProgress(progress); });
}

void NavigationButton::UpdateProgress(float progress) {
    if (visuals) visuals->UpdateProgress(progress);
}

void NavigationButton::ActivateExclamation(bool flag) {
    if (exclamationMark) exclamationMark->SetActive(flag);
}

}  // namespace orvex
