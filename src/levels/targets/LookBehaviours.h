#pragma once

#include <string>

#include "core/rules/OrvexBehaviour.h"
#include "engine/tween/Ease.h"

namespace engine {
class Light;
class ParticleEffect;
}  // namespace engine

namespace orvex {

class MaterialStyle;

/// Lets rules change, flicker and loop a colour or a number of its object's `MaterialStyle`. Its tweens are bound to
/// the object. A flicker of rate n runs n legs there and back, so an odd rate ends at the new value.
class StyleBehaviour : public engine::Component, public IReactBehaviour {
public:
    static void Describe(engine::Class<StyleBehaviour>& c);

    /// At once when `time` is 0.
    void ChangeToColor(std::string colorId, ColorArgument color, FloatArgument time);
    void FlickerToColor(std::string colorId, ColorArgument color, FloatArgument time, IntArgument flickerRate);
    /// There and back for ever, `time` each way.
    void LoopToColor(std::string colorId, ColorArgument color, FloatArgument time);
    void ChangeFloat(std::string floatPropertyId, FloatArgument value, FloatArgument time);
    void FlickerFloat(std::string floatPropertyId, FloatArgument value, FloatArgument time, IntArgument flickerRate);

    /// Null when its object has none.
    MaterialStyle* Style();

private:
    engine::Ref<MaterialStyle> _style;
};

/// Lets rules fade, flicker and tint the light on its object. A light that fades to nothing hides its object.
class LightBehaviour : public engine::Component, public IReactBehaviour {
public:
    static void Describe(engine::Class<LightBehaviour>& c);

    /// Shows the light first, and cancels the tweens of its object.
    void ChangeIntensity(FloatArgument targetIntensity, FloatArgument time);
    /// Shows the light first.
    void Flicker(FloatArgument targetIntensity, FloatArgument time, IntArgument flickerRate);
    void ChangeColor(ColorArgument color, FloatArgument time);

    engine::Light* Light();

private:
    void HideIfDark();

    engine::Ref<engine::Light> _light;
};

/// Lets rules play and stop the particles on its object, and change their colour and rate.
class ParticleBehaviour : public OrvexBehaviour {
public:
    static void Describe(engine::Class<ParticleBehaviour>& c);

    void Play();
    void Stop();
    /// Of new particles; at once when `time` is 0.
    void SetColor(ColorArgument color, FloatArgument time);
    /// At once when `time` is 0.
    void SetEmissionRate(FloatArgument rate, FloatArgument time);

    engine::ParticleEffect* Particles();

private:
    engine::Ref<engine::ParticleEffect> _particles;
};

}  // namespace orvex
