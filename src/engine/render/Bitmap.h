#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

/// Eight-bit sRGB with straight alpha.
using Pixel = glm::vec<4, std::uint8_t>;

inline Pixel ToPixel(Color color) {
    return Vec4(Clamp01(color.r), Clamp01(color.g), Clamp01(color.b), Clamp01(color.a)) * 255.f + 0.5f;
}

/// A picture in memory. Like the screen, its rows count from the bottom.
struct Bitmap {
    Int2 size{0};
    std::vector<Pixel> pixels;

    Bitmap() = default;
    explicit Bitmap(Int2 size, Pixel fill = Pixel(0)) : size(size), pixels(std::size_t(size.x) * size.y, fill) {}

    Pixel& At(int x, int y) { return pixels[std::size_t(y) * size.x + x]; }
    Pixel At(int x, int y) const { return pixels[std::size_t(y) * size.x + x]; }
};

}  // namespace engine
