/*
 * Runs the free bodies through Bullet for one fixed step and brings the result back to the scene.
 * Step first mirrors the scene: static and kinematic colliders become obstacles, free bodies
 * become movers, and proxies from the last step are kept where they still fit. Launch then gives
 * the movers their speeds, from which CountSubsteps decides how finely the step is cut. Contacts
 * are gathered after each substep, and WriteBack hands poses and speeds to the bodies. Moving,
 * building or dropping a proxy also wakes the movers around it, as sleeping ones would not notice.
 */
#include "engine/physics/bullet/Dynamics.h"

#include <algorithm>
#include <deque>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/Body.h"
#include "engine/physics/bullet/Convert.h"
#include "engine/physics/bullet/Proxy.h"
#include "engine/physics/bullet/TetherJoint.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

constexpr float step = Clock::physicsStep;
/// Metres from the origin. A body that has fallen this far stays there.
constexpr float worldReach = 500;
constexpr int mostProxies = 8192;
constexpr int mostSubsteps = 128;
/// Farther than this in a substep, even a large body would be seen to sink into what it hits.
constexpr float longestStride = 0.04f;
/// The share of an overlap that is undone in a second.
constexpr float overlapRecovery = 10;
/// Things rest this deep in each other. Just touching, a body of several colliders would keep losing its footing.
constexpr float restingOverlap = 0.001f;
// Bullet takes a mass of zero for a static body, and Proxy makes a compound only for a mass above
// zero, so a free body must never get there.
constexpr float leastMass = 0.001f;
/// A kinematic body that moves faster than this was put somewhere else, and flings nothing.
constexpr float fastestPush = 20;

// The clamp keeps a strong drag from turning the velocity round: with a step of 0.02, a drag of 60
// would give a factor of -0.2, and stops the body instead.
Vec3 Slowed(Vec3 velocity, float drag) {
    return velocity * Clamp01(1 - drag * step);
}

Vec3 Limited(Vec3 vector, float limit) {
    return glm::length(vector) > limit ? Normalized(vector) * limit : vector;
}

// Works out a kinematic body's speed from two poses. The limit is on distance over time: within
// 0.05 seconds, a centre that moved more than 1 metre was put there, and gets no speed and no
// spin.
void SetSpeed(btRigidBody& rigid, const Solid& from, const Solid& to, float seconds) {
    btVector3 velocity(0, 0, 0);
    btVector3 spin(0, 0, 0);
    if (from != to && glm::distance(from.center, to.center) <= fastestPush * seconds) {
        btTransformUtil::calculateVelocity(ToBullet(from.center, from.rotation), ToBullet(to.center, to.rotation),
                                           seconds, velocity, spin);
    }
    rigid.setLinearVelocity(velocity);
    rigid.setAngularVelocity(spin);
}

/// Two things that only their poses move need never be compared.
struct OneMustBeFree : btOverlapFilterCallback {
    // This replaces Bullet's own test of groups and masks, so the layers have to be checked here
    // as well.
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        const auto isFree = [](const btBroadphaseProxy* proxy) {
            return !static_cast<btCollisionObject*>(proxy->m_clientObject)->isStaticOrKinematicObject();
        };
        return (a->m_collisionFilterGroup & b->m_collisionFilterMask) && (isFree(a) || isFree(b));
    }
};

/// Takes steps of any length, and leaves the speeds of kinematic bodies as they were set.
struct SteppedWorld : btDiscreteDynamicsWorld {
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

    void Step(float seconds) {
        // The solver starts from the last step's impulses, which would make stacks hop if the step got shorter.
        const float ratio = seconds / std::exchange(lastSeconds, seconds);
        // An impulse is force times time: when a step of 0.005 follows one of 0.02, a quarter of
        // each is kept. After a shorter step nothing is scaled up.
        for (int i = 0; ratio < 1 && i < getDispatcher()->getNumManifolds(); ++i) {
            btPersistentManifold& manifold = *getDispatcher()->getManifoldByIndexInternal(i);
            for (int k = 0; k < manifold.getNumContacts(); ++k) manifold.getContactPoint(k).m_appliedImpulse *= ratio;
        }
        // Overlaps are undone at one pace, however short the step.
        getSolverInfo().m_erp2 = overlapRecovery * seconds;
        // With zero as the most substeps, Bullet takes exactly one step of the given length rather
        // than dividing time into its own fixed steps.
        stepSimulation(seconds, 0);
    }
    // Bullet's own version derives the speeds from the change of pose again, which would overwrite
    // what SetSpeed gave.
    void saveKinematicState(btScalar) override {}

    float lastSeconds = step;
};

// Bullet sets these pools aside at the start. When one is full it allocates from the heap by
// default, so 256 is no limit on contacts.
btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return info;
}

}  // namespace

