#pragma once

#include "engine/math/Geometry.h"
#include "engine/scene/Object.h"

/// Boxes round the meshes of an object and of those below it. Without a mesh, a box has no size and lies at the object.
namespace engine {

class Camera;

/// A box that is turned in the world.
struct OrientedBox {
    Vec3 center{0};
    Vec3 size{0};
    Quat rotation = noRotation;
};

/// Along the world's axes.
Bounds WorldBounds(const Object& object, Hidden hidden = Hidden::Skip);
/// In the object's own space, so before its own scale.
Bounds ModelBounds(const Object& object, Hidden hidden = Hidden::Skip);
/// Along the object's axes, at its size in the world.
OrientedBox OrientedBounds(const Object& object, Hidden hidden = Hidden::Skip);
/// The pixels that the oriented box spans.
Rect ScreenBounds(const Object& object, const Camera& camera, Hidden hidden = Hidden::Skip);

/// Scales an object along its own axes, moving it so that `pivot`, a point of the world, stays where it is.
void ScaleAbout(Object& object, Vec3 factors, Vec3 pivot);

}  // namespace engine
