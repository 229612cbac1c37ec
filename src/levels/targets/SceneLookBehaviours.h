#pragma once

#include "core/rules/OrvexBehaviour.h"
#include "engine/math/Color.h"
#include "engine/tween/Ease.h"

namespace engine {
class PostProcessVolume;
}

namespace orvex {

/// Lets rules tint the scene's fog.
class EnvironmentBehaviour : public OrvexBehaviour {
public:
    static void Describe(engine::Class<EnvironmentBehaviour>& c);

    /// From whatever colour the fog has now. An easing that overshoots stops at the colour.
    void ChangeFogColor(ColorArgument color, FloatArgument time, EnumArgument<engine::TweenEase> easing);

    engine::Color startFogColor;
    engine::Color endFogColor;
};

/// Lets rules fade the vignette and the colour filter of the post-processing volume on its object. It changes only
/// the effects that the volume has.
class PostProcessingBehaviour : public OrvexBehaviour {
public:
    static void Describe(engine::Class<PostProcessingBehaviour>& c);

    void FadeVignette(FloatArgument intensity, FloatArgument smoothness, FloatArgument time);
    void ChangeVignetteColor(ColorArgument color, FloatArgument time);
    void ChangeColorAdjustmentColor(ColorArgument color, FloatArgument time);

private:
    void Created() override;

    engine::Ref<engine::PostProcessVolume> volume;
};

}  // namespace orvex
