#pragma once

#include <vector>

#include "engine/math/Geometry.h"

namespace engine {

/// What a surface is made of. Colours are linear.
struct Paint {
    Vec4 color{1};
    Vec3 glow{0};
    float gloss = 0;
    float metal = 0;
};

enum class ShapeKind {
    /// `size` is its width, height and depth.
    Box,
    /// `size` holds its three radii.
    Sphere,
    /// Lies flat. `size.x` is the radius of the ring and `size.y` that of its cross-section.
    Torus,
    /// `points` are (radius, height) pairs spun about y. Both ends are joined to the axis, unless they meet.
    Lathe,
    /// `points` are an outline in x and y, and `size.z` is its depth.
    Extrusion,
    /// Follows `points`, with round ends. Its radius goes from `size.x` to `size.y`; `bevel` rounds its bends.
    Tube,
};

/// One bevelled primitive, placed and painted.
struct Shape {
    ShapeKind kind = ShapeKind::Box;
    Vec3 size{1};
    std::vector<Vec3> points;
    /// The radius of its edges. It shrinks to what fits.
    float bevel = 0;
    Mat4 placement{1};
    Paint paint;
    /// Scales how finely it is cut into triangles: below 1 for what is only seen from afar.
    float detail = 1;
    /// It is left out below this quality level.
    int lowestQuality = 0;

    /// The box around it, once placed and then transformed by `space`.
    Bounds BoundsIn(const Mat4& space = Mat4(1)) const;
};

/// A light that exists only in the bake. It falls off with the square of the distance.
struct Lamp {
    Vec3 position{0};
    /// Linear, at about a metre.
    Vec3 light{1};
    /// Nothing this close to its centre casts a shadow, and the larger it is the softer the rest are.
    float radius = 0.1f;
};

/// Shapes and lamps that share a space.
struct ShapeList {
    std::vector<Shape> shapes;
    std::vector<Lamp> lamps;

    void Append(const ShapeList& other, const Mat4& placement);
    Bounds BoundsIn(const Mat4& space = Mat4(1)) const;
};

}  // namespace engine
