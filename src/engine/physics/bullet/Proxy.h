#pragma once

#include <memory>
#include <vector>

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btDynamicsWorld.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"

namespace engine {

/// All about a proxy that cannot change without making a new one.
struct ProxyBuild {
    struct Part {
        Collider* collider = nullptr;
        std::uint64_t serial = 0;
        /// In the proxy's space, whose origin is the centre of mass.
        Solid solid;
    };

    std::vector<Part> parts;
    /// Zero when only its object's pose moves it.
    float mass = 0;
    /// Of the box that the mass is spread through.
    Vec3 size{0};
    /// When it is moved, it has a speed to pass on to what it touches.
    bool isKinematic = false;
    int layer = 0;

    bool IsLike(const ProxyBuild& other) const;
};

/// Stands for a free body or a lone collider in Bullet's world, for as long as it lives.
class Proxy {
public:
    Proxy(btDynamicsWorld& world, ProxyBuild build, LayerMask meets, Vec3 position, Quat rotation);
    ~Proxy();
    Proxy(const Proxy&) = delete;
    Proxy& operator=(const Proxy&) = delete;

    static const Proxy& Of(const btCollisionObject& object) { return *static_cast<Proxy*>(object.getUserPointer()); }

    const ProxyBuild& GetBuild() const { return build; }
    /// The collider behind the index that a contact point gives.
    Collider& ColliderAt(int index) const { return *build.parts[compound ? index : 0].collider; }
    btRigidBody& Rigid() const { return *rigid; }
    Bounds WorldBounds() const;

    bool IsAt(Vec3 position, Quat rotation) const;
    void MoveTo(Vec3 position, Quat rotation);

private:
    btDynamicsWorld& world;
    ProxyBuild build;
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> rigid;
};

}  // namespace engine
