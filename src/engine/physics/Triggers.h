#pragma once

#include <span>
#include <vector>

#include "engine/physics/Contact.h"
#include "engine/physics/PhysicsSettings.h"

namespace engine {

/// Finds what overlaps the triggers. Pairs of which neither side has changed cost nothing.
class Triggers {
public:
    /// Every overlapping pair with a trigger in it, sorted. What a free body flew through in this step counts too.
    const std::vector<Contact>& Find(std::span<const Member> members, const PhysicsSettings& settings);

private:
    /// All that decides what a collider overlaps.
    struct State {
        std::uint64_t serial = 0;
        Solid solid;
        Vec3 flight{0};
        const Body* body = nullptr;
        int layer = 0;
        bool isTrigger = false;

        bool operator==(const State&) const = default;
    };

    struct Entry {
        State state;
        Collider* collider = nullptr;
        Bounds bounds;
        bool hasChanged = true;
    };

    void Refresh(std::span<const Member> members);
    bool HasChanged(const Collider& collider) const;
    static bool Meet(const Entry& a, const Entry& b, const PhysicsSettings& settings);

    /// In the order of their serials.
    std::vector<Entry> entries;
    std::vector<Contact> overlaps;
};

}  // namespace engine
