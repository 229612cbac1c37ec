/*
 * Drives a fill image and a percentage text from one value. SetProgress applies it at once or
 * counts up to it, and both ways go through the virtual UpdateVisuals, so what a subclass adds
 * follows every step.
 */
#include "ui/widgets/GameProgressBarUI.h"

#include <fmt/core.h>

#include "engine/canvas/Image.h"
#include "engine/scene/Class.h"
#include "ui/framework/LocalizedText.h"

namespace orvex {

using namespace engine;

ENGINE_CLASS(GameProgressBarUI);
void GameProgressBarUI::Describe(Class<GameProgressBarUI>& c) {
    c.Field("fillImage", &GameProgressBarUI::fillImage).Required();
    c.Field("textFieldProgressPercentage", &GameProgressBarUI::textFieldProgressPercentage).Required();
    c.Field("easeTime", &GameProgressBarUI::easeTime);
}

void GameProgressBarUI::SetProgress(float progress, bool ease) {
    // A count still running would overwrite the new value on its next frame.
    counting.Cancel();
    if (!ease) return UpdateVisuals(progress);
    counting = Animate(*this).Value(0.f, progress, easeTime, [this](float value) { UpdateVisuals(value); });
    counting.Ease(TweenEase::easeOutQuad);
}

void GameProgressBarUI::UpdateVisuals(float value) {
    // 0.456 fills 45.6% of the image and reads "45%".
    fillImage->fillAmount = value;
    // Rounded down, so that 100% means that nothing is left.
    textFieldProgressPercentage->SetText(fmt::format("{0}%", static_cast<int>(value * 100)));
}

}  // namespace orvex
