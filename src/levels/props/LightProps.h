#pragma once

#include <string>
#include <vector>

#include "core/rules/OrvexBehaviour.h"
#include "engine/math/Color.h"
#include "engine/render/Texture.h"
#include "engine/tween/Tween.h"

namespace engine {
class Environment;
class Light;
class Renderer;
}  // namespace engine

namespace orvex {

class MaterialStyle;

/// Makes the light on its object flicker like a flame, or strike now and then like lightning, which also brightens the
/// sky.
class LightFlicker : public engine::Component, public IReactBehaviour {
public:
    static void Describe(engine::Class<LightFlicker>& c);

    enum class LightType { Lamp, Lightning };

    bool isEnabled = true;
    LightType lightType = LightType::Lamp;
    /// Seconds for a lamp's swing over its whole range, and for each leg of a strike.
    float flickerSpeed = 1;
    /// Of the light's own intensity.
    float maxIntensityMultiplier = 1.5f;
    float minIntensityMultiplier = 0.8f;
    /// A fade up from dark before it starts.
    float initialLightupTime = 0;
    float minStrikeInterval = 5;
    float maxStrikeInterval = 10;
    /// Flashes in a strike, from the first up to below the second.
    int minLightningStrikes = 1;
    int maxLightningStrikes = 3;

    /// When true, it starts again. False leaves a running flicker alone.
    void Enable(BoolArgument flag);
    /// Lightning only.
    void DoStrike(IntArgument strikes, FloatArgument intensity);
    /// Back to the light's own intensity; the next strike comes all the same.
    void StopFlicker(FloatArgument time);

    float initialIntensity = 0;

private:
    void Assemble(const engine::Value& source) override;
    void Started() override;
    void Enabled() override { Activate(); }
    void Activate();
    void StartEffect();
    void FlickerStep();
    void Strike();

    engine::Ref<engine::Light> targetLight;
    engine::Ref<engine::Environment> sky;
    float initialSkyboxIntensity = 1;
};

/// Blinks the alpha of the `MaterialStyle` on its object, from 0 up to 2 and back.
class ColorBlink : public engine::Component, public IReactBehaviour {
public:
    static void Describe(engine::Class<ColorBlink>& c);

    bool doBlink = true;
    /// Radians a second.
    float speed = 1;
    float currentAlpha = 1;

    void StartBlink() { doBlink = true; }
    /// At once when `time` is 0.
    void StopBlinkOverTime(FloatArgument targetAlpha, FloatArgument time);

private:
    void Started() override;
    void Update() override;
    void SetAlpha(float alpha);

    engine::Ref<MaterialStyle> style;
    engine::Tween stopBlinkTween;
};

/// Drifts a colour of some styles at random between two colours.
class ColorFlicker : public engine::Component, public IReactBehaviour {
public:
    static void Describe(engine::Class<ColorFlicker>& c);

    std::string colorId = "_Color";
    engine::Color colorStart = engine::colors::white;
    engine::Color colorEnd = engine::colors::white;
    /// Shares of the way from one colour to the other, a second.
    float flickerSpeed = 0.8f;
    std::vector<engine::Ref<MaterialStyle>> styles;

    /// For good.
    void StopFlicker() { flickerTween.Cancel(); }

    float currentColorProgress = 0;

private:
    void Assemble(const engine::Value& source) override;
    void Started() override;
    void FlickerStep();
    void Show(float progress);

    engine::Tween flickerTween;
};

/// Shows its pictures on its object's screen by turns, one after the other.
class ScreenTextureScroller : public engine::Component {
public:
    static void Describe(engine::Class<ScreenTextureScroller>& c);

    std::string materialTextureId = "_Shape2Tex";
    std::vector<engine::Asset<engine::Texture>> textures;
    float timeBetweenTextures = 1;

    int textureId = -1;

private:
    void Assemble(const engine::Value& source) override;
    void Created() override;
    void Scroll();

    engine::Ref<engine::Renderer> cachedMaterial;
};

/// The pictures of one game's attract loop.
struct ArcadeScreenAnimation {
    static void Describe(engine::Class<ArcadeScreenAnimation>& c);

    std::vector<engine::Asset<engine::Texture>> textures;
};

/// The screen of the hub's arcade cabinet: it loops the pictures of the game that is chosen, and shows its object.
class ArcadeScreen : public engine::Component {
public:
    static void Describe(engine::Class<ArcadeScreen>& c);

    /// One of each for every game.
    std::vector<ArcadeScreenAnimation> screenAnimations;
    std::vector<engine::Ref<engine::Object>> arcadeGamesObjects;
    float timeBetweenTextures = 1;

    /// Nothing for the game that it shows.
    void SetGame(int game);

    int currentGame = -1;
    int textureId = -1;

private:
    void Assemble(const engine::Value& source) override;
    void Created() override;
    void NextTexture();

    engine::Ref<engine::Renderer> cachedMaterial;
    std::vector<engine::Asset<engine::Texture>> currentTextures;
};

}  // namespace orvex
