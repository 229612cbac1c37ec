/*
 * Fades the scene's fog colour and the vignette and colour filter of a post-processing volume.
 * Each change starts from the value in force when the call comes, and does nothing if its target
 * is absent. The tweens write through closures that hold a Ref and test it at each step, since the
 * environment or volume may go while a tween runs.
 */
#include "levels/targets/SceneLookBehaviours.h"

#include "engine/render/Environment.h"
#include "engine/scene/Class.h"
#include "engine/tween/Tween.h"

namespace orvex {

using namespace engine;

ENGINE_CLASS(EnvironmentBehaviour);
void EnvironmentBehaviour::Describe(Class<EnvironmentBehaviour>& c) {
    c.Base<OrvexBehaviour>().Callable("ChangeFogColor", &EnvironmentBehaviour::ChangeFogColor);
}

void EnvironmentBehaviour::ChangeFogColor(ColorArgument color, FloatArgument time, EnumArgument<TweenEase> easing) {
    const Ref<Environment> environment = Environment::Current();
    if (!environment) return;
    // The writer below takes copies of both fields, so a later call that changes them does not
    // alter a tween under way.
    startFogColor = environment->fog.color;
    endFogColor = color;
    // Not bound to the object, but bound to the scene's environment: it may go first.
    const auto write = [environment, from = startFogColor, to = endFogColor](float share) {
        // An easing that overshoots to a share of 1.1 is held at 1, and one that dips below 0 is
        // held at 0.
        if (environment) environment->fog.color = LerpUnclamped(from, to, Clamp01(share));
    };
    Animate::Unbound(*this).Value(0.f, 1.f, time, write).Ease(easing);
}

ENGINE_CLASS(PostProcessingBehaviour);
void PostProcessingBehaviour::Describe(Class<PostProcessingBehaviour>& c) {
    c.Base<OrvexBehaviour>()
        .Callable("FadeVignette", &PostProcessingBehaviour::FadeVignette)
        .Callable("ChangeVignetteColor", &PostProcessingBehaviour::ChangeVignetteColor)
        .Callable("ChangeColorAdjustmentColor", &PostProcessingBehaviour::ChangeColorAdjustmentColor);
}

void PostProcessingBehaviour::Created() {
    // The volume is looked up once, here; the methods below do not search for it again.
    volume = GetObject().Get<PostProcessVolume>();
}

void PostProcessingBehaviour::FadeVignette(FloatArgument intensity, FloatArgument smoothness, FloatArgument time) {
    if (!volume || !volume->vignette) return;
    // Builds a writer for one field of the vignette, so that intensity and smoothness share the
    // same checks. The vignette is tested again at each step because it is optional and may be
    // taken off the volume meanwhile.
    const auto writer = [volume = volume](float Vignette::*field) {
        return [volume, field](float value) {
            if (volume && volume->vignette) (*volume->vignette).*field = value;
        };
    };
    const Animate animate = Animate::Unbound(*this);
    animate.Value(volume->vignette->intensity, intensity.value, time, writer(&Vignette::intensity));
    animate.Value(volume->vignette->smoothness, smoothness.value, time, writer(&Vignette::smoothness));
}

void PostProcessingBehaviour::ChangeVignetteColor(ColorArgument color, FloatArgument time) {
    if (!volume || !volume->vignette) return;
    const auto write = [volume = volume](Color value) {
        if (volume && volume->vignette) volume->vignette->color = value;
    };
    Animate(*this).Value(volume->vignette->color, color.value, time, write);
}

void PostProcessingBehaviour::ChangeColorAdjustmentColor(ColorArgument color, FloatArgument time) {
    // The volume's colour adjustments are its colour filter.
    const std::optional<Color>& colorAdjustments = volume ? volume->colorFilter : std::nullopt;
    // The conditional above yields a copy, which lives until the method returns. It serves as the
    // start value, while the writer goes back to the volume itself.
    if (!colorAdjustments) return;
    const auto write = [volume = volume](Color value) {
        if (volume && volume->colorFilter) volume->colorFilter = value;
    };
    Animate(*this).Value(*colorAdjustments, color.value, time, write);
}

}  // namespace orvex
