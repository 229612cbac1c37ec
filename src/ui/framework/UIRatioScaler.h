#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "ui/framework/ResolutionManager.h"

namespace orvex {

/// What changes about an element on one class of screen.
struct RatioSetting {
    static void Describe(engine::Class<RatioSetting>& c);

    ResolutionManager::RatioType ratio = ResolutionManager::RatioType::Tablet;
    engine::Vec2 padding{0};
    /// Counts only above 0.
    float scale = 1;
};

/// Shifts and scales an element to suit the class of the screen.
class UIRatioScaler : public engine::Component {
public:
    static void Describe(engine::Class<UIRatioScaler>& c);

    /// The authored anchored position, plus every padding for the current class.
    engine::Vec2 Position() const;
    /// The product of every scale for the current class.
    float Factor() const;

protected:
    void Assemble(const engine::Value& source) override;
    void Created() override;

private:
    void OnResolutionChanged();

    std::vector<RatioSetting> ratioSettings;
    engine::Vec2 defaultPosition{0};
    engine::Vec3 defaultScale{1};
};

}  // namespace orvex
