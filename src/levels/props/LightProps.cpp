/*
 * Effects for lights and screens, each driving itself: a step picks a target, and the end of its
 * tween or a timed call starts the next step. LightFlicker runs either a lamp's random swings or
 * lightning's repeated strikes, both measured from the intensity that the light had at the start.
 * ColorBlink computes its alpha from the clock each frame, while ColorFlicker wanders between two
 * colours. The two screen components step through textures on a timer. The checks in Assemble keep
 * the steps from dividing by zero.
 */
#include "levels/props/LightProps.h"

#include <cmath>

#include "core/MaterialStyle.h"
#include "core/services/Sounds.h"
#include "engine/base/Random.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Class.h"
#include "engine/scene/Clock.h"

namespace orvex {

using namespace engine;

namespace {

/// A writer that stops with the light.
auto IntensityOf(Ref<Light> light) {
    // The light is captured by value, so the writer can outlive the call that made it, and it is
    // tested at each write.
    return [light](float intensity) {
        if (light) light->intensity = intensity;
    };
}

}  // namespace

ENGINE_CLASS(LightFlicker);
void LightFlicker::Describe(Class<LightFlicker>& c) {
    c.Field("isEnabled", &LightFlicker::isEnabled)
        .Field("lightType", &LightFlicker::lightType)
        .Field("flickerSpeed", &LightFlicker::flickerSpeed)
        .Field("maxIntensityMultiplier", &LightFlicker::maxIntensityMultiplier)
        .Field("minIntensityMultiplier", &LightFlicker::minIntensityMultiplier)
        .Field("initialLightupTime", &LightFlicker::initialLightupTime)
        .Field("minStrikeInterval", &LightFlicker::minStrikeInterval)
        .Field("maxStrikeInterval", &LightFlicker::maxStrikeInterval)
        .Field("minLightningStrikes", &LightFlicker::minLightningStrikes)
        .Field("maxLightningStrikes", &LightFlicker::maxLightningStrikes)
        .Callable("Enable", &LightFlicker::Enable)
        .Callable("DoStrike", &LightFlicker::DoStrike)
        .Callable("StopFlicker", &LightFlicker::StopFlicker);
}

void LightFlicker::Assemble(const Value& source) {
    // A lamp's swing lasts in proportion to its share of the range.
    if (lightType == LightType::Lamp && maxIntensityMultiplier <= minIntensityMultiplier) {
        source.Fail("a flickering lamp needs a maxIntensityMultiplier above its minIntensityMultiplier");
    }
    if (flickerSpeed <= 0) source.Fail("its flickerSpeed is seconds, above 0");
}

void LightFlicker::Started() {
    targetLight = GetObject().Get<Light>();
    if (!targetLight) return;
    if (lightType == LightType::Lightning) {
        // The sky of the scene is its own: no other scene shares it.
        sky = Environment::Current();
        if (sky) initialSkyboxIntensity = sky->skyIntensity;
    }
    // Read before Activate, which may set the light to 0 for the fade-in. All later targets are
    // multiples of this value.
    initialIntensity = targetLight->intensity;
    Activate();
}

void LightFlicker::Enable(BoolArgument flag) {
    isEnabled = flag;
    if (flag) Activate();
}

void LightFlicker::Activate() {
    if (!isEnabled || !targetLight) return;
    // A second activation would otherwise leave two chains of tweens writing to the same light.
    CancelTweens(targetLight->GetObject());
    if (initialLightupTime <= 0) return StartEffect();
    targetLight->intensity = 0;
    Animate(*this, targetLight->GetObject())
        .Value(0.f, initialIntensity, initialLightupTime, IntensityOf(targetLight))
        .OnComplete([this] { StartEffect(); });
}

void LightFlicker::StartEffect() {
    if (lightType == LightType::Lamp) return FlickerStep();
    Strike();
}

// Each swing starts the next from its OnComplete. The chain ends when the light is gone or hidden,
// and takes another Activate to begin again.
void LightFlicker::FlickerStep() {
    if (!targetLight || !targetLight->GetObject().IsShown()) return;
    const float range = maxIntensityMultiplier - minIntensityMultiplier;
    const float target = initialIntensity * (minIntensityMultiplier + range * The<Random>().Unit());
    const float from = targetLight->intensity;
    // A swing over the full range takes flickerSpeed seconds, a shorter one its share. With an
    // initial intensity of 2, multipliers from 0.5 to 1.5 and a flickerSpeed of 0.4, going from 2
    // to 2.5 takes 0.4 * 0.5 / 2 = 0.1 seconds.
    const float seconds = flickerSpeed * std::abs(target - from) / (initialIntensity * range);
    Animate(*this, targetLight->GetObject())
        .Value(from, target, seconds, IntensityOf(targetLight))
        .Ease(TweenEase::easeInOutSine)
        .OnComplete([this] { FlickerStep(); });
}

void LightFlicker::Strike() {
    Random& random = The<Random>();
    const int strikes = random.Range(minLightningStrikes, maxLightningStrikes);
    const float brightness = random.Range(minIntensityMultiplier, maxIntensityMultiplier);
    const float wait = random.Range(minStrikeInterval, maxStrikeInterval);
    // DoStrike takes an absolute intensity, so the random multiplier is applied here.
    DoStrike(strikes, brightness * initialIntensity);
    if (const auto sounds = Sounds::Instance()) {
        sounds->PlaySound("lightningLight", random.Range(0.8f, 1.f), 0, random.Range(0.8f, 1.2f));
    }
    // Drops a strike still pending from an earlier start, so that only one series runs.
    CancelCall("Strike");
    CallLater("Strike", wait, [this] { Strike(); });
}

void LightFlicker::DoStrike(IntArgument strikes, FloatArgument intensity) {
    if (lightType != LightType::Lightning || !targetLight) return;
    // The sky's tween hangs on the light's object as well, so this ends both halves of a flash
    // that is still running.
    CancelTweens(targetLight->GetObject());
    const Animate animate(*this, targetLight->GetObject());
    // Each strike is two legs, up and back, so 3 strikes make 6 legs of flickerSpeed seconds and
    // end at the initial intensity.
    animate.Value(initialIntensity, intensity.value, flickerSpeed, IntensityOf(targetLight)).PingPong(2 * strikes);
    if (!sky) return;
    const auto brighten = [sky = sky](float value) {
        if (sky) sky->skyIntensity = value;
    };
    // The sky rises to the same absolute value as the light, but from its own initial intensity.
    animate.Value(initialSkyboxIntensity, intensity.value, flickerSpeed, brighten).PingPong(2 * strikes);
}

// Cancelling a lamp's swing breaks its chain, and the tween back has no OnComplete to start
// another. It sets out from the present intensity, so the light doesn't jump.
void LightFlicker::StopFlicker(FloatArgument time) {
    if (!targetLight) return;
    CancelTweens(targetLight->GetObject());
    Animate(*this, targetLight->GetObject())
        .Value(targetLight->intensity, initialIntensity, time, IntensityOf(targetLight));
}

ENGINE_CLASS(ColorBlink);
void ColorBlink::Describe(Class<ColorBlink>& c) {
    c.Field("doBlink", &ColorBlink::doBlink)
        .Field("speed", &ColorBlink::speed)
        .Callable("StartBlink", &ColorBlink::StartBlink)
        .Callable("StopBlinkOverTime", &ColorBlink::StopBlinkOverTime);
}

void ColorBlink::Started() {
    style = GetObject().Get<MaterialStyle>();
}

void ColorBlink::Update() {
    // The value runs from 0 to 2, being 0 where the sine peaks. It depends on the shared clock
    // alone, so blinkers of equal speed stay in step.
    if (doBlink) SetAlpha(1 - std::sin(static_cast<float>(The<Clock>().Now()) * speed));
}

void ColorBlink::StopBlinkOverTime(FloatArgument targetAlpha, FloatArgument time) {
    // Update would otherwise overwrite the fade with the blink's alpha each frame.
    doBlink = false;
    stopBlinkTween.Cancel();
    if (time == 0) return SetAlpha(targetAlpha);
    const auto write = [this](float alpha) { SetAlpha(alpha); };
    stopBlinkTween = Animate(*this).Value(currentAlpha, targetAlpha.value, time, write).Ease(TweenEase::easeOutSine);
}

void ColorBlink::SetAlpha(float alpha) {
    // Kept even when there is no style, since StopBlinkOverTime starts its fade from here.
    currentAlpha = alpha;
    // A console may stop it before it has started.
    if (!style) style = GetObject().Get<MaterialStyle>();
    if (style) style->SetAlpha(alpha);
}

ENGINE_CLASS(ColorFlicker);
void ColorFlicker::Describe(Class<ColorFlicker>& c) {
    c.Field("colorId", &ColorFlicker::colorId)
        .Field("colorStart", &ColorFlicker::colorStart)
        .Field("colorEnd", &ColorFlicker::colorEnd)
        .Field("flickerSpeed", &ColorFlicker::flickerSpeed)
        .Field("styles", &ColorFlicker::styles)
        .Callable("StopFlicker", &ColorFlicker::StopFlicker);
}

void ColorFlicker::Assemble(const Value& source) {
    if (flickerSpeed <= 0) source.Fail("its flickerSpeed needs to be above 0");
}

void ColorFlicker::Started() {
    // Without styles there is nothing to colour, so the endless chain of tweens never starts.
    if (!styles.empty()) FlickerStep();
}

void ColorFlicker::FlickerStep() {
    const float target = The<Random>().Unit();
    // Here flickerSpeed is progress per second, not a duration as in LightFlicker: from 0.2 to 0.8
    // at a speed of 2 takes 0.3 seconds.
    const float seconds = std::abs(currentColorProgress - target) / flickerSpeed;
    const auto write = [this](float progress) { Show(progress); };
    flickerTween = Animate(*this)
                       .Value(currentColorProgress, target, seconds, write)
                       .Ease(TweenEase::easeInOutSine)
                       .OnComplete([this] { FlickerStep(); });
}

void ColorFlicker::Show(float progress) {
    currentColorProgress = progress;
    // Only the colour uses the clamped value; the raw progress is kept as the start of the next
    // step.
    const Color color = Lerp(colorStart, colorEnd, Clamp01(progress));
    for (const Ref<MaterialStyle>& style : styles) {
        if (style) style->SetColor(colorId, color, true);
    }
}

ENGINE_CLASS(ScreenTextureScroller);
void ScreenTextureScroller::Describe(Class<ScreenTextureScroller>& c) {
    c.Field("materialTextureId", &ScreenTextureScroller::materialTextureId)
        .Field("textures", &ScreenTextureScroller::textures)
        .Field("timeBetweenTextures", &ScreenTextureScroller::timeBetweenTextures);
}

void ScreenTextureScroller::Assemble(const Value& source) {
    // Scroll takes the index modulo the number of textures, so an empty list can't be allowed.
    if (textures.empty()) source.Fail("it needs textures");
    if (timeBetweenTextures <= 0) source.Fail("its timeBetweenTextures needs to be above 0");
}

void ScreenTextureScroller::Created() {
    cachedMaterial = GetObject().Get<Renderer>();
    Scroll();
}

void ScreenTextureScroller::Scroll() {
    // Wraps round: with 3 textures, 2 is followed by 0.
    textureId = (textureId + 1) % std::ssize(textures);
    if (cachedMaterial) cachedMaterial->properties.SetTexture(materialTextureId, textures[textureId]);
    CallLater("Scroll", timeBetweenTextures, [this] { Scroll(); });
}

ENGINE_CLASS(ArcadeScreenAnimation);
void ArcadeScreenAnimation::Describe(Class<ArcadeScreenAnimation>& c) {
    c.Field("textures", &ArcadeScreenAnimation::textures);
}

ENGINE_CLASS(ArcadeScreen);
void ArcadeScreen::Describe(Class<ArcadeScreen>& c) {
    c.Field("screenAnimations", &ArcadeScreen::screenAnimations)
        .Field("arcadeGamesObjects", &ArcadeScreen::arcadeGamesObjects)
        .Field("timeBetweenTextures", &ArcadeScreen::timeBetweenTextures);
}

void ArcadeScreen::Assemble(const Value& source) {
    for (const ArcadeScreenAnimation& animation : screenAnimations) {
        if (animation.textures.empty()) source.Fail("each of its screenAnimations needs textures");
    }
    if (timeBetweenTextures <= 0) source.Fail("its timeBetweenTextures needs to be above 0");
}

void ArcadeScreen::Created() {
    cachedMaterial = GetObject().Get<Renderer>();
}

void ArcadeScreen::SetGame(int game) {
    // Asking for the current game again leaves its animation running instead of restarting it. A
    // number without an animation is ignored.
    if (game == currentGame || game < 0 || game >= std::ssize(screenAnimations)) return;
    currentGame = game;
    for (int i = 0; i < std::ssize(arcadeGamesObjects); ++i) {
        if (arcadeGamesObjects[i]) arcadeGamesObjects[i]->SetActive(i == game);
    }
    // The previous game's pending call would otherwise go on beside the new one, and the textures
    // would change too often.
    CancelCall("NextTexture");
    currentTextures = screenAnimations[game].textures;
    // NextTexture adds 1 before it shows anything, so -1 makes it begin with texture 0.
    textureId = -1;
    NextTexture();
}

// Reached first from SetGame, which has filled currentTextures by then; until a game is set, no
// timer runs. From there on each call books the next.
void ArcadeScreen::NextTexture() {
    textureId = (textureId + 1) % std::ssize(currentTextures);
    if (cachedMaterial) cachedMaterial->properties.SetTexture("_Shape2Tex", currentTextures[textureId]);
    CallLater("NextTexture", timeBetweenTextures, [this] { NextTexture(); });
}

}  // namespace orvex
