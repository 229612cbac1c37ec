#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
}

namespace orvex {

class LocalizedText;

/// A bar with its percentage.
class GameProgressBarUI : public engine::Component {
public:
    static void Describe(engine::Class<GameProgressBarUI>& c);

    /// From 0 to 1. With `ease` it counts up from 0.
    void SetProgress(float progress, bool ease);

protected:
    virtual void UpdateVisuals(float value);

private:
    engine::Ref<engine::Image> fillImage;
    engine::Ref<LocalizedText> textFieldProgressPercentage;
    float easeTime = 0.35f;

    engine::Tween counting;
};

}  // namespace orvex
