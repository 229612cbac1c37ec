#pragma once

#include <vector>

#include "engine/math/Math.h"

namespace engine {

class Collider;

/// For a component that the pointer can touch through a collider on its own object. It is told whether it is enabled or
/// not, and whatever interface is drawn over it. Within a frame the order is press, hover, release, all before updates.
class PointerTarget {
public:
    virtual ~PointerTarget() = default;

    virtual void PointerPressed() {}
    /// In every frame that the pointer is over it, down or not.
    virtual void PointerHovered() {}
    /// The end of a press that began on it: wherever the pointer is, and even if the collider is off or hidden by now.
    virtual void PointerReleased() {}

protected:
    PointerTarget();
};

/// What a press at a pixel would reach: for each camera that draws on the screen, the nearest collider on its layers,
/// triggers included. In the cameras' drawing order, and no object twice.
std::vector<Collider*> CollidersAt(Vec2 pixel);

}  // namespace engine
