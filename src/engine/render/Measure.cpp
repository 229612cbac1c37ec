/*
 * Measures the meshes of an object and its descendants by one walk down the tree, and scales an
 * object about a point. The space of the result depends on the matrix that the walk starts with:
 * the object's own for the world, the identity for model space. The oriented and the screen box
 * are both derived from the model box.
 */
#include "engine/render/Measure.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"

namespace engine {
namespace {

/// Goes down by local poses and not back from the world, which an object that is scaled to nothing has no way out of.
void AddMeshes(Bounds& bounds, const Object& object, const Mat4& toSpace, Hidden hidden) {
    for (const MeshRenderer* renderer : object.GetAll<MeshRenderer>()) {
        bounds.Add(renderer->LocalBounds().Transformed(toSpace));
    }
    for (const Object* child : object.Children()) {
        // An inactive child is left out with all below it. The object that the walk starts from is
        // measured whether active or not.
        if (hidden == Hidden::Include || child->IsActive()) {
            AddMeshes(bounds, *child, toSpace * child->LocalPose().Matrix(), hidden);
        }
    }
}

Bounds BoundsIn(const Mat4& toSpace, const Object& object, Hidden hidden) {
    Bounds bounds;
    AddMeshes(bounds, object, toSpace, hidden);
    // The last column is where the matrix puts the origin, so the box shrinks to the object's own
    // position.
    if (bounds.IsEmpty()) bounds.Add(Vec3(toSpace[3]));
    return bounds;
}

}  // namespace

Bounds WorldBounds(const Object& object, Hidden hidden) {
    return BoundsIn(object.Matrix(), object, hidden);
}

Bounds ModelBounds(const Object& object, Hidden hidden) {
    return BoundsIn(Mat4(1), object, hidden);
}

OrientedBox OrientedBounds(const Object& object, Hidden hidden) {
    const Bounds model = ModelBounds(object, hidden);
    // A mirrored object has a negative scale, but a size must not be: 1 metre at a scale of -2
    // gives 2.
    return {object.ToWorld(model.Center()), model.Size() * glm::abs(object.Scale()), object.Rotation()};
}

Rect ScreenBounds(const Object& object, const Camera& camera, Hidden hidden) {
    Bounds seen;
    // Any of the corners may be outermost once the box is turned and projected, so all are taken.
    for (const Vec3 corner : ModelBounds(object, hidden).Corners())
        seen.Add(camera.WorldToScreen(object.ToWorld(corner)));
    return {seen.min, seen.max};
}

void ScaleAbout(Object& object, Vec3 factors, Vec3 pivot) {
    const Quat rotation = object.Rotation();
    // The conjugate undoes the rotation, so that each factor acts along its own axis: an object 1
    // metre from the pivot along its x ends 3 metres away for a factor of 3.
    const Vec3 alongOwnAxes = glm::conjugate(rotation) * (object.Position() - pivot);
    object.SetLocalScale(object.LocalScale() * factors);
    object.SetPosition(pivot + rotation * (alongOwnAxes * factors));
}

}  // namespace engine