// The world points to all the other members, so it is declared last: built after them and
// destroyed before them.
struct Dynamics::Simulation {
    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    // Bullet's usual tree is balanced by memory address, so no two runs would be the same.
    bt32BitAxisSweep3 broadphase{ToBullet(Vec3(-worldReach)), ToBullet(Vec3(worldReach)), mostProxies, nullptr, true};
    btSequentialImpulseConstraintSolver solver;
    OneMustBeFree filter;
    SteppedWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

Dynamics::Dynamics(const PhysicsSettings& settings) : settings(settings), simulation(std::make_unique<Simulation>()) {
    simulation->world.getPairCache()->setOverlapFilterCallback(&simulation->filter);
    // Bullet now refreshes only the bounds of active bodies, so whoever moves a sleeping one must
    // update its bounds, as Proxy::MoveTo does.
    simulation->world.setForceUpdateAllAabbs(false);
    simulation->world.getSolverInfo().m_linearSlop = restingOverlap;
}

// Simulation and Proxy are complete types here, as their owning pointers need. Movers and
// obstacles are declared after the simulation, so their proxies leave the world before it is
// destroyed.
Dynamics::~Dynamics() = default;

std::vector<Contact> Dynamics::Step(std::span<Body* const> bodies, std::span<const Member> members,
                                    std::span<const Tether> tethers) {
    // Last step's proxies count as well, because new ones are added while those they replace are
    // still in the world.
    if (movers.size() + obstacles.size() + bodies.size() + members.size() >= mostProxies) {
        throw std::runtime_error("there are too many bodies and colliders for physics");
    }
    MirrorObstacles(members);
    MirrorBodies(bodies, members);
    // This must follow MirrorObstacles, which measures speeds over the time since the previous
    // value.
    lastMirrored = The<Clock>().Now();
    // All proxies are in place by now, and CountSubsteps later reads the velocities that are set
    // here.
    for (const Mover& mover : movers) Launch(mover);

    SteppedWorld& world = simulation->world;
    // An end without a mover, such as one on a kinematic body or on none, is tied to Bullet's
    // shared fixed body. Two such ends give the same body, and so no joint.
    const auto rigidOf = [&](const Body* body) -> btRigidBody& {
        const auto mover = std::ranges::find(movers, body, [](const Mover& each) { return each.body.Get(); });
        if (mover == movers.end()) return btTypedConstraint::getFixedBody();
        mover->proxy->Rigid().activate();
        return mover->proxy->Rigid();
    };
    // The world keeps pointers to the joints, and a deque does not move its elements when it grows
    // at the end.
    std::deque<TetherJoint> joints;
    for (const auto& [ends, length] : tethers) {
        btRigidBody& a = rigidOf(ends[0].body);
        btRigidBody& b = rigidOf(ends[1].body);
        if (&a != &b) world.addConstraint(&joints.emplace_back(a, ends[0].point, b, ends[1].point, length));
    }

    std::vector<Contact> contacts;
    const int substeps = CountSubsteps();
    for (int i = 0; i < substeps; ++i) {
        world.Step(step / substeps);
        CollectContacts(contacts);
    }
    // The joints die with this call, so the world has to let go of them first.
    for (TetherJoint& joint : joints) world.removeConstraint(&joint);
    for (const Mover& mover : movers) WriteBack(mover);

    // A pair that touches through four substeps is listed four times. Sorting brings the copies
    // together, which unique needs.
    std::sort(contacts.begin(), contacts.end());
    contacts.erase(std::unique(contacts.begin(), contacts.end()), contacts.end());
    return contacts;
}

// Walks the members and the old obstacles side by side, so both must be in ascending order of
// serial. Colliders of free bodies are left out, because MirrorBody builds them into their body's
// proxy.
void Dynamics::MirrorObstacles(std::span<const Member> members) {
    std::vector<Obstacle> kept;
    kept.reserve(members.size());
    auto old = obstacles.begin();
    for (const Member& member : members) {
        const Collider& collider = *member.collider;
        if (collider.isTrigger || (member.body && !member.body->isKinematic) || collider.WorldSolid().IsEmpty())
            continue;
        while (old != obstacles.end() && old->serial < collider.Serial()) ++old;
        const bool isKnown = old != obstacles.end() && old->serial == collider.Serial();
        MirrorObstacle(kept.emplace_back(isKnown ? std::move(*old) : Obstacle{collider.Serial()}), member);
    }
    // Obstacles that were kept have been moved from and hold no proxy. The rest are gone, and wake
    // their surroundings before their proxies are destroyed with this temporary.
    for (const Obstacle& gone : std::exchange(obstacles, std::move(kept))) {
        if (gone.proxy) WakeAround(*gone.proxy);
    }
}

void Dynamics::MirrorObstacle(Obstacle& obstacle, const Member& member) {
    const Solid& solid = member.collider->WorldSolid();
    // MirrorObstacles lets no collider of a free body through, so a body here is kinematic.
    const bool isKinematic = member.body != nullptr;
    const int layer = (isKinematic ? member.body->GetObject() : member.collider->GetObject()).layer;
    std::unique_ptr<Proxy>& proxy = obstacle.proxy;
    // A new obstacle has no earlier pose. Taking the present one makes SetSpeed find no movement.
    if (!proxy) obstacle.solid = solid;
    const Solid before = std::exchange(obstacle.solid, solid);

    if (!proxy || solid != before || proxy->GetBuild().layer != layer || proxy->GetBuild().isKinematic != isKinematic) {
        // The part carries only its size, as the pose goes to the proxy. A change of pose thus
        // leaves the build alike, and the proxy is moved rather than rebuilt.
        const Solid form{.reach = solid.reach, .radius = solid.radius};
        Put(proxy, {.parts = {{member.collider, obstacle.serial, form}}, .isKinematic = isKinematic, .layer = layer},
            solid.center, solid.rotation);
    }
    // Poses change with frames, not with steps, so a speed is steady only when it is measured by the frames' clock.
    const float seconds = The<Clock>().Now() - lastMirrored;
    // When a second step falls in the same frame, no time has passed, and the speed from the first
    // one stays.
    if (isKinematic && seconds > 0) SetSpeed(proxy->Rigid(), before, solid, seconds);
}

void Dynamics::Put(std::unique_ptr<Proxy>& proxy, ProxyBuild build, Vec3 position, Quat rotation) {
    const bool isLike = proxy && proxy->GetBuild().IsLike(build);
    // Leaving at once also wakes nothing, so that stacks on an unmoved proxy can go on sleeping.
    if (isLike && proxy->IsAt(position, rotation)) return;
    // Whatever rested on the old place is woken before the proxy leaves it, and whatever is near
    // the new place afterwards. A mover also wakes itself this way.
    if (proxy) WakeAround(*proxy);
    if (isLike) {
        proxy->MoveTo(position, rotation);
    } else {
        const LayerMask meets = settings.layers.meets[build.layer];
        proxy = std::make_unique<Proxy>(simulation->world, std::move(build), meets, position, rotation);
    }
    WakeAround(*proxy);
}

void Dynamics::MirrorBodies(std::span<Body* const> bodies, std::span<const Member> members) {
    std::vector<Mover> old = std::exchange(movers, {});
    for (Body* body : bodies) {
        // Written as a negation so that a position that is not a number is left out as well.
        if (!(glm::length(body->GetObject().Position()) < worldReach)) continue;
        const auto known = std::ranges::find(old, body, [](const Mover& mover) { return mover.body.Get(); });
        movers.push_back(known == old.end() ? Mover{body} : std::move(*known));
    }
    // This waits until all movers are in the list, because WakeAround searches it and would miss
    // those not yet added.
    for (Mover& mover : movers) MirrorBody(mover, members);
    for (const Mover& gone : old) {
        if (gone.proxy) WakeAround(*gone.proxy);
    }
}

void Dynamics::MirrorBody(Mover& mover, std::span<const Member> members) {
    const Object& object = mover.body->GetObject();
    const Quat rotation = object.Rotation();
    const Quat back = glm::conjugate(rotation);

    // Triggers carry weight too, so that a body keeps its balance while it is let through things.
    ProxyBuild build{.mass = std::max(mover.body->mass, leastMass), .layer = object.layer};
    Bounds bounds;
    for (const Member& member : members) {
        if (mover.body != member.body) continue;
        Solid solid = member.collider->WorldSolid();
        if (solid.IsEmpty()) continue;
        // Turns the solid from world space into the object's own axes, where it stays the same
        // however the body moves.
        solid.center = back * (solid.center - object.Position());
        solid.rotation = back * solid.rotation;
        bounds.Add(solid.WorldBounds());
        if (!member.collider->isTrigger) build.parts.push_back({member.collider, member.collider->Serial(), solid});
    }
    // The middle of the common bounds serves as the centre of mass. If they reach from 0 to 2
    // metres above the object, the offset is 1 up, and a part centred at 1 moves to 0.
    for (ProxyBuild::Part& part : build.parts) part.solid.center -= bounds.Center();
    // A body without any solid still needs an inertia, and turns like a cube of one metre.
    build.size = bounds.IsEmpty() ? Vec3(1) : bounds.Size();
    mover.offset = bounds.Center();
    mover.start = object.Position() + rotation * mover.offset;
    Put(mover.proxy, std::move(build), mover.start, rotation);
}

void Dynamics::Launch(const Mover& mover) const {
    Body& body = *mover.body;
    btRigidBody& rigid = mover.proxy->Rigid();
    const Vec3 gravity = body.useGravity ? settings.gravity : Vec3(0);
    // Forces are cleared as they are used, so each counts for one step. A force of 10 on a mass of
    // 2 adds 0.1 to the speed in a step of 0.02.
    const Vec3 velocity = body.velocity + std::exchange(body.force, Vec3(0)) * rigid.getInvMass() * step;
    const Vec3 spin =
        body.angularVelocity +
        FromBullet(rigid.getInvInertiaTensorWorld() * ToBullet(std::exchange(body.torque, Vec3(0)))) * step;
    // WriteBack copied these speeds out unchanged, so an exact comparison tells whether anything
    // has altered them since. Setting a velocity alone would not wake a sleeping body.
    if (velocity != FromBullet(rigid.getLinearVelocity()) || spin != FromBullet(rigid.getAngularVelocity()) ||
        gravity != FromBullet(rigid.getGravity())) {
        rigid.activate();
    }
    rigid.setGravity(ToBullet(gravity));
    rigid.setRestitution(body.bounce);
    // Drag is applied here, once for the whole step, so the number of substeps does not change its
    // effect.
    rigid.setLinearVelocity(ToBullet(Slowed(velocity, body.drag)));
    rigid.setAngularVelocity(ToBullet(Limited(Slowed(spin, body.angularDrag), body.maxAngularVelocity)));
}

// The body that needs the most substeps decides. A move of 0.1 metres with a stride of 0.04 needs
// 2.5, so 3 are taken, but only if something lies along its path. Thin parts shorten the stride to
// half their thickness.
int Dynamics::CountSubsteps() const {
    float needed = 1;
    for (const Mover& mover : movers) {
        const Proxy& proxy = *mover.proxy;
        const Vec3 move = FromBullet(proxy.Rigid().getLinearVelocity()) * step;
        float stride = longestStride;
        for (const ProxyBuild::Part& part : proxy.GetBuild().parts)
            stride = std::min(stride, part.solid.HalfThickness());
        if (glm::length(move) <= stride * needed) continue;

        const Bounds path = proxy.WorldBounds().Swept(move);
        const auto isInTheWay = [&](const auto& other) {
            return other.proxy.get() != &proxy && other.proxy->WorldBounds().Overlaps(path);
        };
        if (std::ranges::any_of(obstacles, isInTheWay) || std::ranges::any_of(movers, isInTheWay)) {
            needed = glm::length(move) / stride;
        }
    }
    // The limit is applied before the conversion, as a huge float would not fit into an int.
    return static_cast<int>(std::ceil(std::min<float>(needed, mostSubsteps)));
}

void Dynamics::CollectContacts(std::vector<Contact>& contacts) const {
    btCollisionDispatcher& dispatcher = simulation->dispatcher;
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        // Bullet also keeps manifolds for pairs whose bounds overlap without touching, and these
        // have no points.
        if (manifold.getNumContacts() == 0) continue;
        const btManifoldPoint& point = manifold.getContactPoint(0);
        contacts.emplace_back(Proxy::Of(*manifold.getBody0()).ColliderAt(point.m_index0),
                              Proxy::Of(*manifold.getBody1()).ColliderAt(point.m_index1));
    }
}

