/*
 * Moves and scales an element by those of its settings that match the current screen ratio.
 * Assemble records the authored position and scale, and each change of resolution starts again
 * from these, so repeated changes don't pile up.
 */
#include "ui/framework/UIRatioScaler.h"

#include "engine/canvas/Rectangle.h"
#include "engine/scene/Class.h"

namespace orvex {

using namespace engine;

void RatioSetting::Describe(Class<RatioSetting>& c) {
    c.Field("ratio", &RatioSetting::ratio).Required();
    c.Field("padding", &RatioSetting::padding).Field("scale", &RatioSetting::scale);
}

ENGINE_CLASS(UIRatioScaler);
void UIRatioScaler::Describe(Class<UIRatioScaler>& c) {
    c.Field("ratioSettings", &UIRatioScaler::ratioSettings)
        .Cloned(&UIRatioScaler::defaultPosition)
        .Cloned(&UIRatioScaler::defaultScale);
}

Vec2 UIRatioScaler::Position() const {
    Vec2 position = defaultPosition;
    for (const RatioSetting& setting : ratioSettings) {
        // Settings for the same ratio add up: paddings of 10 and 5 shift it by 15.
        if (setting.ratio == ResolutionManager::ScreenRatio()) position += setting.padding;
    }
    return position;
}

float UIRatioScaler::Factor() const {
    float factor = 1;
    for (const RatioSetting& setting : ratioSettings) {
        // Scales of 0.5, 0 and 3 for one ratio give 1.5, as the 0 is passed over and can't
        // collapse the element.
        if (setting.ratio == ResolutionManager::ScreenRatio() && setting.scale > 0) factor *= setting.scale;
    }
    return factor;
}

// By the time it is first shown, an effect may have moved or shrunk it.
void UIRatioScaler::Assemble(const Value&) {
    if (const auto* rect = GetObject().Get<Rectangle>()) defaultPosition = rect->AnchoredPosition();
    defaultScale = GetObject().LocalScale();
}

void UIRatioScaler::Created() {
    OnResolutionChanged();
    ResolutionManager::OnResolutionChanged.Add(this, &UIRatioScaler::OnResolutionChanged);
}

void UIRatioScaler::OnResolutionChanged() {
    // Without settings the element keeps whatever position and scale it has, even one set by
    // others.
    if (ratioSettings.empty()) return;
    if (auto* rect = GetObject().Get<Rectangle>()) rect->SetAnchoredPosition(Position());
    GetObject().SetLocalScale(defaultScale * Factor());
}

}  // namespace orvex
