#pragma once

#include "ui/framework/NavigationButton.h"

namespace engine {
class Image;
class Rectangle;
}  // namespace engine

namespace orvex {

class LocalizedText;

/// A navigation button that widens when it is selected, while its lit background and icon fade in.
class StandardNavigationVisual : public engine::Component, public INavigationButtonVisual {
public:
    static void Describe(engine::Class<StandardNavigationVisual>& c);

    void Init() override;
    void Selected(bool flag) override;
    void UpdateProgress(float progress) override;

private:
    engine::Ref<LocalizedText> title;
    engine::Ref<engine::Rectangle> titleRect;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Image> selectedIcon;
    engine::Ref<engine::Image> background;
    engine::Ref<engine::Image> backgroundSelected;
    engine::Ref<engine::Rectangle> iconGroup;
    engine::Ref<engine::Rectangle> exclamationTransform;
    /// These two are optional.
    engine::Ref<engine::Rectangle> shine;
    engine::Ref<engine::Image> selectedStar;
    int defaultMaterialId = 1;
    int selectedMaterialId = 2;
    float textSizeIncrease = 1.2f;

    // As authored, which is unselected.
    engine::Vec2 textSize{0};
    engine::Vec2 textPositions{0};
    engine::Vec2 iconGroupSize{0};
    float shineTargetScale = 1;
    float exclamationDefaultPos = 0;
};

}  // namespace orvex
