/*
 * Keeps the last measured size and its class in one shared record. `Init` fills it and raises the
 * event; after that `CheckRatio` does so only when the screen's size differs from the record.
 */
#include "ui/framework/ResolutionManager.h"

#include "engine/scene/World.h"

namespace orvex {

using namespace engine;

namespace {

using enum ResolutionManager::RatioType;

/// The drag threshold in pixels, on a screen of the base density.
constexpr float pixelDragBase = 12;
constexpr float baseDotsPerInch = 160;

struct Measured {
    Vec2 currentResolution{0};
    ResolutionManager::RatioType screenRatio = Tablet;
};

ResolutionManager::RatioType Classify(float ratio) {
    // 1920 by 1080 is 1.78, so `HD`; 2340 by 1080 is 2.17, so `Wide`; 4:3 and 16:10 are both
    // `Tablet`. The gap from 1.35 to 1.4 is `HD` too.
    if (ratio > 1.8f) return Wide;
    return ratio < 1.35f || (ratio > 1.4f && ratio < 1.7f) ? Tablet : HD;
}

}  // namespace

void ResolutionManager::Init() {
    UpdateCurrent();
    ResolutionChanged();
    The<Screen>().dragThreshold = RoundToInt(pixelDragBase * The<Screen>().dotsPerInch / baseDotsPerInch);
}

void ResolutionManager::CheckRatio() {
    if (Vec2(The<Screen>().size) == CurrentResolution()) return;
    // The size is stored first, because the classification reads it from the record.
    UpdateCurrent();
    ResolutionChanged();
}

ResolutionManager::RatioType ResolutionManager::ScreenRatio() {
    return The<Measured>().screenRatio;
}

Vec2 ResolutionManager::CurrentResolution() {
    return The<Measured>().currentResolution;
}

void ResolutionManager::UpdateCurrent() {
    The<Measured>().currentResolution = The<Screen>().size;
}

void ResolutionManager::ResolutionChanged() {
    const Vec2 size = CurrentResolution();
    The<Measured>().screenRatio = Classify(size.x / size.y);
    OnResolutionChanged.Raise();
}

}  // namespace orvex
