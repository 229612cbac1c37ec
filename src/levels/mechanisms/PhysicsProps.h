#pragma once

#include <vector>

#include "core/rules/OrvexBehaviour.h"
#include "core/services/Sound.h"
#include "engine/physics/ContactListener.h"

namespace engine {
class Body;
}

namespace orvex {

/// A zone that raises `Action` when one of its `colliders` enters, and `Finish` when that leaves, with its name.
class CollisionDetector : public OrvexBehaviour, public engine::ContactListener {
public:
    static void Describe(engine::Class<CollisionDetector>& c);

private:
    void TriggerEntered(engine::Collider& other) override { Report(ActionEventType::Action, other); }
    void TriggerLeft(engine::Collider& other) override { Report(ActionEventType::Finish, other); }
    void Report(ActionEventType action, const engine::Collider& other);

    std::vector<engine::Ref<engine::Collider>> colliders;
};

/// Throws out tumbling copies of hidden bodies, along their +z.
class ObjectDispenser : public engine::Component, public IReactBehaviour {
public:
    static void Describe(engine::Class<ObjectDispenser>& c);

    /// One every `spawnDelay` seconds; without end for a total of 0.
    void Activate(IntArgument totalObjects, FloatArgument spawnDelay);

private:
    void Assemble(const engine::Value& source) override;
    void Dispense();
    void LoopSound();

    std::vector<engine::Ref<engine::Body>> prefabs;
    float force = 30;
    /// The share of the force that also pushes them up.
    float upwardsModifier = 0.1f;
    /// How far across and up from its middle they may appear.
    engine::Vec2 range{1};
    float minScale = 1;
    float maxScale = 1;
    /// Played again and again while it runs, its `delay` apart.
    Sound sound;

    bool finished = false;
};

/// A zone that destroys the bodies that enter it.
class PhysicsGarbageCollector : public engine::Component, public engine::ContactListener {
public:
    static void Describe(engine::Class<PhysicsGarbageCollector>&) {}

private:
    void TriggerEntered(engine::Collider& other) override;
};

/// Soft ground: a body that lands on it slows down and sinks.
class SnowCollider : public engine::Component, public engine::ContactListener {
public:
    static void Describe(engine::Class<SnowCollider>& c);

private:
    void Collided(engine::Collider& other) override;

    float velocityMultiplier = 0.3f;
    float drag = 10;
};

}  // namespace orvex
