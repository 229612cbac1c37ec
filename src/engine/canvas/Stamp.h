#pragma once

#include <array>

#include "engine/canvas/Paintable.h"
#include "engine/render/DrawList.h"

namespace engine {

/// Puts shapes of one colour and texture into a brush's list. Each takes an area in the object's own space, and the
/// texture coordinates of that area.
class Stamp {
public:
    /// `size` is about how much it will cover.
    Stamp(const Brush& brush, Color color, Vec2 size);

    /// Empty for a plain colour.
    TexturePtr texture;

    void Quad(const Rect& area, const Rect& uv) const;
    /// Nine quads between four lines each way, given by the points on their diagonal.
    void Grid(const std::array<Vec2, 4>& places, const std::array<Vec2, 4>& uvs) const;
    /// A share of the full turn about the centre, clockwise from the top.
    void Sector(const Rect& area, const Rect& uv, float share) const;
    /// With round corners and a smooth edge.
    void Rounded(const Rect& area, const Rect& uv, float radius) const;

private:
    DrawList::Vertex Corner(Vec2 place, Vec2 uv) const;
    DrawList::Vertex CornerWithin(const Rect& area, const Rect& uv, Vec2 place) const;
    void Add(std::span<const DrawList::Vertex> corners, std::span<const std::uint32_t> triangles) const;

    const Brush& brush;
    Pixel color;
    bool large;
};

}  // namespace engine
