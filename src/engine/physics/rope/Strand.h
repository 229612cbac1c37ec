#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/physics/Solid.h"

namespace engine {

/// One unbroken piece of rope: a row of points joined by links. It follows its ends and pulls on nothing.
class Strand {
public:
    /// Where its start and its end are held, if they are.
    struct Holds {
        std::optional<Vec3> start;
        std::optional<Vec3> end;
    };

    struct Surroundings {
        Vec3 gravity{0};
        std::span<const Solid> obstacles;
        float radius = 0;
        float stiffness = 0;
    };

    /// Straight, in equal links.
    Strand(Vec3 start, Vec3 end, int linkCount);

    /// In the world. There is one more than there are links.
    const std::vector<Vec3>& Points() const { return points; }
    /// Their lengths at rest.
    const std::vector<float>& Links() const { return links; }
    float Length() const;
    Bounds WorldBounds() const;

    /// Returns the greatest speed of any point.
    float Advance(float seconds, const Holds& holds, const Surroundings& around);
    /// Stretches or shrinks every link alike.
    void SetLength(float length);
    /// Pays rope out at a link, or takes it in, adding and removing links to keep them near `spacing`.
    void Feed(int link, float change, float spacing);
    /// Gives up that link and all after it. It must not be the first.
    Strand SplitAt(int link);

private:
    void Substep(float seconds, const Holds& holds, const Surroundings& around);
    void Straighten(float share);
    void KeepLinks(float stretch, const Holds& holds);
    void KeepWithinReach(float stretch, const Holds& holds);
    void Collide(const Surroundings& around);
    void Pin(const Holds& holds);

    std::vector<Vec3> points;
    std::vector<Vec3> velocities;
    std::vector<float> links;
    /// The points as this substep found them.
    std::vector<Vec3> previous;
};

}  // namespace engine