void Dynamics::WriteBack(const Mover& mover) const {
    Body& body = *mover.body;
    const btRigidBody& rigid = mover.proxy->Rigid();
    body.velocity = FromBullet(rigid.getLinearVelocity());
    body.angularVelocity = FromBullet(rigid.getAngularVelocity());

    // The rigid body's origin is the centre of mass, so the offset is turned along and taken off
    // again to get the object's position, the reverse of MirrorBody.
    const Vec3 center = FromBullet(rigid.getWorldTransform().getOrigin());
    const Quat rotation = FromBullet(rigid.getWorldTransform().getRotation());
    const Object& object = body.GetObject();
    // One that sleeps is placed again only if a body above it has carried it off.
    if (!rigid.isActive() &&
        mover.proxy->IsAt(object.Position() + object.Rotation() * mover.offset, object.Rotation())) {
        return;
    }
    body.lastMove = center - mover.start;
    body.Arrive(center - rotation * mover.offset, rotation);
}

// Bounds are compared, not shapes, so a near neighbour may be woken for nothing. During
// MirrorBodies, movers that are new may not have a proxy yet.
void Dynamics::WakeAround(const Proxy& proxy) const {
    const Bounds bounds = proxy.WorldBounds();
    for (const Mover& mover : movers) {
        if (mover.proxy && mover.proxy->WorldBounds().Overlaps(bounds)) mover.proxy->Rigid().activate();
    }
}

}  // namespace engine
