/*
 * Runs the physics step and fits its results to the frames. A step pairs the running colliders
 * with their bodies, moves the free bodies, then looks for trigger overlaps at the new places.
 * Contacts are kept from one step to the next, and listeners hear only of the differences. They
 * are called last, when both new lists are complete, since they may change or destroy anything.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/physics/Body.h"
#include "engine/physics/ContactListener.h"
#include "engine/physics/bullet/Dynamics.h"
#include "engine/physics/rope/Rope.h"
#include "engine/scene/Class.h"
#include "engine/scene/Clock.h"

namespace engine {
namespace {

int Depth(const Object& object) {
    return object.Parent() ? 1 + Depth(*object.Parent()) : 0;
}

}  // namespace

ContactListener::ContactListener() {
    // Asking for the system starts it, so triggers are reported even in a world without bodies or
    // ropes.
    The<Physics>();
}

Physics::Physics() : settings(The<Assets>().Load<PhysicsSettings>("Settings/Physics")) {}

// Defined here because `Dynamics` is incomplete in the header, and its `unique_ptr` needs the full
// type to delete it.
Physics::~Physics() = default;

void Physics::Add(Body& body) {
    bodies.push_back(&body);
    bodyOn[&body.GetObject()] = &body;
}

void Physics::Remove(Body& body) {
    std::erase(bodies, &body);
    // Searched by body rather than by object, so an entry that another body on the same object has
    // taken over is left alone.
    std::erase_if(bodyOn, [&](const auto& entry) { return entry.second == &body; });
}

Body* Physics::BodyAbove(const Object& object) const {
    if (bodyOn.empty()) return nullptr;
    // Only running bodies are in the map, so the climb passes over one that is switched off and
    // may end at a body higher up.
    if (const auto found = bodyOn.find(&object); found != bodyOn.end()) return found->second;
    return object.Parent() ? BodyAbove(*object.Parent()) : nullptr;
}

void Physics::BeginFrame() {
    for (Body* body : bodies) body->ReturnToLastStep();
}

void Physics::PhysicsStep() {
    std::vector<Member> members;
    members.reserve(Collider::All().size());
    for (Collider* collider : Collider::All()) members.push_back({collider, BodyAbove(collider->GetObject())});

    const std::vector<Contact> touched = std::exchange(touching, MoveBodies(members));
    // Has to follow `MoveBodies`, which clears the moves of the step before.
    for (Member& member : members) member.flight = member.body ? member.body->lastMove : Vec3(0);
    const std::vector<Contact> overlapped = std::exchange(overlapping, triggers.Find(members, *settings));

    // If A and B overlapped before and B and C do now, A is reported as left and C as entered,
    // while B goes unmentioned.
    Announce(overlapped, overlapping, &ContactListener::TriggerLeft);
    Announce(overlapping, overlapped, &ContactListener::TriggerEntered);
    Announce(touching, touched, &ContactListener::Collided);
}

void Physics::Update() {
    const float share = The<Clock>().PhysicsLag();
    for (Body* body : bodies) body->ShowBetweenSteps(share);
}

void Physics::LateUpdate() {
    for (Rope* rope : ropes) Guarded(rope, [&] { rope->Advance(The<Clock>().Delta()); });
}

std::vector<Contact> Physics::MoveBodies(std::span<const Member> members) {
    std::vector<Body*> free;
    for (Body* body : bodies) {
        body->isUnderWay = false;
        body->lastMove = Vec3(0);
        if (body->isKinematic) {
            // Dropped at every step, so that forces gathered while kinematic don't all act at once
            // when the body is set free.
            body->force = body->torque = body->velocity = body->angularVelocity = Vec3(0);
        } else {
            free.push_back(body);
        }
    }
    if (free.empty()) {
        // This also forgets what touched, so colliders still in contact count as newly touching
        // once a body is free again.
        dynamics.reset();
        return {};
    }

    // Parents first, since placing one moves the bodies below it.
    std::ranges::stable_sort(free, {}, [](const Body* body) { return Depth(body->GetObject()); });
    std::vector<Tether> tethers;
    for (const Rope* rope : ropes) {
        if (const std::optional<Tether> tether = rope->AsTether()) tethers.push_back(*tether);
    }
    if (!dynamics) dynamics = std::make_unique<Dynamics>(*settings);
    return dynamics->Step(free, members, tethers);
}

void Physics::Announce(const std::vector<Contact>& contacts, const std::vector<Contact>& exceptions,
                       Notice notice) const {
    for (const Contact& contact : contacts) {
        // Tested afresh for each contact, because a listener told earlier in the loop may have
        // switched off one of its colliders. The binary search relies on the exceptions being
        // sorted.
        if (std::binary_search(exceptions.begin(), exceptions.end(), contact) || !contact.IsCurrent()) continue;
        Tell(contact.First(), contact.Second(), notice);
        Tell(contact.Second(), contact.First(), notice);
    }
}

void Physics::Tell(Collider& own, Collider& other, Notice notice) const {
    std::vector<Object*> objects{&own.GetObject()};
    const Body* body = BodyAbove(own.GetObject());
    // Added only when it is a different object, or its listeners would hear of the contact twice.
    // Objects between the collider and its body are not told.
    if (body && &body->GetObject() != objects.front()) objects.push_back(&body->GetObject());
    for (ContactListener* listener : Object::ComponentsOf<ContactListener>(objects)) {
        Guarded(objects.front(), [&] { (listener->*notice)(other); });
    }
}

}  // namespace engine
