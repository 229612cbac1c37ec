#pragma once

#include "engine/render/Bitmap.h"

namespace engine {

template <class T>
class Class;

/// The painted backdrop of a scene: a gradient with stars, a moon and banks of cloud. It is fixed to the screen, as a
/// narrow lens would see too little of a dome. The defaults are dusk.
struct Sky {
    static void Describe(Class<Sky>& c);

    Color top = Color::FromHex(0x1B1F3F);
    Color middle = Color::FromHex(0x4A4880);
    Color bottom = Color::FromHex(0xC47C8A);
    /// The crests of the clouds and their depths.
    Color cloudLight = Color::FromHex(0xA9738F);
    Color cloudShade = Color::FromHex(0x333568);
    /// How strongly each shows, 0..1.
    float clouds = 1;
    float stars = 1;
    float moon = 1;
    Color moonColor = Color::FromHex(0xFFF1C6);
    /// In the viewport: 0..1 from the bottom left.
    Vec2 moonAt{0.832f, 0.882f};
    /// Picks the shapes of the clouds and the places of the stars.
    int seed = 0;

    Bitmap Paint(Int2 size) const;

    bool operator==(const Sky&) const = default;
};

}  // namespace engine
