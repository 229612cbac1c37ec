#pragma once

#include "core/level/LogicObject.h"
#include "engine/physics/ContactListener.h"
#include "engine/scene/Layers.h"

namespace engine {
class ParticleEffect;
}

namespace orvex {

/// What a gun fires. It lasts for 15 seconds at most.
class Bullet : public engine::Component {
public:
    static void Describe(engine::Class<Bullet>& c);

    /// The force is in the world's space and the torque in its own; both last one physics step.
    void Shoot(engine::Vec3 force, engine::Vec3 torque, bool useGravity);

private:
    float maxAngularVelocity = 15;
};

/// Fires copies of a hidden bullet, and raises `Action` for each.
class Gun : public LogicObject {
public:
    static void Describe(engine::Class<Gun>& c);

    /// Without a target, along its own +z. A force of 50 gives a kilogram 1 m/s.
    void Shoot(engine::Ref<engine::Object> target, FloatArgument force, Vector3Argument torque,
               BoolArgument useGravity);

private:
    engine::Ref<Bullet> bulletPrefab;
    engine::Ref<engine::ParticleEffect> muzzleFlash;
    /// By default, its own object.
    engine::Ref<engine::Object> bulletOrigin;
};

/// Raises `Action` for each bullet that meets its collider, with the number of hits before that one.
class BulletWall : public OrvexBehaviour, public engine::ContactListener {
public:
    static void Describe(engine::Class<BulletWall>& c);

    int hitsTaken = 0;

    /// A hit as a bullet's would be, with no bullet and no impact. False once it has taken all that it can.
    bool TakeHit();
    bool IsSpent() const { return maxHits > 0 && hitsTaken >= maxHits; }

private:
    void TriggerEntered(engine::Collider& other) override { Meet(other); }
    void Collided(engine::Collider& other) override { Meet(other); }
    void Meet(const engine::Collider& other);
    void ShowImpact(engine::Vec3 point);
    void Count();

    bool destroyBulletOnEnter = true;
    /// The hit that destroys its object; 0 for none.
    int maxHits = 1;
    /// A copy plays at each hit: below the wall, unless `spawnParticleWorldSpace`.
    engine::Ref<engine::ParticleEffect> impactParticle;
    bool spawnParticleWorldSpace = false;
};

/// Fires a ray along its +z. It raises `Action` for each shot, after the `LaserWall` that it hit, if any.
class LaserGun : public LogicObject {
public:
    static void Describe(engine::Class<LaserGun>& c);

    void Shoot();

private:
    /// What stops the ray.
    engine::LayerMask wallLayers;
    engine::Ref<engine::ParticleEffect> laserEffect;
};

/// Raises `Action` when a laser hits its collider.
class LaserWall : public OrvexBehaviour {
public:
    static void Describe(engine::Class<LaserWall>& c);

    void OnHit() { DispatchAction(ActionEventType::Action); }
};

}  // namespace orvex
