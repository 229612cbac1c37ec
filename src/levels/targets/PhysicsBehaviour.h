#pragma once

#include <string_view>
#include <vector>

#include "core/rules/OrvexBehaviour.h"
#include "core/settings/MissionSetting.h"

namespace engine {
class Body;
class Collider;
}  // namespace engine

namespace orvex {

/// Hands a prop over to physics when a rule pushes it, and then raises `Physics`. It brings a body and a box collider
/// if the prop has none. For `collisionEnableDelay` seconds after a push, the prop passes through everything.
class PhysicsBehaviour : public OrvexBehaviour {
public:
    static void Describe(engine::Class<PhysicsBehaviour>& c);

    /// Marks the objects whose colliders count as the prop's. Its own object has it, unless content gives another.
    static constexpr std::string_view colliderTag = "PhysicsCollider";

    /// Seconds from a push to its destruction; 0 for never.
    float destroyDelay = 0;

    engine::Ref<engine::Body> ObjectRigibody();

    /// For one physics step: 50 give a kilogram 1 m/s.
    void AddForce(Vector3Argument force, Vector3Argument torque, FloatArgument collisionEnableDelay,
                  BoolArgument resetVelocity, BoolArgument isWorldSpace);
    void AddExplosionForce(FloatArgument force, engine::Ref<engine::Object> origin, FloatArgument radius,
                           FloatArgument upwardsModifier, FloatArgument collisionEnableDelay,
                           BoolArgument resetVelocity);
    void SetKinematic(BoolArgument flag);
    void UseGravity(BoolArgument flag);

private:
    void Assemble(const engine::Value& source) override;
    void Created() override;
    void Setup();
    void FindColliders(engine::Object& object, int depth);
    /// False when it has no body.
    bool SetFree(bool resetVelocity);
    void AfterForce(float collisionEnableDelay);
    void SetPassThrough(bool flag);

    bool initialKinematicState = true;
    /// `AddForce` first completes the tweens of its object.
    bool cancelTweens = false;
    /// Otherwise it has no body until it is first used.
    bool setupOnAwake = true;
    /// It leaves its parent when physics takes over.
    bool clearParent = false;
    float maxAngularVelocity = 15;
    /// How many levels below it to look for tagged colliders; -1 for all that are shown.
    int colliderDepthSearch = -1;

    engine::Ref<engine::Body> objectRigidbody;
    std::vector<engine::Ref<engine::Collider>> colliders;
    bool setup = false;
};

/// Pushes every shown `PhysicsBehaviour` below it at once, and then raises `Physics`.
class PhysicsBehaviourGroup : public OrvexBehaviour {
public:
    static void Describe(engine::Class<PhysicsBehaviourGroup>& c);

    MissionObjectType objectType = MissionObjectType::None;

    /// In the group's space. Its members leave it for its parent.
    void AddForce(Vector3Argument force, Vector3Argument torque, FloatArgument collisionEnableDelay);
    /// Its members become its direct children.
    void AddExplosionForce(FloatArgument force, engine::Ref<engine::Object> origin, FloatArgument radius,
                           FloatArgument upwardsModifier, FloatArgument collisionEnableDelay);
    void SetKinematic(BoolArgument flag);

private:
    std::vector<PhysicsBehaviour*> Members() const;
};

}  // namespace orvex
