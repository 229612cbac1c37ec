/*
 * Changes the look of an object over time: its material's colours and numbers, its light and its
 * particles. A method first finds its component, which is cached in a Ref and looked up again when
 * that Ref is empty, and gives up quietly if there is none. It then reads the present value as the
 * start and gives the tween a writer that checks at each step that the component still exists.
 * Flickers go through both LegTime and Flickering, which must get the same rate for the legs to
 * fill the whole time.
 */
#include "levels/targets/LookBehaviours.h"

#include "core/MaterialStyle.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/render/Light.h"
#include "engine/scene/Class.h"
#include "engine/tween/Tween.h"

namespace orvex {

using namespace engine;

namespace {

/// There and back, `flickerRate` legs in `time`; a rate of 0 is a single change.
Tween Flickering(Tween tween, int flickerRate) {
    // At least one leg runs, so a rate of 0 or below ends at the new value, like a plain change.
    return tween.PingPong(std::max(flickerRate, 1));
}

float LegTime(float time, int flickerRate) {
    // The tween's time is that of one leg, so the whole time is shared out: 2 seconds at rate 4
    // make legs of 0.5 seconds. The test also keeps a rate of 0 out of the division.
    return flickerRate > 0 ? time / flickerRate : time;
}

/// The style may go before its object does.
auto ColorWriter(MaterialStyle* style, std::string id) {
    // The closure owns its id, because the tween runs on after the call that passed the id in has
    // returned.
    return [style = Ref(style), id = std::move(id)](Color value) {
        if (style) style->SetColor(id, value, true);
    };
}

auto FloatWriter(MaterialStyle* style, std::string id) {
    return [style = Ref(style), id = std::move(id)](float value) {
        if (style) style->SetFloat(id, value);
    };
}

template <class Value>
auto FieldWriter(Ref<Component> holder, Value* field) {
    // The field lies inside the holder, so the bare pointer is good just as long as the holder
    // exists. The check has to come before the write.
    return [holder, field](Value value) {
        if (holder) *field = value;
    };
}

}  // namespace

ENGINE_CLASS(StyleBehaviour);
void StyleBehaviour::Describe(Class<StyleBehaviour>& c) {
    c.Callable("ChangeToColor", &StyleBehaviour::ChangeToColor)
        .Callable("FlickerToColor", &StyleBehaviour::FlickerToColor)
        .Callable("LoopToColor", &StyleBehaviour::LoopToColor)
        .Callable("ChangeFloat", &StyleBehaviour::ChangeFloat)
        .Callable("FlickerFloat", &StyleBehaviour::FlickerFloat);
}

MaterialStyle* StyleBehaviour::Style() {
    if (!_style) _style = GetObject().Get<MaterialStyle>();
    return _style.Get();
}

void StyleBehaviour::ChangeToColor(std::string colorId, ColorArgument color, FloatArgument time) {
    MaterialStyle* style = Style();
    if (!style) return;
    if (time == 0) return style->SetColor(colorId, color, true);
    Animate(*this).Value(style->GetColor(colorId), color.value, time, ColorWriter(style, colorId));
}

void StyleBehaviour::FlickerToColor(std::string colorId, ColorArgument color, FloatArgument time,
                                    IntArgument flickerRate) {
    MaterialStyle* style = Style();
    if (!style) return;
    const float legTime = LegTime(time, flickerRate);
    // With rate 3 the colour goes to the new value, back to the one read here, and to the new
    // value again.
    Flickering(Animate(*this).Value(style->GetColor(colorId), color.value, legTime, ColorWriter(style, colorId)),
               flickerRate);
}

void StyleBehaviour::LoopToColor(std::string colorId, ColorArgument color, FloatArgument time) {
    MaterialStyle* style = Style();
    if (!style) return;
    Animate(*this).Value(style->GetColor(colorId), color.value, time, ColorWriter(style, colorId)).PingPong();
}

void StyleBehaviour::ChangeFloat(std::string floatPropertyId, FloatArgument value, FloatArgument time) {
    MaterialStyle* style = Style();
    if (!style) return;
    Animate(*this).Value(style->GetFloat(floatPropertyId), value.value, time, FloatWriter(style, floatPropertyId));
}

void StyleBehaviour::FlickerFloat(std::string floatPropertyId, FloatArgument value, FloatArgument time,
                                  IntArgument flickerRate) {
    MaterialStyle* style = Style();
    if (!style) return;
    const float from = style->GetFloat(floatPropertyId);
    const float legTime = LegTime(time, flickerRate);
    Flickering(Animate(*this).Value(from, value.value, legTime, FloatWriter(style, floatPropertyId)), flickerRate);
}

ENGINE_CLASS(LightBehaviour);
void LightBehaviour::Describe(Class<LightBehaviour>& c) {
    c.Callable("ChangeIntensity", &LightBehaviour::ChangeIntensity)
        .Callable("Flicker", &LightBehaviour::Flicker)
        .Callable("ChangeColor", &LightBehaviour::ChangeColor);
}

Light* LightBehaviour::Light() {
    // Inside this class the method's name hides the type of the same name, hence the engine::
    // prefix.
    if (!_light) _light = GetObject().Get<engine::Light>();
    return _light.Get();
}

void LightBehaviour::ChangeIntensity(FloatArgument targetIntensity, FloatArgument time) {
    engine::Light* light = Light();
    if (!light) return;
    // HideIfDark may have switched the object off after an earlier fade, so a new one has to
    // switch it on again.
    light->GetObject().SetActive(true);
    CancelTweens(light->GetObject());
    const auto write = FieldWriter(light, &light->intensity);
    // HideIfDark waits for the end of the fade; called right away, it would test an intensity that
    // is still on its way.
    Animate::Unbound(*this).Value(light->intensity, targetIntensity.value, time, write).OnComplete([this] {
        HideIfDark();
    });
}

void LightBehaviour::Flicker(FloatArgument targetIntensity, FloatArgument time, IntArgument flickerRate) {
    engine::Light* light = Light();
    if (!light) return;
    light->GetObject().SetActive(true);
    const auto write = FieldWriter(light, &light->intensity);
    const float legTime = LegTime(time, flickerRate);
    // An even rate ends where it began: from 0 to 1 at rate 2, the light goes up and back to 0,
    // and HideIfDark then hides it.
    Flickering(Animate::Unbound(*this).Value(light->intensity, targetIntensity.value, legTime, write), flickerRate)
        .OnComplete([this] { HideIfDark(); });
}

void LightBehaviour::ChangeColor(ColorArgument color, FloatArgument time) {
    engine::Light* light = Light();
    if (!light) return;
    Animate(*this).Value(light->color, color.value, time, FieldWriter(light, &light->color));
}

void LightBehaviour::HideIfDark() {
    // The test is for exactly 0, so a light faded to 0.01 stays shown.
    if (_light && _light->intensity == 0) _light->GetObject().SetActive(false);
}

ENGINE_CLASS(ParticleBehaviour);
void ParticleBehaviour::Describe(Class<ParticleBehaviour>& c) {
    c.Base<OrvexBehaviour>()
        .Callable("Play", &ParticleBehaviour::Play)
        .Callable("Stop", &ParticleBehaviour::Stop)
        .Callable("SetColor", &ParticleBehaviour::SetColor)
        .Callable("SetEmissionRate", &ParticleBehaviour::SetEmissionRate);
}

ParticleEffect* ParticleBehaviour::Particles() {
    if (!_particles) _particles = GetObject().Get<ParticleEffect>();
    return _particles.Get();
}

void ParticleBehaviour::Play() {
    if (ParticleEffect* particles = Particles()) particles->Play();
}

void ParticleBehaviour::Stop() {
    if (ParticleEffect* particles = Particles()) particles->Stop();
}

void ParticleBehaviour::SetColor(ColorArgument color, FloatArgument time) {
    ParticleEffect* particles = Particles();
    if (!particles) return;
    if (time == 0) {
        particles->color = color;
        return;
    }
    Animate(*this).Value(particles->color, color.value, time, FieldWriter(particles, &particles->color));
}

void ParticleBehaviour::SetEmissionRate(FloatArgument rate, FloatArgument time) {
    ParticleEffect* particles = Particles();
    if (!particles) return;
    if (time == 0) {
        particles->rate = rate;
        return;
    }
    // The start is the rate at this moment, so a call in the middle of another change carries on
    // from the rate reached so far.
    Animate(*this).Value(particles->rate, rate.value, time, FieldWriter(particles, &particles->rate));
}

}  // namespace orvex
