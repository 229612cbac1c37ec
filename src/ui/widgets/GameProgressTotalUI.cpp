/*
 * Moves a glow round a circle in step with the fill, during an eased count too, by extending
 * UpdateVisuals.
 */
#include "ui/widgets/GameProgressTotalUI.h"

#include "engine/canvas/Rectangle.h"
#include "engine/scene/Class.h"

namespace orvex {

using namespace engine;

ENGINE_CLASS(GameProgressTotalUI);
void GameProgressTotalUI::Describe(Class<GameProgressTotalUI>& c) {
    c.Base<GameProgressBarUI>();
    c.Field("imageBlur", &GameProgressTotalUI::imageBlur).Required();
    c.Field("circleRadius", &GameProgressTotalUI::circleRadius).Required();
}

Vec2 GameProgressTotalUI::GetPositionOnCircle(float radius, float progress) {
    const float angle = 2 * pi * Clamp01(progress);
    // Sine gives x and cosine y: 0 is (0, radius) at the top, 0.25 is (radius, 0) at the right.
    return Vec2(std::sin(angle), std::cos(angle)) * radius;
}

void GameProgressTotalUI::UpdateVisuals(float value) {
    GameProgressBarUI::UpdateVisuals(value);
    imageBlur->SetAnchoredPosition(GetPositionOnCircle(static_cast<float>(circleRadius), value));
}

}  // namespace orvex
