#pragma once

#include <optional>

#include "core/services/Sound.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace orvex {

class UIBaseEffect;
class UIRatioScaler;

class IEffectListener {
public:
    virtual ~IEffectListener() = default;

    virtual void EffectComplete(UIBaseEffect& effect) = 0;
};

/// How one element appears and disappears: a plain fade, which never reports completion. UIEffects.h has those that
/// also move, and do.
class UIBaseEffect : public engine::Component {
public:
    static void Describe(engine::Class<UIBaseEffect>& c);

    virtual void Init(IEffectListener* listener = nullptr);

    /// Always from the hidden state, in which a disabled effect stays.
    void Show(float delay = 0);
    void Hide(bool instant = false);
    /// Hides it at once, and ends every tween of its object.
    virtual void ResetEffect();
    void Enable(bool flag) { isEnabled = flag; }

    virtual bool ReportsCompletion() const { return false; }

    bool isEnabled = true;
    /// Seconds. Hiding takes half as long.
    float showSpeed = 0.3f;
    Sound showSound;
    bool deactivateOnHide = true;
    /// With this it is one of the effects of the menu above it, and shows so many seconds after that opens.
    std::optional<float> menuDelay;

    /// From a show until it reports completion.
    bool animating = false;
    /// The scale that it is shown at.
    engine::Vec3 defaultScale{1};

protected:
    virtual void HandleScaler(const UIRatioScaler& scaler);
    virtual void ShowOverride(float delay);
    virtual void HideOverride();

    void EffectComplete();
    float HideSeconds() const { return showSpeed / 2; }

private:
    engine::Ref<IEffectListener> callBackListener;
};

}  // namespace orvex
