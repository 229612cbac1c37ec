#include "engine/render/Sky.h"

#include <cmath>
#include <vector>

#include "engine/base/Hash.h"
#include "engine/scene/Class.h"

namespace engine {
namespace {

// Lengths are in heights of the picture, so that nothing stretches with the window.

struct Bank {
    /// How high its crest lies at the sides of the picture, and how far it sinks in the middle, under the room.
    float height;
    float dip;
    /// The width and height of its billows.
    float billow;
    float swell;
    float blur;
    /// How far its crest, and then its depths, have gone from the light colour to the shade.
    float crestShade;
    float depthShade;
    float opacity;
};

/// From the farthest to the nearest.
constexpr Bank banks[] = {
    {0.53f, 0.20f, 0.55f, 0.070f, 0.020f, 0.42f, 0.60f, 0.24f},
    {0.235f, 0.24f, 0.50f, 0.055f, 0.012f, 0.12f, 0.70f, 0.66f},
    {0.105f, 0.18f, 0.42f, 0.045f, 0.016f, 0.70f, 1.00f, 0.80f},
};
constexpr float bankDepth = 0.17f;

constexpr int starsPerSquare = 60;
constexpr float lowestStar = 0.5f;
constexpr float moonRadius = 0.032f;

Vec3 Rgb(Color color) {
    return {color.r, color.g, color.b};
}

/// A row of round humps, 0..1, of uneven width.
float Billows(float x, float seed) {
    const float uneven = x + Noise(x * 0.8f, seed) * 1.2f + seed;
    const float wave = std::sin(uneven * pi);
    return std::sqrt(wave * wave + 0.06f);
}

/// The height of a bank's crest in each column of pixels.
std::vector<float> Crest(const Bank& bank, Int2 size, float seed) {
    std::vector<float> crest(size.x);
    for (int x = 0; x < size.x; ++x) {
        const float along = (x - size.x / 2.f) / size.y / bank.billow;
        const float fromMiddle = std::abs(2.f * x / size.x - 1);
        const float humps = Billows(along, seed) + 0.22f * Billows(along * 3.1f, seed + 5.3f);
        crest[x] = bank.height + bank.swell * (humps - 0.5f) - bank.dip * glm::smoothstep(0.62f, 0.f, fromMiddle);
    }
    return crest;
}

Vec3 Gradient(const Sky& sky, float height) {
    // The glow of the horizon gathers towards the bottom.
    if (height < 0.5f) return glm::mix(Rgb(sky.middle), Rgb(sky.bottom), std::pow(1 - height * 2, 1.2f));
    return glm::mix(Rgb(sky.middle), Rgb(sky.top), std::pow(height * 2 - 1, 0.9f));
}

void CoverWithBank(std::vector<Vec3>& row, float height, const Sky& sky, const Bank& bank,
                   const std::vector<float>& crest) {
    const Vec3 light = glm::mix(Rgb(sky.cloudLight), Rgb(sky.cloudShade), bank.crestShade);
    const Vec3 shade = glm::mix(Rgb(sky.cloudLight), Rgb(sky.cloudShade), bank.depthShade);
    for (std::size_t x = 0; x < row.size(); ++x) {
        const float depth = crest[x] - height;
        if (depth < -bank.blur) continue;
        const float cover = glm::smoothstep(-bank.blur, bank.blur, depth) * bank.opacity * sky.clouds;
        row[x] = glm::mix(row[x], glm::mix(light, shade, Clamp01(depth / bankDepth)), cover);
    }
}

Bitmap PaintGradientAndClouds(const Sky& sky, Int2 size) {
    std::vector<std::vector<float>> crests;
    for (const Bank& bank : banks) crests.push_back(Crest(bank, size, sky.seed * 3.7f + crests.size() * 11.43f + 0.3f));

    Bitmap bitmap(size);
    std::vector<Vec3> row;
    for (int y = 0; y < size.y; ++y) {
        const float height = (y + 0.5f) / size.y;
        row.assign(size.x, Gradient(sky, height));
        for (std::size_t i = 0; i < crests.size(); ++i) CoverWithBank(row, height, sky, banks[i], crests[i]);
        for (int x = 0; x < size.x; ++x) {
            // Rounding at random hides the steps of so slow a gradient.
            const float dither = HashToUnit(Hash(x, y));
            bitmap.At(x, y) = Pixel(glm::clamp(row[x] * 255.f + dither, 0.f, 255.f), 255);
        }
    }
    return bitmap;
}

/// Lays `color` on the pixels within `reach` of `center`, as thickly as `cover` says for their offset from it.
template <class Cover>
void Dab(Bitmap& bitmap, Vec2 center, float reach, Color color, Cover cover) {
    const Int2 from = glm::max(Int2(center - reach), 0);
    const Int2 to = glm::min(Int2(center + reach) + 1, bitmap.size);
    for (int y = from.y; y < to.y; ++y) {
        for (int x = from.x; x < to.x; ++x) {
            Pixel& pixel = bitmap.At(x, y);
            const float share = Clamp01(cover(Vec2(x, y) + 0.5f - center));
            pixel = Pixel(glm::mix(Vec3(pixel), Vec3(ToPixel(color)), share) + 0.5f, 255);
        }
    }
}

void PaintStars(Bitmap& bitmap, const Sky& sky) {
    const int count = starsPerSquare * bitmap.size.x / bitmap.size.y;
    for (int star = 0; star < count; ++star) {
        const auto random = [&](int what) { return HashToUnit(Hash(Hash(sky.seed, star), what)); };
        const float rise = random(0);
        const Vec2 center = Vec2(random(1), Lerp(lowestStar, 1.f, rise)) * Vec2(bitmap.size);
        const float magnitude = std::pow(random(2), 3.f);
        const float radius = Lerp(0.0009f, 0.0021f, magnitude) * bitmap.size.y;
        const float brightness = sky.stars * Lerp(0.22f, 0.7f, magnitude) * std::sqrt(rise);
        Dab(bitmap, center, radius + 1, sky.moonColor,
            [&](Vec2 offset) { return brightness * Clamp01(radius + 0.5f - glm::length(offset)); });
    }
}

void PaintMoon(Bitmap& bitmap, const Sky& sky) {
    const Vec2 center = sky.moonAt * Vec2(bitmap.size);
    const float radius = moonRadius * bitmap.size.y;
    const float haloRadius = radius * 4;
    Dab(bitmap, center, haloRadius, sky.moonColor, [&](Vec2 offset) {
        const float nearness = Clamp01(1 - glm::length(offset) / haloRadius);
        return sky.moon * 0.11f * nearness * nearness;
    });
    Dab(bitmap, center, radius + 1, sky.moonColor, [&](Vec2 offset) {
        const float disc = Clamp01(radius + 0.5f - glm::length(offset));
        const float bite = Clamp01(radius * 0.84f + 0.5f - glm::distance(offset, Vec2(0.62f, 0.42f) * radius));
        return sky.moon * disc * (1 - bite);
    });
}

}  // namespace

void Sky::Describe(Class<Sky>& c) {
    c.Field("top", &Sky::top)
        .Field("middle", &Sky::middle)
        .Field("bottom", &Sky::bottom)
        .Field("cloudLight", &Sky::cloudLight)
        .Field("cloudShade", &Sky::cloudShade)
        .Field("clouds", &Sky::clouds)
        .Field("stars", &Sky::stars)
        .Field("moon", &Sky::moon)
        .Field("moonColor", &Sky::moonColor)
        .Field("moonAt", &Sky::moonAt)
        .Field("seed", &Sky::seed);
}

Bitmap Sky::Paint(Int2 size) const {
    Bitmap bitmap = PaintGradientAndClouds(*this, size);
    PaintStars(bitmap, *this);
    PaintMoon(bitmap, *this);
    return bitmap;
}

}  // namespace engine
