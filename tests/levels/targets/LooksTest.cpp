/*
 * Runs the behaviours that change lights, materials, particles, fog and post-processing, and reads
 * the changed components partway through and after the end. Each test loads its own pieces, starts
 * several changes together and then waits, so the expected numbers follow from the time elapsed
 * since the start. Some pieces lack the component to be changed, or lose it midway, and the calls
 * must still get through.
 */
#include "core/MaterialStyle.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/tween/Tween.h"
#include "levels/targets/LookBehaviours.h"
#include "levels/targets/SceneLookBehaviours.h"
#include "support/game/PieceTest.h"

namespace orvex {
namespace {

using namespace engine;
using enum TweenEase;

using Looks = support::PieceTest;

TEST_F(Looks, AFlickerEndsWhereItsRateSaysAndOnlyChangeIntensityCancels) {
    LoadPieces(
        R"(Lamp: {shapes: [{box: .2}], Light: {intensity: 1}, LightBehaviour: {}, StyleBehaviour: {}, MaterialStyle: {color: black}}
  Bare: {StyleBehaviour: {}})");
    auto& lamp = Get<LightBehaviour>("Lamp");
    // A rate of 2 splits the second into a fall to 0 and a rise back. At 0.6 the rise is 0.1 into
    // its 0.5, hence 0.2.
    lamp.Flicker(0, 1, 2);
    Wait(0.6f);
    EXPECT_NEAR(Get<Light>("Lamp").intensity, 0.2f, 0.05f) << "on its way back up";
    Wait(0.5f);
    EXPECT_EQ(Get<Light>("Lamp").intensity, 1);
    EXPECT_TRUE(Find("Lamp").IsActive());
    // Three legs of 0.2 seconds: down, up, down. Ending at 0 also switches the object off, and
    // ChangeIntensity below switches it on again.
    lamp.Flicker(0, 0.6f, 3);
    Wait(0.7f);
    EXPECT_FALSE(Find("Lamp").IsActive()) << "an odd rate ends dark";

    lamp.ChangeIntensity(2, 1);
    EXPECT_TRUE(Find("Lamp").IsActive());
    auto& style = Get<StyleBehaviour>("Lamp");
    style.ChangeToColor("_Color", Color(1, 0, 0, 1), 1);
    style.ChangeToColor("_Color", Color(0, 0, 1, 1), 0.5f);
    style.FlickerFloat("_Gloss", 1, 1, 0);
    Wait(0.6f);
    // The half-second change to blue is over by now, so the red one writes alone and is at 0.6 of
    // its second.
    EXPECT_NEAR(Get<MaterialStyle>("Lamp").GetColor("_Color").r, 0.6f, 0.05f) << "both run on; the newest writes last";
    Wait(0.5f);
    EXPECT_EQ(Get<MaterialStyle>("Lamp").color, Color(1, 0, 0, 1));
    EXPECT_EQ(Get<MaterialStyle>("Lamp").GetFloat("_Gloss"), 1);
    EXPECT_EQ(Get<Light>("Lamp").intensity, 2);

    style.LoopToColor("_Color", colors::white, 0.2f);
    Wait(2.1f);
    EXPECT_TRUE(IsTweening(Find("Lamp"))) << "a loop never ends";
    // Bare has no MaterialStyle; these two calls have nothing to change and need only return.
    Get<StyleBehaviour>("Bare").ChangeToColor("_Color", colors::white, 0);
    Get<StyleBehaviour>("Bare").FlickerToColor("_Color", colors::white, 1, 2);
}

TEST_F(Looks, ParticlesChangeAtOnceOrOverTime) {
    LoadPieces("Sparks: {WorldParticles: {rate: 10}, ParticleBehaviour: {}}");
    auto& sparks = Get<ParticleBehaviour>("Sparks");
    sparks.SetEmissionRate(20, 1);
    sparks.SetColor(colors::black, 0);
    Wait(0.5f);
    // Halfway through its second, from 10 to 20.
    EXPECT_NEAR(Get<ParticleEffect>("Sparks").rate, 15, 0.5f);
    EXPECT_EQ(Get<ParticleEffect>("Sparks").color, colors::black);
    sparks.Stop();
    EXPECT_FALSE(Get<ParticleEffect>("Sparks").IsEmitting());
    sparks.Play();
    EXPECT_TRUE(Get<ParticleEffect>("Sparks").IsEmitting());
}

TEST_F(Looks, TheFogNeverPassesItsColourAndTweensOfTheSceneOutliveWhatTheyChange) {
    LoadPieces(R"(Sky: {Environment: {fog: {color: black}}}
  Mood: {EnvironmentBehaviour: {}}
  Lens: {PostProcessVolume: {vignette: {intensity: 0, smoothness: 0}, colorFilter: white}, PostProcessingBehaviour: {}}
  Plain: {PostProcessVolume: {}, PostProcessingBehaviour: {}})");
    Get<EnvironmentBehaviour>("Mood").ChangeFogColor(colors::white, 1, easeOutBack);
    auto& lens = Get<PostProcessingBehaviour>("Lens");
    lens.FadeVignette(0.5f, 1, 1);
    lens.ChangeColorAdjustmentColor(colors::black, 1);
    // Plain has no vignette, and the fade must not make one.
    Get<PostProcessingBehaviour>("Plain").FadeVignette(1, 1, 1);
    float brightest = 0;
    // The overshoot comes partway, so the fog is read on each frame. The 50 frames take about 0.83
    // of the second, which puts the vignette at 0.83 smoothness and 0.5 times that, 0.42, in
    // intensity.
    for (int frame = 0; frame < 50; ++frame) {
        Step();
        brightest = std::max(brightest, Get<Environment>("Sky").fog.color.r);
    }
    EXPECT_LE(brightest, 1);
    EXPECT_GT(brightest, 0.9f) << "it overshoots the middle, but not the end";
    const Vignette& vignette = *Get<PostProcessVolume>("Lens").vignette;
    EXPECT_NEAR(vignette.intensity, 0.42f, 0.02f);
    EXPECT_NEAR(vignette.smoothness, 0.83f, 0.02f);
    EXPECT_FALSE(Get<PostProcessVolume>("Plain").vignette);

    // Both targets go while their tweens have about 0.17 seconds left. The wait runs past that
    // end, and getting through it is the test.
    Get<Environment>("Sky").Destroy();
    Get<PostProcessVolume>("Lens").Destroy();
    Wait(0.5f);
}

}  // namespace
}  // namespace orvex
