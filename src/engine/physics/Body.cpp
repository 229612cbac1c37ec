/*
 * Adds up the pushes that game code gives a body, and fits its stepped motion to the frames
 * between steps. A step leaves one pose before it and one after; a frame shows a blend of the two,
 * and the later pose is put back afterwards. Poses are compared exactly to tell whether game code
 * has moved the object meanwhile, in which case its pose stands.
 */
#include "engine/physics/Body.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Class.h"

namespace engine {
namespace {

/// The point of the solids that is nearest to `point`, or else `fallback`.
Vec3 NearestOf(const std::vector<Solid>& solids, Vec3 point, Vec3 fallback) {
    float least = infinity;
    for (const Solid& solid : solids) {
        const Vec3 nearest = solid.NearestPoint(point);
        if (glm::distance(nearest, point) >= least) continue;
        least = glm::distance(nearest, point);
        fallback = nearest;
    }
    return fallback;
}

}  // namespace

ENGINE_CLASS(Body);
void Body::Describe(Class<Body>& c) {
    c.Field("isKinematic", &Body::isKinematic)
        .Field("useGravity", &Body::useGravity)
        .Field("mass", &Body::mass)
        .Field("drag", &Body::drag)
        .Field("angularDrag", &Body::angularDrag)
        .Field("bounce", &Body::bounce)
        .Field("maxAngularVelocity", &Body::maxAngularVelocity);
}

Body* Body::Of(const Collider& collider) {
    return The<Physics>().BodyAbove(collider.GetObject());
}

void Body::AddLocalForce(Vec3 amount) {
    AddForce(GetObject().Rotation() * amount);
}

void Body::AddLocalTorque(Vec3 amount) {
    AddTorque(GetObject().Rotation() * amount);
}

void Body::AddExplosionForce(float strength, Vec3 origin, float radius, float lift) {
    std::vector<Solid> solids;
    Bounds bounds;
    for (const Collider* collider : GetObject().GetAllInTree<Collider>()) {
        // Colliders of a body further down belong to that body. A body that is not running owns
        // none, so its object's position serves as the center.
        if (!collider->IsRunning() || Of(*collider) != this) continue;
        solids.push_back(collider->WorldSolid());
        bounds.Add(collider->WorldBounds());
    }
    const Vec3 center = solids.empty() ? GetObject().Position() : bounds.Center();
    // The fade goes by the nearest surface, not the center: with a radius of 10 and a surface 4 m
    // away, 0.6 of the strength is left. An origin inside a solid gives full strength.
    const float share = radius > 0 ? Clamp01(1 - glm::distance(origin, NearestOf(solids, origin, center)) / radius) : 1;

    const Vec3 source = origin - axis::up * lift;
    const Vec3 away = Normalized(center - source);
    const Vec3 push = (away == Vec3(0) ? axis::up : away) * strength * share;
    AddForce(push);
    // The push acts at the point nearest to the source, so a long body can be set turning, while a
    // single ball cannot.
    AddTorque(glm::cross(NearestOf(solids, source, center) - center, push));
}

void Body::Enabled() {
    The<Physics>().Add(*this);
}

void Body::Disabled() {
    The<Physics>().Remove(*this);
    // Otherwise a body that is switched on again could be put back to a pose from its earlier run.
    isUnderWay = false;
}

void Body::Arrive(Vec3 position, Quat rotation) {
    Object& object = GetObject();
    beforeStep = object.LocalPose();
    object.SetPosition(position);
    object.SetRotation(rotation);
    // Read back from the object, so that the exact comparison in `IsAt` holds until something else
    // sets the pose.
    afterStep = shown = object.LocalPose();
    isUnderWay = true;
}

void Body::ShowBetweenSteps(float share) {
    // A pose that game code has set since the step is shown as it is.
    isUnderWay = isUnderWay && !isKinematic && IsAt(afterStep);
    if (!isUnderWay) return;
    shown = {Lerp(beforeStep.position, afterStep.position, share),
             glm::slerp(beforeStep.rotation, afterStep.rotation, Clamp01(share))};
    Place(shown);
}

void Body::ReturnToLastStep() {
    if (isUnderWay && IsAt(shown)) Place(afterStep);
}

bool Body::IsAt(const Pose& local) const {
    return GetObject().LocalPosition() == local.position && GetObject().LocalRotation() == local.rotation;
}

void Body::Place(const Pose& local) {
    // The scale is taken from the object as it is now, so a change of scale between steps
    // survives.
    GetObject().SetLocalPose({local.position, local.rotation, GetObject().LocalScale()});
}

}  // namespace engine
