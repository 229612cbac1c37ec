/*
 * Keeps the list of running colliders and works out the solid that each one fills in the world.
 * Sizes and centers that content leaves out are filled in once, on assembly, from the shapes below
 * the object. The solid is built only when asked for, and kept until the object's pose version
 * changes or `Change` sets a field.
 */
#include "engine/physics/Collider.h"

#include <algorithm>

#include "engine/scene/Class.h"
#include "engine/shapes/Shapes.h"

namespace engine {
namespace {

struct RunningColliders {
    std::vector<Collider*> list;
    // Only ever counts up, so a serial is not used twice and the list stays sorted by it.
    std::uint64_t lastSerial = 0;
};

float Largest(Vec3 vector) {
    return std::max({vector.x, vector.y, vector.z});
}

float LargestAcross(Vec3 vector, int axis) {
    // Leaves the other two to compare, provided that they are not negative: (3, 5, 2) along y
    // gives 3.
    vector[axis] = 0;
    return Largest(vector);
}

}  // namespace

Bounds ShapeBounds(const Object& object, const Mat4& toOwner) {
    Bounds bounds;
    if (const Shapes* shapes = object.Get<Shapes>()) bounds = shapes->LocalBounds().Transformed(toOwner);
    for (const Object* child : object.Children()) {
        // A child with its own collider ends the search on its branch, so shapes further down are
        // left out too.
        if (!child->IsActive() || child->Get<Collider>()) continue;
        bounds.Add(ShapeBounds(*child, toOwner * child->LocalPose().Matrix()));
    }
    return bounds;
}

ENGINE_CLASS(Collider);
void Collider::Describe(Class<Collider>& c) {
    c.Field("isTrigger", &Collider::isTrigger).Field("center", &Collider::center).Field("margin", &Collider::margin);
}

const std::vector<Collider*>& Collider::All() {
    return The<RunningColliders>().list;
}

const Solid& Collider::WorldSolid() const {
    const Object& object = GetObject();
    const std::uint32_t version = object.PoseVersion();
    // Stores the new version and compares the old one. An unset version equals no number, so the
    // first call and any call after `Change` rebuild the solid.
    if (std::exchange(solidVersion, version) == version) return solid;

    // Taken from the matrix, so that it stays with what is drawn under a stretched or mirrored parent.
    const glm::mat3 axes(object.Matrix());
    const Vec3 scale{glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2])};
    // Only y and z matter here, because only those two columns are divided by their length below.
    const bool isFlat = scale.y == 0 || scale.z == 0;
    solid = Form(scale);
    solid.center = object.ToWorld(Center());
    // The form's own turn comes first, then the object's. Column lengths have lost the sign of a
    // mirrored scale, which does no harm as each form is symmetrical about its center.
    solid.rotation = (isFlat ? object.Rotation() : LookRotation(axes[2] / scale.z, axes[1] / scale.y)) * solid.rotation;
    return solid;
}

void Collider::Assemble(const Value&) {
    const Bounds shapes = ShapeBounds(GetObject());
    // Without shapes the sizes stay unset, and the defaults in the accessors and in `Form` apply.
    if (shapes.IsEmpty()) return;
    SetCenter(center.value_or(shapes.Center()));
    Fit(shapes.Size() + 2 * margin);
}

void Collider::Enabled() {
    RunningColliders& running = The<RunningColliders>();
    running.list.push_back(this);
    serial = ++running.lastSerial;
}

void Collider::Disabled() {
    std::erase(The<RunningColliders>().list, this);
}

ENGINE_CLASS(BoxCollider);
void BoxCollider::Describe(Class<BoxCollider>& c) {
    c.Base<Collider>().Field("size", &BoxCollider::size);
}

Solid BoxCollider::Form(Vec3 scale) const {
    return {.reach = glm::abs(Size()) * scale / 2.f};
}

void BoxCollider::Fit(Vec3 room) {
    SetSize(size.value_or(room));
}

ENGINE_CLASS(SphereCollider);
void SphereCollider::Describe(Class<SphereCollider>& c) {
    c.Base<Collider>().Field("radius", &SphereCollider::radius);
}

Solid SphereCollider::Form(Vec3 scale) const {
    return {.radius = std::abs(Radius()) * Largest(scale)};
}

void SphereCollider::Fit(Vec3 room) {
    // Half the longest edge, so the corners of the room may stick out: a room of (2, 1, 1) gives a
    // radius of 1.
    SetRadius(radius.value_or(Largest(room) / 2));
}

ENGINE_CLASS(CapsuleCollider);
void CapsuleCollider::Describe(Class<CapsuleCollider>& c) {
    c.Base<Collider>()
        .Field("along", &CapsuleCollider::along)
        .Field("radius", &CapsuleCollider::radius)
        .Field("height", &CapsuleCollider::height);
}

Solid CapsuleCollider::Form(Vec3 scale) const {
    // In the order of `Along`. A solid's line runs along y, so the other two need a quarter turn.
    static const Quat turns[] = {AngleAxis(90, axis::forward), noRotation, AngleAxis(90, axis::right)};
    const int index = static_cast<int>(along);
    const float round = std::abs(radius.value_or(0.5f)) * LargestAcross(scale, index);
    const float half = height.value_or(2) * scale[index] / 2;
    // The height includes the round ends: height 2 and radius 0.5 leave a line reaching 0.5 each
    // way. A height below the diameter leaves a ball.
    return {.rotation = turns[index], .reach = axis::up * std::max(half - round, 0.f), .radius = round};
}

void CapsuleCollider::Fit(Vec3 room) {
    const int index = static_cast<int>(along);
    Change(radius, radius.value_or(LargestAcross(room, index) / 2));
    Change(height, height.value_or(room[index]));
}

}  // namespace engine
