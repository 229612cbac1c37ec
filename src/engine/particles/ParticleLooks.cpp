#include "engine/particles/ParticleLooks.h"

#include <array>
#include <cmath>

namespace engine {
namespace {

constexpr int cellSize = 128;
/// The share of a cell that stays empty around its look, so that smaller copies of the sheet don't mix neighbours.
constexpr float margin = 1 / 16.f;

/// Each painter gets a point in -1..1 and returns the shade and the alpha there.
using Painter = Vec2 (*)(Vec2 point);

float Fade(float distance, float solid, float clear) {
    return 1 - glm::smoothstep(solid, clear, distance);
}

float Halo(float distance) {
    return std::pow(Clamp01(1 - distance), 2.2f);
}

Vec2 Dot(Vec2 point) {
    const float distance = glm::length(point);
    return {1, Lerp(Halo(distance), 1.f, Fade(distance, 0.1f, 0.34f))};
}

/// A glint with four thin rays.
Vec2 Spark(Vec2 point) {
    const float pinched = std::pow(std::abs(point.x), 0.55f) + std::pow(std::abs(point.y), 0.55f);
    return {1, Lerp(0.6f * Halo(glm::length(point) * 1.2f), 1.f, Fade(pinched, 0.8f, 1))};
}

/// Five plump points, each with a lit and a shaded side.
Vec2 Star(Vec2 point) {
    constexpr float sector = 2 * pi / 5;
    constexpr float rounding = 0.16f;
    const Vec2 tip(0, 0.8f);
    const Vec2 notch = 0.36f * Vec2(std::sin(sector / 2), std::cos(sector / 2));
    const float turn = Wrap(std::atan2(point.x, point.y) + sector / 2, sector) - sector / 2;
    const Vec2 folded = glm::length(point) * Vec2(std::abs(std::sin(turn)), std::cos(turn)) - tip;
    const Vec2 side = notch - tip;
    const float gap = glm::length(folded - side * Clamp01(glm::dot(folded, side) / glm::dot(side, side)));
    const bool isInside = side.x * folded.y < side.y * folded.x;
    return {Lerp(0.88f, 1.f, Fade(turn, -0.04f, 0.04f)), isInside ? 1 : Fade(gap, rounding - 0.03f, rounding + 0.03f)};
}

/// A little cloud of round lobes, each lit from above.
Vec2 Puff(Vec2 point) {
    constexpr std::array<Vec3, 6> lobes{{{-0.14f, 0.34f, 0.62f},
                                         {0.46f, 0.14f, 0.5f},
                                         {-0.56f, -0.12f, 0.42f},
                                         {0.28f, -0.36f, 0.52f},
                                         {-0.24f, -0.42f, 0.44f},
                                         {0, -0.02f, 0.72f}}};
    Vec2 paint(0.85f, 0);
    for (const Vec3 lobe : lobes) {
        const Vec2 within = (point - Vec2(lobe)) / lobe.z;
        const float cover = Fade(glm::length(within), 0.45f, 1);
        paint = Lerp(paint, Vec2(Clamp01(0.93f + 0.1f * within.y), 1), cover);
    }
    return paint;
}

/// The same all along its length.
Vec2 Ribbon(Vec2 point) {
    const float distance = std::abs(point.y);
    return {1, Lerp(Halo(distance), 1.f, Fade(distance, 0.15f, 0.6f))};
}

/// In the order of `ParticleLook`.
constexpr std::array<Painter, 5> painters{Dot, Spark, Star, Puff, Ribbon};

}  // namespace

Bitmap PaintParticleLooks() {
    Bitmap sheet({cellSize * painters.size(), cellSize});
    for (int y = 0; y < sheet.size.y; ++y) {
        for (int x = 0; x < sheet.size.x; ++x) {
            const Vec2 inCell = (Vec2(x % cellSize, y) + 0.5f) / float(cellSize);
            const Vec2 paint = painters[x / cellSize]((inCell - 0.5f) / (0.5f - margin));
            sheet.At(x, y) = Pixel(Vec4(Vec3(paint.x), paint.y) * 255.f + 0.5f);
        }
    }
    return sheet;
}

Rect PlaceOfLook(ParticleLook look) {
    const float cell = static_cast<float>(look);
    const float count = painters.size();
    return {{(cell + margin) / count, margin}, {(cell + 1 - margin) / count, 1 - margin}};
}

}  // namespace engine
