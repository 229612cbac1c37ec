#pragma once

#include <string>

#include "core/rules/OrvexBehaviour.h"
#include "engine/tween/Ease.h"

namespace engine {
class Animator;
}

namespace orvex {

/// Lets rules drive the animator on its object; without one, its calls do nothing. A `time` of 0 means at once.
class AnimatorBehaviour : public OrvexBehaviour {
public:
    static void Describe(engine::Class<AnimatorBehaviour>& c);

    engine::Animator* GetAnimator() const;

    void EnableAnimator(BoolArgument flag);
    void SetTrigger(const std::string& triggerId);
    void SetBool(const std::string& boolId, BoolArgument flag);
    void SetInteger(const std::string& intId, IntArgument value);
    void SetFloat(const std::string& floatId, FloatArgument value, FloatArgument time,
                  EnumArgument<engine::TweenEase> easing);
    void SetLayerWeight(IntArgument layerIndex, FloatArgument layerWeight, FloatArgument time);
    /// Jumps within the first layer's current clip: 0 is its start and 1 its end.
    void SetCurrentClipTime(FloatArgument normalizedTime);

private:
    void Created() override;

    bool keepStateOnDisable = false;
};

}  // namespace orvex
