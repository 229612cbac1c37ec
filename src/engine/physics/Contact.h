#pragma once

#include <compare>
#include <cstdint>

#include "engine/physics/Collider.h"

/// What the parts of a physics step hand to each other.
namespace engine {

class Body;

/// A running collider, and the body that it is part of, if any.
struct Member {
    Collider* collider = nullptr;
    Body* body = nullptr;
    /// How far its body has flown in this step.
    Vec3 flight{0};
};

/// Two colliders that touch or overlap. Contacts sort the same way in every run.
class Contact {
public:
    Contact(Collider& a, Collider& b) : colliders{&a, &b}, serials(std::minmax({a.Serial(), b.Serial()})) {
        if (a.Serial() > b.Serial()) std::swap(colliders[0], colliders[1]);
    }

    Collider& First() const { return *colliders[0]; }
    Collider& Second() const { return *colliders[1]; }
    /// Both have been running ever since it was made.
    bool IsCurrent() const { return IsCurrent(0, serials.first) && IsCurrent(1, serials.second); }

    bool operator==(const Contact& other) const { return serials == other.serials; }
    auto operator<=>(const Contact& other) const { return serials <=> other.serials; }

private:
    bool IsCurrent(int side, std::uint64_t serial) const {
        return colliders[side] && colliders[side]->IsRunning() && colliders[side]->Serial() == serial;
    }

    Ref<Collider> colliders[2];
    std::pair<std::uint64_t, std::uint64_t> serials;
};

/// Keeps two points of the world within a length of each other. Each moves with its body, or is fixed.
struct Tether {
    struct End {
        Body* body = nullptr;
        Vec3 point{0};
    };

    End ends[2];
    float length = 0;
};

}  // namespace engine
