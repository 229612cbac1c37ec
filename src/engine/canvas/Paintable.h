#pragma once

#include <optional>

#include "engine/math/Geometry.h"

namespace engine {

class DrawList;

/// What a canvas hands to each thing that it draws.
struct Brush {
    DrawList& list;
    /// From the space of the thing's object to the list's.
    Mat4 matrix{1};
    /// The product of the groups above it.
    float alpha = 1;
    /// What the masks above it leave, for `DrawList::Style::clip`.
    std::optional<Rect> clip;
    /// Screen pixels to a unit of the canvas, and to a unit of the thing's own space.
    float canvasDensity = 1;
    float density = 1;
};

/// A component that draws on the canvas above it, while it is running: after its parent and before its children.
class Paintable {
public:
    virtual ~Paintable() = default;

    virtual void Paint(const Brush& brush) = 0;
};

}  // namespace engine
