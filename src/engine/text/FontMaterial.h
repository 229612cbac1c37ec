#pragma once

#include "engine/math/Color.h"

namespace engine {

template <class T>
class Class;

/// How letters are painted, in any font: an asset in Fonts/Materials. Lengths are in ems; the outline and the shadow's
/// softness together can reach about 0.14.
struct FontMaterial {
    static constexpr const char* folder = "Fonts/Materials";
    static void Describe(Class<FontMaterial>& c);

    /// Multiplies the text's own colour.
    Color color;
    float outline = 0;
    Color outlineColor = colors::black;
    Color shadowColor = colors::clear;
    Vec2 shadowOffset{0};
    float shadowSoftness = 0;
};

}  // namespace engine
