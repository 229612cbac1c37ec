/*
 * Builds the vertices and triangles of simple shapes and hands them to the brush's draw list. Each
 * shape method works in the object's own space; Corner() applies the brush's matrix and Add() its
 * clip. The colour, with the brush's alpha, is fixed on construction, while `texture` is read as
 * each shape is added and so must be set before. The brush is held by reference and has to outlive
 * the stamp.
 */
#include "engine/canvas/Stamp.h"

#include <algorithm>

namespace engine {
namespace {

/// In square units of the canvas: about a seventh of it.
constexpr float largeArea = 400'000;

}  // namespace

Stamp::Stamp(const Brush& brush, Color color, Vec2 size)
    : brush(brush), color(ToPixel(color.WithAlpha(color.a * brush.alpha))) {
    // Brings the size to canvas units: 500 by 300 at twice the canvas density counts as 1000 by
    // 600, which is large.
    size *= brush.density / brush.canvasDensity;
    large = size.x * size.y > largeArea;
}

void Stamp::Quad(const Rect& area, const Rect& uv) const {
    constexpr std::uint32_t triangles[] = {0, 1, 2, 0, 2, 3};
    Add(std::array{Corner(area.min, uv.min), Corner({area.max.x, area.min.y}, {uv.max.x, uv.min.y}),
                   Corner(area.max, uv.max), Corner({area.min.x, area.max.y}, {uv.min.x, uv.max.y})},
        triangles);
}

void Stamp::Grid(const std::array<Vec2, 4>& places, const std::array<Vec2, 4>& uvs) const {
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            Quad({{places[x].x, places[y].y}, {places[x + 1].x, places[y + 1].y}},
                 {{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}});
        }
    }
}

void Stamp::Sector(const Rect& area, const Rect& uv, float share) const {
    // The edge runs straight from each eighth of the turn to the next.
    constexpr float steps = 8;
    std::vector corners{Corner(area.Center(), uv.Center())};
    std::vector<std::uint32_t> triangles;
    // A share of 0.3 gives steps 0 to 3, at 0, 0.125, 0.25 and 0.3 of the turn. A share of 0 gives
    // one step and no triangle.
    for (std::uint32_t step = 0; step < share * steps + 1; ++step) {
        const float angle = 2 * pi * std::min(step / steps, share);
        const Vec2 way(std::sin(angle), std::cos(angle));
        // Dividing by the larger component moves the point from the circle to the square around
        // it, so an eighth of the turn lands exactly on a corner.
        const Vec2 reach = way / std::max(std::abs(way.x), std::abs(way.y)) * area.Size() / 2.f;
        corners.push_back(CornerWithin(area, uv, area.Center() + reach));
        if (step > 0) triangles.insert(triangles.end(), {0, step, step + 1});
    }
    Add(corners, triangles);
}

void Stamp::Rounded(const Rect& area, const Rect& uv, float radius) const {
    constexpr std::uint32_t perCorner = 9;
    constexpr std::uint32_t count = 4 * perCorner;
    constexpr Vec2 sides[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    const Vec2 half = area.Size() / 2.f;
    // A larger radius would make opposite corners overlap.
    radius = std::min({radius, half.x, half.y});

    // Each point of the outline has a twin one pixel further in, and the colour fades out between the two.
    std::vector<DrawList::Vertex> corners;
    std::vector<std::uint32_t> triangles;
    for (std::uint32_t i = 0; i < count; ++i) {
        const float angle = pi / 2 * (i / perCorner + float(i % perCorner) / (perCorner - 1));
        const Vec2 way(std::cos(angle), std::sin(angle));
        const Vec2 place = area.Center() + sides[i / perCorner] * (half - radius) + way * radius;
        // Even indices are the inner points and odd ones the transparent outer points. The inset
        // never exceeds the radius, so with a radius of 0 the twins coincide.
        corners.push_back(CornerWithin(area, uv, place - way * std::min(1 / brush.density, radius)));
        corners.emplace_back(CornerWithin(area, uv, place)).color.a = 0;
        const std::uint32_t here = 2 * i;
        const std::uint32_t next = 2 * ((i + 1) % count);
        // The first triangle fans out from inner point 0, which works because the shape is convex;
        // the other two fill the fading ring. The modulo above joins the last point to the first.
        triangles.insert(triangles.end(), {0, here, next, here, here + 1, next + 1, here, next + 1, next});
    }
    Add(corners, triangles);
}

DrawList::Vertex Stamp::Corner(Vec2 place, Vec2 uv) const {
    return {TransformPoint(brush.matrix, {place, 0}), uv, color,
            texture ? DrawList::Mode::Image : DrawList::Mode::Plain};
}

DrawList::Vertex Stamp::CornerWithin(const Rect& area, const Rect& uv, Vec2 place) const {
    return Corner(place, uv.min + uv.Size() * (place - area.min) / area.Size());
}

void Stamp::Add(std::span<const DrawList::Vertex> corners, std::span<const std::uint32_t> triangles) const {
    brush.list.Add({.image = texture, .clip = brush.clip, .large = large}, corners, triangles);
}

}  // namespace engine
