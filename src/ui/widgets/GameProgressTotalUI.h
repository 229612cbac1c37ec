#pragma once

#include "ui/widgets/GameProgressBarUI.h"

namespace engine {
class Rectangle;
}

namespace orvex {

/// A round gauge with its percentage, and a glow that rides on the end of the fill.
class GameProgressTotalUI : public GameProgressBarUI {
public:
    static void Describe(engine::Class<GameProgressTotalUI>& c);

    /// Clockwise from the top.
    static engine::Vec2 GetPositionOnCircle(float radius, float progress);

protected:
    void UpdateVisuals(float value) override;

private:
    engine::Ref<engine::Rectangle> imageBlur;
    int circleRadius = 0;
};

}  // namespace orvex
