#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Collider;

/// Lets physics move its object. It is made of the colliders on its object and below, down to the next body, and
/// collides by its own object's layer. Setting the object's pose puts it there.
class Body : public Component {
public:
    static void Describe(Class<Body>& c);

    /// The running body that a collider is part of, or null.
    static Body* Of(const Collider& collider);

    /// Moved only by its object's pose: it pushes and carries free bodies, and ignores forces.
    bool isKinematic = false;
    bool useGravity = true;
    /// Kilograms.
    float mass = 1;
    /// The share of its speed that it loses in a second.
    float drag = 0;
    float angularDrag = 0.05f;
    /// The share of its speed that it rebounds with.
    float bounce = 0.2f;
    /// Radians a second, as `angularVelocity` is.
    float maxAngularVelocity = 7;

    Vec3 velocity{0};
    Vec3 angularVelocity{0};

    /// Newtons and newton-metres, which act for the next physics step only: 50 N give a kilogram 1 m/s.
    void AddForce(Vec3 amount) { force += amount; }
    void AddTorque(Vec3 amount) { torque += amount; }
    /// The same, along its object's axes.
    void AddLocalForce(Vec3 amount);
    void AddLocalTorque(Vec3 amount);
    /// A force away from `origin` that fades to nothing at `radius`, or not at all when that is 0. It seems to come
    /// from `lift` metres lower, which throws things upwards.
    void AddExplosionForce(float strength, Vec3 origin, float radius, float lift);

protected:
    void Enabled() override;
    void Disabled() override;

private:
    friend class Dynamics;
    friend class Physics;

    /// Where a step has taken it, in the world.
    void Arrive(Vec3 position, Quat rotation);
    /// Steps don't keep time with frames, so it is drawn on its way through the last one, and put back afterwards.
    void ShowBetweenSteps(float share);
    void ReturnToLastStep();
    bool IsAt(const Pose& local) const;
    void Place(const Pose& local);

    Vec3 force{0};
    Vec3 torque{0};
    /// How far the last step moved it, in the world.
    Vec3 lastMove{0};
    /// Its object's local poses.
    Pose beforeStep;
    Pose afterStep;
    Pose shown;
    bool isUnderWay = false;
};

}  // namespace engine
