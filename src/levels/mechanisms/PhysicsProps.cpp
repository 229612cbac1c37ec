/*
 * Props that act on physics bodies and share no state with one another. Three of them answer
 * contacts: they report listed colliders, destroy bodies or slow them down. The dispenser runs on
 * timed calls instead, with one chain for the copies and another for the sound, and `finished` is
 * what ends the sound.
 */
#include "levels/mechanisms/PhysicsProps.h"

#include "core/services/Sounds.h"
#include "engine/base/Random.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Class.h"

namespace orvex {

using namespace engine;

ENGINE_CLASS(CollisionDetector);
void CollisionDetector::Describe(Class<CollisionDetector>& c) {
    c.Base<OrvexBehaviour>().Field("colliders", &CollisionDetector::colliders);
}

void CollisionDetector::Report(ActionEventType action, const Collider& other) {
    // Colliders are matched by identity, so another object with the same name is ignored.
    const auto isOther = [&](const Ref<Collider>& listed) { return listed.Get() == &other; };
    if (std::ranges::any_of(colliders, isOther)) DispatchAction(action, other.GetObject().name);
}

ENGINE_CLASS(ObjectDispenser);
void ObjectDispenser::Describe(Class<ObjectDispenser>& c) {
    c.Field("prefabs", &ObjectDispenser::prefabs)
        .Field("force", &ObjectDispenser::force)
        .Field("upwardsModifier", &ObjectDispenser::upwardsModifier)
        .Field("range", &ObjectDispenser::range)
        .Field("minScale", &ObjectDispenser::minScale)
        .Field("maxScale", &ObjectDispenser::maxScale)
        .Field("sound", &ObjectDispenser::sound)
        .Callable("Activate", &ObjectDispenser::Activate);
}

void ObjectDispenser::Assemble(const Value& source) {
    if (prefabs.empty()) source.Fail("an ObjectDispenser needs prefabs");
}

void ObjectDispenser::Activate(IntArgument totalObjects, FloatArgument spawnDelay) {
    finished = false;
    // Without a total nothing sets `finished`, so the sound loops on as well.
    if (totalObjects <= 0) {
        CallRepeatedly("Dispense", 0, spawnDelay, [this] { Dispense(); });
    } else {
        // For 3 objects 0.5 seconds apart, the copies come at 0, 0.5 and 1, and `finished` is set
        // at 1.5.
        for (int i = 0; i < totalObjects; ++i) CallLater("Dispense", i * spawnDelay, [this] { Dispense(); });
        CallLater("Finished", totalObjects * spawnDelay, [this] { finished = true; });
    }
    // A loop still pending from an earlier call carries on, as a second one would double the
    // sound.
    if (!IsCallPending("LoopSound")) LoopSound();
}

void ObjectDispenser::LoopSound() {
    // The flag is read only when the next round is due, and a dispenser without a sound never
    // schedules one.
    if (finished || sound.soundId.empty()) return;
    Sounds::Instance()->PlaySound(sound.soundId, sound.volume, 0, sound.pitch);
    CallLater("LoopSound", sound.delay, [this] { LoopSound(); });
}

void ObjectDispenser::Dispense() {
    constexpr float noiseField = 2;
    Random& random = The<Random>();
    const auto within = [&](float limit) { return random.Range(-limit, limit); };
    // Braces, as they keep the draws in order.
    const float scale = random.Range(minScale, maxScale);
    const Vec2 sample{random.Range(0.f, noiseField), random.Range(0.f, noiseField)};
    const Vec3 place{within(range.x), within(range.y), 0};
    // `Assemble` refuses an empty list, so there is always one to pick.
    const Ref<Body>& prefab = prefabs[random.Range(0, static_cast<int>(prefabs.size()))];

    Object& copy = prefab->GetObject().Clone(&GetObject());
    copy.SetLocalScale(Vec3(scale));
    // One noise value scales both offsets, so it changes the distance from the middle and not the
    // line the copy lies on.
    copy.SetLocalPosition(place * Noise(sample.x, sample.y));
    copy.SetActive(true);
    Body& body = *copy.Get<Body>();
    // With the default values this is 3 up and 30 forward.
    body.AddLocalForce({0, upwardsModifier * force, force});
    body.AddLocalTorque({within(force), within(force), within(force)});
}

ENGINE_CLASS(PhysicsGarbageCollector);
void PhysicsGarbageCollector::TriggerEntered(Collider& other) {
    // The object that goes is the body's, which need not be the collider's own. A collider without
    // a body stays.
    if (const Body* body = Body::Of(other)) body->GetObject().Destroy();
}

ENGINE_CLASS(SnowCollider);
void SnowCollider::Describe(Class<SnowCollider>& c) {
    c.Field("velocityMultiplier", &SnowCollider::velocityMultiplier).Field("drag", &SnowCollider::drag);
}

void SnowCollider::Collided(Collider& other) {
    Body* body = Body::Of(other);
    if (!body) return;
    // At the default 0.3, a speed of 10 drops to 3.
    body->velocity *= velocityMultiplier;
    body->angularVelocity = Vec3(0);
    body->drag = drag;
    // A trigger is not held up by solid ground, so the body sinks, braked by its new drag.
    other.isTrigger = true;
}

}  // namespace orvex
