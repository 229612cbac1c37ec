#pragma once

#include "engine/base/Event.h"
#include "engine/input/Screen.h"

namespace orvex {

/// Watches the size of the screen, and sorts its shape into three classes.
class ResolutionManager {
public:
    enum class RatioType { Tablet, HD, Wide };

    /// The screen that the interface was laid out for.
    static constexpr float defaultReferenceWidth = engine::Screen::referenceSize.x;
    static constexpr float defaultReferenceHeight = engine::Screen::referenceSize.y;
    static constexpr float baseRatio = defaultReferenceWidth / defaultReferenceHeight;

    /// On every change of size, even when the class stays the same.
    static inline engine::Event<> OnResolutionChanged;

    /// Also suits the drag threshold to the density of the screen.
    static void Init();
    /// For every frame.
    static void CheckRatio();

    /// `Tablet` until `Init`.
    static RatioType ScreenRatio();
    /// In pixels, as last read.
    static engine::Vec2 CurrentResolution();

private:
    static void UpdateCurrent();
    static void ResolutionChanged();
};

}  // namespace orvex
