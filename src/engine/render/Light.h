#pragma once

#include "engine/render/Renderer.h"

namespace engine {

/// A light that is worked out in every frame, and so can change. Lamps that never do are better baked into meshes.
/// A mesh takes its key light and the eight others that are strongest on it.
class Light : public Component {
public:
    static void Describe(Class<Light>& c);

    enum class Kind {
        /// Shines all round from its object, falling off with the square of the distance.
        Point,
        /// Shines along its object's +z, from far away.
        Directional,
    };

    Kind kind = Kind::Point;
    Color color;
    /// Multiplies the colour. A point light is this bright about a metre away.
    float intensity = 1;
    /// Where a point light has faded to nothing, in metres.
    float range = 6;
    LightLayers lightLayers;

    /// Makes a directional light the key light. Each camera shows the shadows of one.
    bool castsShadows = false;
    /// Shadows fall within this many metres of its object. The smaller, the finer they are.
    float shadowRadius = 7;
    /// How far a shadow's edge is blurred to each side, in metres, where the quality level allows.
    float shadowSoftness = 0.05f;
    /// The share of the light that a shadow takes away.
    float shadowStrength = 1;

    Vec3 LinearLight() const { return color.Linear() * intensity; }
    bool IsPassive() const override { return true; }
};

}  // namespace engine
