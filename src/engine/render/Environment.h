#pragma once

#include <vector>

#include "engine/render/Effects.h"
#include "engine/render/Sky.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace engine {

/// A scene's sky, fill light and fog. The fog is centred on its object. The defaults are dusk.
class Environment : public Component {
public:
    static void Describe(Class<Environment>& c);

    /// The running one of the active scene, or else of the oldest scene that has one; null when there is none.
    static Environment* Current();

    Sky sky;
    /// Multiplies the sky. Unlike a change to `sky`, which repaints it, this is cheap enough for every frame.
    float skyIntensity = 1;
    /// Laid over the sky as it is drawn, as far as its alpha goes: a mist that rules can key away frame by frame, where
    /// a change to `sky` would repaint it. The fog takes it on with the sky.
    Color skyVeil = Color(0, 0, 0, 0);
    /// The light that reaches open surfaces from all round.
    Color fillAbove = Color::FromHex(0x6979AD);
    Color fillBelow = Color::FromHex(0x735986);
    Fog fog;
    /// Multiplies all light before the filmic curve, which applies with or without post-processing.
    float exposure = 1;

    /// The sky as a picture for a screen or target of that size.
    TexturePtr SkyPicture(Int2 size);

private:
    Sky paintedSky;
    /// The newest last.
    std::vector<TexturePtr> pictures;
};

/// The effects for cameras that have `postProcessing` on. It applies wherever the camera is.
class PostProcessVolume : public Component, public PostEffects {
public:
    static void Describe(Class<PostProcessVolume>& c);

    /// Chosen like `Environment::Current`.
    static PostProcessVolume* Current();
};

}  // namespace engine
