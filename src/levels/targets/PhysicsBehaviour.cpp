/*
 * Prepares an object for physics and releases it when a push arrives. Setup does its work once, at
 * creation or on first use, and finds or adds the colliders and the body that the other methods
 * share. A push goes through SetFree, applies its force, and ends in AfterForce, which handles the
 * pass-through time, the destruction and the Physics action. The group passes one call on to the
 * members in its tree, and for a push adds an action and a mission report of its own.
 */
#include "levels/targets/PhysicsBehaviour.h"

#include "core/OrvexUtils.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Class.h"
#include "engine/tween/Tween.h"
#include "progression/missions/Missions.h"

namespace orvex {

using namespace engine;

ENGINE_CLASS(PhysicsBehaviour);
void PhysicsBehaviour::Describe(Class<PhysicsBehaviour>& c) {
    c.Base<OrvexBehaviour>()
        .Field("destroyDelay", &PhysicsBehaviour::destroyDelay)
        .Field("initialKinematicState", &PhysicsBehaviour::initialKinematicState)
        .Field("cancelTweens", &PhysicsBehaviour::cancelTweens)
        .Field("setupOnAwake", &PhysicsBehaviour::setupOnAwake)
        .Field("clearParent", &PhysicsBehaviour::clearParent)
        .Field("maxAngularVelocity", &PhysicsBehaviour::maxAngularVelocity)
        .Field("colliderDepthSearch", &PhysicsBehaviour::colliderDepthSearch)
        .Callable("AddForce", &PhysicsBehaviour::AddForce)
        .Callable("AddExplosionForce", &PhysicsBehaviour::AddExplosionForce)
        .Callable("SetKinematic", &PhysicsBehaviour::SetKinematic)
        .Callable("UseGravity", &PhysicsBehaviour::UseGravity);
}

void PhysicsBehaviour::Assemble(const Value&) {
    // A tag that is already set wins. Without this default, FindColliders would pass over the
    // colliders of an untagged object.
    if (GetObject().tag.empty()) GetObject().tag = colliderTag;
}

void PhysicsBehaviour::Created() {
    if (setupOnAwake) Setup();
}

void PhysicsBehaviour::Setup() {
    // The flag is set on the first call, so later calls return here and the colliders are not
    // gathered twice.
    if (std::exchange(setup, true)) return;
    Object& object = GetObject();
    FindColliders(object, colliderDepthSearch);
    // This means that no tagged collider was found; untagged ones do not count. The new box takes
    // its centre and size from the bounds of the model.
    if (colliders.empty()) {
        const Bounds model = OrvexUtils::GetObjectModelBounds(object);
        BoxCollider& box = object.Add<BoxCollider>();
        box.SetCenter(model.Center());
        box.SetSize(model.Size());
        colliders.push_back(&box);
    }
    objectRigidbody = &object.GetOrAdd<Body>();
    objectRigidbody->maxAngularVelocity = maxAngularVelocity;
    objectRigidbody->isKinematic = initialKinematicState;
}

void PhysicsBehaviour::FindColliders(Object& object, int depth) {
    if (object.tag == colliderTag) {
        for (Collider* collider : object.GetAll<Collider>()) colliders.push_back(collider);
    }
    for (Object* child : object.Children()) {
        // The sign of the depth picks the rule. At 1 the children are searched, hidden ones too,
        // and get 0, which ends the search there. At -1 the depth just falls to -2, -3 and so on,
        // so the search runs down to the leaves but skips inactive children.
        if (depth > 0 || (depth < 0 && child->IsActive())) FindColliders(*child, depth - 1);
    }
}

Ref<Body> PhysicsBehaviour::ObjectRigibody() {
    Setup();
    return objectRigidbody;
}

void PhysicsBehaviour::AddForce(Vector3Argument force, Vector3Argument torque, FloatArgument collisionEnableDelay,
                                BoolArgument resetVelocity, BoolArgument isWorldSpace) {
    if (!SetFree(resetVelocity)) return;
    // A local push is turned by the object's rotation first, so (0, 0, 1) pushes along the
    // object's own z axis. With isWorldSpace the vectors go to the body unturned.
    const Quat toWorld = isWorldSpace ? noRotation : GetObject().Rotation();
    objectRigidbody->AddForce(toWorld * force.value);
    objectRigidbody->AddTorque(toWorld * torque.value);
    if (cancelTweens) CancelTweens(GetObject(), Ending::Complete);
    AfterForce(collisionEnableDelay);
}

void PhysicsBehaviour::AddExplosionForce(FloatArgument force, Ref<Object> origin, FloatArgument radius,
                                         FloatArgument upwardsModifier, FloatArgument collisionEnableDelay,
                                         BoolArgument resetVelocity) {
    const Vec3 center = origin->Position();
    if (!SetFree(resetVelocity)) return;
    objectRigidbody->AddExplosionForce(force, center, radius, upwardsModifier);
    AfterForce(collisionEnableDelay);
}

void PhysicsBehaviour::SetKinematic(BoolArgument flag) {
    // SetFree turns isKinematic off, so the flag has to be written after it. It also detaches the
    // object when clearParent is set, whichever flag is given.
    if (SetFree(false)) objectRigidbody->isKinematic = flag;
}

void PhysicsBehaviour::UseGravity(BoolArgument flag) {
    // This goes round SetFree, so a kinematic body stays kinematic and the object keeps its
    // parent.
    if (ObjectRigibody()) objectRigidbody->useGravity = flag;
}

bool PhysicsBehaviour::SetFree(bool resetVelocity) {
    if (!ObjectRigibody()) return false;
    if (clearParent) GetObject().SetParent(nullptr);
    // This has to come before the force, because a kinematic body does not react to forces.
    objectRigidbody->isKinematic = false;
    if (resetVelocity) objectRigidbody->velocity = objectRigidbody->angularVelocity = Vec3(0);
    return true;
}

void PhysicsBehaviour::AfterForce(float collisionEnableDelay) {
    if (collisionEnableDelay > 0) {
        SetPassThrough(true);
        CallLater("EnableCollisions", collisionEnableDelay, [this] { SetPassThrough(false); });
    }
    if (destroyDelay > 0) GetObject().Destroy(destroyDelay);
    // Raised with the push itself, without waiting for the collisions to come back or the object
    // to be destroyed.
    DispatchAction(ActionEventType::Physics);
}

void PhysicsBehaviour::SetPassThrough(bool flag) {
    for (const Ref<Collider>& collider : colliders) {
        // A collider may be gone by the time the delayed call gets here.
        if (collider) collider->isTrigger = flag;
    }
}

ENGINE_CLASS(PhysicsBehaviourGroup);
void PhysicsBehaviourGroup::Describe(Class<PhysicsBehaviourGroup>& c) {
    c.Base<OrvexBehaviour>()
        .Field("objectType", &PhysicsBehaviourGroup::objectType)
        .Callable("AddForce", &PhysicsBehaviourGroup::AddForce)
        .Callable("AddExplosionForce", &PhysicsBehaviourGroup::AddExplosionForce)
        .Callable("SetKinematic", &PhysicsBehaviourGroup::SetKinematic);
}

std::vector<PhysicsBehaviour*> PhysicsBehaviourGroup::Members() const {
    // The result is a separate list, so the callers can re-parent members while they loop over it.
    return GetObject().GetAllInTree<PhysicsBehaviour>();
}

void PhysicsBehaviourGroup::AddForce(Vector3Argument force, Vector3Argument torque,
                                     FloatArgument collisionEnableDelay) {
    const Object& group = GetObject();
    for (PhysicsBehaviour* member : Members()) {
        Object& object = member->GetObject();
        // The force is given in the group's space, but the member takes it as local and turns it
        // by its own rotation. For an unscaled member turned 90 degrees about z in an unturned
        // group, (1, 0, 0) becomes (0, -1, 0) here and (1, 0, 0) again in the world.
        const Mat4 toMember = glm::inverse(object.Matrix()) * group.Matrix();
        object.SetParent(group.Parent());
        member->AddForce(TransformVector(toMember, force), TransformVector(toMember, torque), collisionEnableDelay,
                         false, false);
    }
    // This comes on top of the Physics action of each member that was pushed. The mission report
    // is made once for the group, however many members it has.
    DispatchAction(ActionEventType::Physics);
    Missions::Report(MissionActionType::Destroy, objectType, GetObject().name);
}

void PhysicsBehaviourGroup::AddExplosionForce(FloatArgument force, Ref<Object> origin, FloatArgument radius,
                                              FloatArgument upwardsModifier, FloatArgument collisionEnableDelay) {
    for (PhysicsBehaviour* member : Members()) {
        // The group's own object can be among the members, and it cannot become its own parent.
        if (&member->GetObject() != &GetObject()) member->GetObject().SetParent(&GetObject());
        member->AddExplosionForce(force, origin, radius, upwardsModifier, collisionEnableDelay, false);
    }
    DispatchAction(ActionEventType::Physics);
    Missions::Report(MissionActionType::Destroy, objectType, GetObject().name);
}

void PhysicsBehaviourGroup::SetKinematic(BoolArgument flag) {
    for (PhysicsBehaviour* member : Members()) member->SetKinematic(flag);
}

}  // namespace orvex
