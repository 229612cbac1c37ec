#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/physics/Triggers.h"
#include "engine/scene/World.h"

namespace engine {

class ContactListener;
class Dynamics;
class Rope;

/// Moves bodies and ropes, and tells listeners of contacts. The first of those starts it; game code has no need of it.
class Physics : public System {
public:
    Physics();
    ~Physics() override;

    void Add(Body& body);
    void Remove(Body& body);
    void Add(Rope& rope) { ropes.push_back(&rope); }
    void Remove(Rope& rope) { std::erase(ropes, &rope); }

    const PhysicsSettings& Settings() const { return *settings; }
    /// The running body on an object or its nearest ancestor, or null.
    Body* BodyAbove(const Object& object) const;

    void BeginFrame() override;
    void PhysicsStep() override;
    void Update() override;
    void LateUpdate() override;

private:
    using Notice = void (ContactListener::*)(Collider&);

    /// Returns what touches afterwards.
    std::vector<Contact> MoveBodies(std::span<const Member> members);
    /// Gives notice of the contacts that are not among the exceptions. Both are sorted.
    void Announce(const std::vector<Contact>& contacts, const std::vector<Contact>& exceptions, Notice notice) const;
    void Tell(Collider& own, Collider& other, Notice notice) const;

    Asset<PhysicsSettings> settings;
    std::vector<Body*> bodies;
    std::unordered_map<const Object*, Body*> bodyOn;
    std::vector<Rope*> ropes;

    /// Exists only while a body is free.
    std::unique_ptr<Dynamics> dynamics;
    Triggers triggers;
    std::vector<Contact> touching;
    std::vector<Contact> overlapping;
};

}  // namespace engine
