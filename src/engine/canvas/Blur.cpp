/*
 * Blurs a bitmap, or the outline of one to lay a shadow behind it, by running averages over rows.
 * `BlurAcross` turns the picture as it goes, so calling it twice blurs both directions and
 * restores the layout. Colours are multiplied by their alpha for the work and divided by it again
 * at the end.
 */
#include "engine/canvas/Blur.h"

#include <algorithm>

namespace engine {
namespace {

/// Three box blurs in a row are close to a bell curve.
constexpr int passes = 3;

/// Blurs the rows and returns them as columns, ready for the other direction.
template <class T>
std::vector<T> BlurAcross(const std::vector<T>& values, Int2 size, int reach) {
    std::vector<T> turned(values.size());
    const float weight = 1.f / (2 * reach + 1);
    for (int y = 0; y < size.y; ++y) {
        const T* row = &values[std::size_t(y) * size.x];
        T sum(0);
        // Starts before the row to fill the window. With a reach of 2, the steps at -2, -1 and 0
        // add the first three values, and only the last of them writes. Values beyond the ends
        // count as zero, because the weight stays the same, so edges fade out.
        for (int x = -reach; x < size.x; ++x) {
            if (x + reach < size.x) sum += row[x + reach];
            if (x > reach) sum -= row[x - reach - 1];
            if (x >= 0) turned[std::size_t(x) * size.y + y] = sum * weight;
        }
    }
    return turned;
}

template <class T>
std::vector<T> Blurred(std::vector<T> values, Int2 size, float radius) {
    for (int pass = 0; pass < passes; ++pass) {
        // The three reaches add up to the whole part of the radius: 10 gives 3, 3 and 4.
        const int reach = (static_cast<int>(radius) + pass) / passes;
        values = BlurAcross(BlurAcross(values, size, reach), {size.y, size.x}, reach);
    }
    return values;
}

Vec4 Premultiplied(Pixel pixel) {
    // Without this, the hidden colour of transparent pixels would bleed into their neighbours.
    const Vec4 color = Vec4(pixel) / 255.f;
    return {Vec3(color) * color.a, color.a};
}

Pixel Straight(Vec4 color) {
    if (color.a <= 0) return Pixel(0);
    return ToPixel({color.r / color.a, color.g / color.a, color.b / color.a, color.a});
}

}  // namespace

void Blur(Bitmap& bitmap, float radius) {
    std::vector<Vec4> colors(bitmap.pixels.size());
    std::ranges::transform(bitmap.pixels, colors.begin(), Premultiplied);
    std::ranges::transform(Blurred(std::move(colors), bitmap.size, radius), bitmap.pixels.begin(), Straight);
}

void AddShadow(Bitmap& bitmap, int drop, float radius, Color color) {
    const std::ptrdiff_t count = std::ssize(bitmap.pixels);
    const std::ptrdiff_t shift = std::ptrdiff_t(drop) * bitmap.size.x;
    std::vector<float> shape(count);
    // The bounds keep `i + shift` inside the bitmap for a drop of either sign. With 100 pixels in
    // rows of 10 and a drop of 2, `i` runs from 0 to 79, and the rest of the shape stays 0.
    for (std::ptrdiff_t i = std::max<std::ptrdiff_t>(-shift, 0); i < std::min(count, count - shift); ++i) {
        shape[i] = bitmap.pixels[i + shift].a / 255.f;
    }
    shape = Blurred(std::move(shape), bitmap.size, radius);

    const Vec4 shade = Premultiplied(ToPixel(color));
    for (std::ptrdiff_t i = 0; i < count; ++i) {
        if (bitmap.pixels[i].a == 255) continue;
        const Vec4 front = Premultiplied(bitmap.pixels[i]);
        // The shade shows only through what the front pixel leaves uncovered.
        bitmap.pixels[i] = Straight(front + shade * (shape[i] * (1 - front.a)));
    }
}

}  // namespace engine
