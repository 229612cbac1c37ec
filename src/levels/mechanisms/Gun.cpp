/*
 * Two kinds of shot and the walls that answer them. A Gun clones its hidden bullet, places and
 * turns the clone and gives it a force, after which physics carries it until a wall takes it or
 * its time is up. A LaserGun sends no body: it casts a ray and tells the LaserWall it strikes
 * within the same call. Guns and walls report through Action, and BulletWall keeps the count that
 * decides when it is destroyed.
 */
#include "levels/mechanisms/Gun.h"

#include "engine/particles/ParticleEffect.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RayCast.h"
#include "engine/scene/Class.h"

namespace orvex {

using namespace engine;

namespace {

constexpr float bulletSeconds = 15;

/// At the top of the original's own scene, so that it goes when the level does.
Object& LooseCopyOf(const Object& original) {
    Object& copy = original.Clone(original.Parent());
    copy.SetParent(nullptr);
    return copy;
}

}  // namespace

ENGINE_CLASS(Bullet);
void Bullet::Describe(Class<Bullet>& c) {
    c.Requires<Body>().Field("maxAngularVelocity", &Bullet::maxAngularVelocity);
}

void Bullet::Shoot(Vec3 force, Vec3 torque, bool useGravity) {
    Body& rigidbody = GetObject().GetOrAdd<Body>();
    rigidbody.maxAngularVelocity = maxAngularVelocity;
    // A kinematic body isn't moved by forces, so this comes before AddForce.
    rigidbody.isKinematic = false;
    rigidbody.useGravity = useGravity;
    rigidbody.AddForce(force);
    rigidbody.AddLocalTorque(torque);
    GetObject().SetParent(nullptr);
    // Bullets that meet no wall would pile up in the scene without this.
    GetObject().Destroy(bulletSeconds);
}

ENGINE_CLASS(Gun);
void Gun::Describe(Class<Gun>& c) {
    c.Base<LogicObject>()
        .Field("bulletPrefab", &Gun::bulletPrefab)
        .Field("muzzleFlash", &Gun::muzzleFlash)
        .Field("bulletOrigin", &Gun::bulletOrigin)
        .Callable("Shoot", &Gun::Shoot);
}

void Gun::Shoot(Ref<Object> target, FloatArgument force, Vector3Argument torque, BoolArgument useGravity) {
    if (!bulletPrefab) return;
    if (muzzleFlash) muzzleFlash->Play();

    const Vec3 origin = bulletOrigin ? bulletOrigin->Position() : GetObject().Position();
    const Vec3 direction = target ? Normalized(target->Position() - origin) : GetObject().Forward();
    Object& bullet = LooseCopyOf(bulletPrefab->GetObject());
    bullet.SetPosition(origin);
    // A zero direction gives no rotation to look along: the bullet keeps its own, and gets no push
    // either.
    if (direction != Vec3(0)) bullet.SetRotation(LookRotation(direction));
    bullet.SetActive(true);
    bullet.Get<Bullet>()->Shoot(direction * force.value, torque, useGravity);
    DispatchAction(ActionEventType::Action);
}

ENGINE_CLASS(BulletWall);
void BulletWall::Describe(Class<BulletWall>& c) {
    c.Base<OrvexBehaviour>()
        .Field("destroyBulletOnEnter", &BulletWall::destroyBulletOnEnter)
        .Field("maxHits", &BulletWall::maxHits)
        .Field("impactParticle", &BulletWall::impactParticle)
        .Field("spawnParticleWorldSpace", &BulletWall::spawnParticleWorldSpace);
}

void BulletWall::Meet(const Collider& other) {
    Object& bullet = other.GetObject();
    // A spent wall also lasts until the frame ends, so a second bullet in that frame must not
    // count.
    if (!bullet.Get<Bullet>() || IsSpent()) return;
    // Raised before Count: with maxHits at 3, the hits report 0, 1 and 2, and the third destroys
    // the wall.
    DispatchAction(ActionEventType::Action, hitsTaken);
    if (destroyBulletOnEnter) {
        // It lasts until the frame ends, and must not count again meanwhile.
        bullet.SetActive(false);
        bullet.Destroy();
    }
    if (impactParticle) ShowImpact(bullet.Position());
    Count();
}

bool BulletWall::TakeHit() {
    if (IsSpent()) return false;
    // The same order as in Meet, report and then count, so listeners hear the same numbers with or
    // without a bullet.
    DispatchAction(ActionEventType::Action, hitsTaken);
    Count();
    return true;
}

void BulletWall::Count() {
    ++hitsTaken;
    // With maxHits at 0 the wall is never spent, and just goes on counting.
    if (IsSpent()) GetObject().Destroy();
}

void BulletWall::ShowImpact(Vec3 point) {
    Object& impact = LooseCopyOf(impactParticle->GetObject());
    // The parent is set before the position, so that the point of impact has the last word.
    if (!spawnParticleWorldSpace) impact.SetParent(&GetObject());
    impact.SetPosition(point);
    impact.SetActive(true);
    ParticleEffect& effect = *impact.Get<ParticleEffect>();
    // Nothing keeps hold of the copy after this call, so it has to remove itself once it has
    // played.
    effect.whenDone = ParticleEffect::WhenDone::Destroy;
    effect.Play();
}

ENGINE_CLASS(LaserGun);
void LaserGun::Describe(Class<LaserGun>& c) {
    c.Base<LogicObject>()
        .Field("wallLayers", &LaserGun::wallLayers)
        .Field("laserEffect", &LaserGun::laserEffect)
        .Callable("Shoot", &LaserGun::Shoot);
}

void LaserGun::Shoot() {
    if (laserEffect) laserEffect->Play();
    if (const auto hit = CastRay({GetObject().Position(), GetObject().Forward()}, {.layers = wallLayers})) {
        // Whatever else lies on these layers stops the ray without an answer.
        if (LaserWall* wall = hit->collider->GetObject().Get<LaserWall>()) wall->OnHit();
    }
    DispatchAction(ActionEventType::Action);
}

ENGINE_CLASS(LaserWall);
void LaserWall::Describe(Class<LaserWall>& c) {
    c.Base<OrvexBehaviour>();
}

}  // namespace orvex
