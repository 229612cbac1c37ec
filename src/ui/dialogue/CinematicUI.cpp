/*
 * Runs the two-step skip of a cinematic. HandleButton takes the first tap to ShowSkip, which turns
 * showSkip off, brings up skipEffect and sets the text pulsing; the second goes to Skip, which
 * stops the dialogue and then the cinematic. Show and Close both hide skipEffect, so that a new
 * showing starts from the first step.
 */
#include "ui/dialogue/CinematicUI.h"

#include "core/OrvexUtils.h"
#include "core/flow/Game.h"
#include "engine/scene/Class.h"
#include "engine/text/Text.h"
#include "ui/dialogue/Dialogue.h"
#include "ui/framework/CustomButton.h"

namespace orvex {

using namespace engine;

namespace {

constexpr std::string_view showSkipButton = "ShowSkip";
constexpr std::string_view skipButton = "Skip";
constexpr float pulseAlpha = 0.6f;
constexpr float pulseSeconds = 1;

}  // namespace

ENGINE_CLASS(CinematicUI);
void CinematicUI::Describe(Class<CinematicUI>& c) {
    c.Base<Menu>();
    c.Field("skipEffect", &CinematicUI::skipEffect).Required();
    c.Field("showSkip", &CinematicUI::showSkip).Required();
    c.Field("skipText", &CinematicUI::skipText).Required();
}

void CinematicUI::Init(IUIParent* newParent) {
    Menu::Init(newParent);
    skipEffect->Init();
    skipEffect->Hide(true);
}

void CinematicUI::Show(float delay) {
    Menu::Show(delay);
    showSkip->Enable(true, true);
    skipEffect->Hide(true);
    Shown();
}

void CinematicUI::HandleButton(std::string_view buttonName) {
    if (buttonName == showSkipButton) ShowSkip();
    if (buttonName == skipButton) Skip();
}

void CinematicUI::ShowSkip() {
    showSkip->Enable(false, true);
    skipEffect->Show();
    // Tied to the text's object, by which Close cancels it. Alpha runs from 0 to 0.6 in one second
    // and back in the next.
    Animate(*this, skipText->GetObject())
        .Value(0.f, pulseAlpha, pulseSeconds, [this](float alpha) { UpdateText(alpha); })
        .Ease(TweenEase::easeInOutSine)
        .PingPong();
}

void CinematicUI::Skip() {
    buttonsEnabled = false;
    Dialogue::Instance()->Interrupt();
    Game::Instance()->InterruptCinematic();
}

void CinematicUI::Close() {
    Menu::Close();
    skipEffect->Hide(true);
    // Cancelled before the alpha is set, or the pulse's next step would overwrite the 0.
    CancelTweens(skipText->GetObject());
    UpdateText(0);
}

void CinematicUI::UpdateText(float alpha) {
    OrvexUtils::SetTextAlpha(*skipText, alpha);
}

}  // namespace orvex
