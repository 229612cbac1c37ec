#pragma once

#include "engine/tween/Tween.h"
#include "ui/framework/UIBaseEffect.h"

namespace orvex {

/// Fades in and swells a little past its size.
class UIPopEffect : public UIBaseEffect {
public:
    static void Describe(engine::Class<UIPopEffect>& c);

    void ResetEffect() override;
    bool ReportsCompletion() const override { return true; }

protected:
    void ShowOverride(float delay) override;

private:
    static constexpr float showInitialScale = 0.6f;
};

/// Grows from nothing and swings upright, as a speech bubble does.
class UIBubbleEffect : public UIBaseEffect {
public:
    static void Describe(engine::Class<UIBubbleEffect>& c);

    void ResetEffect() override;
    bool ReportsCompletion() const override { return true; }

protected:
    void ShowOverride(float delay) override;

private:
    engine::Vec3 initialAngle{0, 0, 30};
};

/// Fades in while it slides to where it stood at `Init`. It also reports the end of sliding out.
class UISlideEffect : public UIBaseEffect {
public:
    static void Describe(engine::Class<UISlideEffect>& c);

    void Init(IEffectListener* listener = nullptr) override;
    void ResetEffect() override;
    bool ReportsCompletion() const override { return true; }

protected:
    void HandleScaler(const UIRatioScaler& scaler) override;
    void ShowOverride(float delay) override;
    void HideOverride() override;

private:
    engine::Tween SlideTo(engine::Vec2 position, float seconds);

    engine::Vec2 hideOffset{-50, 0};
    engine::TweenEase easing = engine::TweenEase::easeOutQuad;
    /// From its anchor, so that it still holds after the screen has changed size.
    engine::Vec2 shownPos{0};
};

}  // namespace orvex
