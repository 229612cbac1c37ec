#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/physics/Contact.h"
#include "engine/physics/PhysicsSettings.h"

namespace engine {

class Proxy;
struct ProxyBuild;

/// Moves the free bodies with Bullet. The scene stays the truth: each step first brings Bullet's copy in line with it,
/// so game code can change anything at any time.
class Dynamics {
public:
    explicit Dynamics(const PhysicsSettings& settings);
    ~Dynamics();

    /// Takes the free bodies, parents first, and returns the colliders that touched during the step, sorted.
    std::vector<Contact> Step(std::span<Body* const> bodies, std::span<const Member> members,
                              std::span<const Tether> tethers);

private:
    struct Simulation;

    struct Mover {
        Ref<Body> body;
        std::unique_ptr<Proxy> proxy;
        /// The centre of mass: in the world before the step, and from the object's position along its axes.
        Vec3 start{0};
        Vec3 offset{0};
    };

    struct Obstacle {
        std::uint64_t serial = 0;
        std::unique_ptr<Proxy> proxy;
        Solid solid;
    };

    void MirrorObstacles(std::span<const Member> members);
    void MirrorObstacle(Obstacle& obstacle, const Member& member);
    void MirrorBodies(std::span<Body* const> bodies, std::span<const Member> members);
    void MirrorBody(Mover& mover, std::span<const Member> members);
    /// Moves a proxy, or makes it anew if it has to be built differently.
    void Put(std::unique_ptr<Proxy>& proxy, ProxyBuild build, Vec3 position, Quat rotation);
    /// Hands over a body's velocities, with what its forces and drag do to them in this step.
    void Launch(const Mover& mover) const;
    /// Enough that nothing can jump over what lies in its way.
    int CountSubsteps() const;
    void CollectContacts(std::vector<Contact>& contacts) const;
    void WriteBack(const Mover& mover) const;
    /// Wakes what may have rested on a proxy, or is in its way.
    void WakeAround(const Proxy& proxy) const;

    const PhysicsSettings& settings;
    std::unique_ptr<Simulation> simulation;
    std::vector<Mover> movers;
    /// In the order of their serials.
    std::vector<Obstacle> obstacles;
    double lastMirrored = 0;
};

}  // namespace engine
