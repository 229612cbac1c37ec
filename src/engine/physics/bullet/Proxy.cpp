/*
 * Builds a Bullet rigid body from a list of solids and keeps it in the world until the proxy is
 * destroyed. A proxy with mass gathers its parts in a compound around the centre of mass, while
 * one without mass uses its single shape directly. IsLike and IsAt let the caller tell whether a
 * proxy can stay, be moved, or must be built again.
 */
#include "engine/physics/bullet/Proxy.h"

#include <algorithm>

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include "engine/physics/bullet/Convert.h"

namespace engine {
namespace {

/// Bullet multiplies the two sides', which makes about 0.6.
constexpr float friction = 0.77f;
/// Without it a ball would never stop.
constexpr float rollingFriction = 0.003f;
// Half the least thickness of a box, in its shape and in its inertia alike, so that a flat one
// still has some depth.
constexpr float leastReach = 0.005f;
/// Slower than these for two seconds, a body sleeps: metres and radians a second.
constexpr float restingSpeed = 0.05f;
constexpr float restingSpin = 0.1f;

/// Poses come back from the scene's tree a little rounded.
constexpr float rounding = 2e-4f;

bool IsClose(Vec3 a, Vec3 b) {
    return glm::distance(a, b) < rounding;
}

// A quaternion and its negative are the same rotation, so the nearer of the two counts.
bool IsClose(Quat a, Quat b) {
    return std::min(glm::length(a - b), glm::length(a + b)) < rounding;
}

// The capsule's height is measured between the centres of its caps: a reach of 0.5 and a radius of
// 0.3 give 1, and 1.6 from end to end.
std::unique_ptr<btCollisionShape> MakeShape(const Solid& solid) {
    if (solid.radius <= 0) return std::make_unique<btBoxShape>(ToBullet(glm::max(solid.reach, leastReach)));
    if (solid.reach.y <= 0) return std::make_unique<btSphereShape>(solid.radius);
    return std::make_unique<btCapsuleShape>(solid.radius, 2 * solid.reach.y);
}

// Each axis takes the squares of the other two sides: a mass of 12 and sides of 1, 2 and 3 give
// 13, 10 and 5.
Vec3 BoxInertia(float mass, Vec3 size) {
    const Vec3 squares = glm::max(size * size, 4 * leastReach * leastReach);
    return mass / 12 * (squares.x + squares.y + squares.z - squares);
}

}  // namespace

// Poses and sizes are compared with some tolerance, or rounding alone would rebuild proxies that
// have not changed.
bool ProxyBuild::IsLike(const ProxyBuild& other) const {
    const auto areAlike = [](const Part& a, const Part& b) {
        return a.serial == b.serial && IsClose(a.solid.center, b.solid.center) &&
               IsClose(a.solid.rotation, b.solid.rotation) &&
               IsClose(a.solid.reach + a.solid.radius, b.solid.reach + b.solid.radius);
    };
    return mass == other.mass && IsClose(size, other.size) && isKinematic == other.isKinematic &&
           layer == other.layer && std::ranges::equal(parts, other.parts, areAlike);
}

Proxy::Proxy(btDynamicsWorld& world, ProxyBuild wanted, LayerMask meets, Vec3 position, Quat rotation)
    : world(world), build(std::move(wanted)) {
    // Without mass there must be exactly one part, centred on the proxy. ColliderAt then ignores
    // the index.
    if (build.mass > 0) compound = std::make_unique<btCompoundShape>(false);
    for (const ProxyBuild::Part& part : build.parts) {
        shapes.push_back(MakeShape(part.solid));
        if (compound) compound->addChildShape(ToBullet(part.solid.center, part.solid.rotation), shapes.back().get());
    }

    btRigidBody::btRigidBodyConstructionInfo info(build.mass, nullptr, compound ? compound.get() : shapes.front().get(),
                                                  ToBullet(BoxInertia(build.mass, build.size)));
    info.m_startWorldTransform = ToBullet(position, rotation);
    info.m_friction = friction;
    info.m_rollingFriction = info.m_spinningFriction = rollingFriction;
    // Multiplied too, so that a body's own bounce decides.
    info.m_restitution = 1;
    info.m_linearSleepingThreshold = restingSpeed;
    info.m_angularSleepingThreshold = restingSpin;
    rigid = std::make_unique<btRigidBody>(info);
    rigid->setUserPointer(this);
    // The flags have to be set before the body is added, since that is when Bullet gives it the
    // world's gravity and sorts static bodies from the others.
    rigid->setFlags(BT_DISABLE_WORLD_GRAVITY);
    if (build.isKinematic) rigid->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
    world.addRigidBody(rigid.get(), static_cast<int>(LayerMask::Only(build.layer).bits), static_cast<int>(meets.bits));
    // An awake kinematic body would keep waking whatever touches it, so nothing on it could fall
    // asleep.
    if (build.isKinematic) rigid->forceActivationState(ISLAND_SLEEPING);
}

// The world must let go of the body while it and its shapes still exist.
Proxy::~Proxy() {
    world.removeRigidBody(rigid.get());
}

// Grown by the distance at which Bullet gives up a contact, so that things which merely touch
// overlap too.
Bounds Proxy::WorldBounds() const {
    btVector3 min;
    btVector3 max;
    rigid->getAabb(min, max);
    return Bounds{FromBullet(min), FromBullet(max)}.Grown(gContactBreakingThreshold);
}

bool Proxy::IsAt(Vec3 position, Quat rotation) const {
    const btTransform& pose = rigid->getWorldTransform();
    return IsClose(FromBullet(pose.getOrigin()), position) && IsClose(FromBullet(pose.getRotation()), rotation);
}

// The inertia in world axes depends on the rotation and is read before the next step. The bounds
// are updated here because the world skips those of sleeping bodies.
void Proxy::MoveTo(Vec3 position, Quat rotation) {
    rigid->setWorldTransform(ToBullet(position, rotation));
    rigid->setInterpolationWorldTransform(rigid->getWorldTransform());
    rigid->updateInertiaTensor();
    world.updateSingleAabb(rigid.get());
}

}  // namespace engine
