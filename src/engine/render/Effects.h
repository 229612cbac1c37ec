#pragma once

#include <optional>

#include "engine/math/Color.h"

namespace engine {

template <class T>
class Class;

/// Haze that grows with the distance from the middle of the scene, not from the camera: the room stays clear and the
/// islets hazy however near or far the camera flies.
struct Fog {
    static void Describe(Class<Fog>& c);

    Color color = Color::FromHex(0x4A4880);
    /// In metres: where it begins and where it is thickest.
    float start = 7;
    float end = 16;
    /// How much of a thing it hides at its thickest; 0 is no fog.
    float density = 0.62f;
    /// How far it takes on the colour of the sky behind it.
    float skyBlend = 0.7f;
};

/// The halo round whatever is brighter than the screen can show.
struct Bloom {
    static void Describe(Class<Bloom>& c);

    float intensity = 1;
};

struct Vignette {
    static void Describe(Class<Vignette>& c);

    /// How far it reaches in from the corners, and how gradually; both 0..1.
    float intensity = 0.26f;
    float smoothness = 0.5f;
    Color color = colors::black;
};

/// What is done to a camera's finished picture. Each may be absent.
struct PostEffects {
    static void Describe(Class<PostEffects>& c);

    std::optional<Bloom> bloom;
    std::optional<Vignette> vignette;
    /// Multiplies the picture.
    std::optional<Color> colorFilter;
};

}  // namespace engine
