#pragma once

#include <BulletDynamics/ConstraintSolver/btTypedConstraint.h>

#include "engine/math/Math.h"

namespace engine {

/// Lets two points, each on a rigid body, come as close as they like but no farther apart than a length.
class TetherJoint : public btTypedConstraint {
public:
    /// The points are in the world, as the bodies are placed now.
    TetherJoint(btRigidBody& a, Vec3 onA, btRigidBody& b, Vec3 onB, float length);

    void getInfo1(btConstraintInfo1* info) override;
    void getInfo2(btConstraintInfo2* info) override;
    void setParam(int, btScalar, int) override {}
    btScalar getParam(int, int) const override { return 0; }

private:
    btVector3 inA;
    btVector3 inB;
    float length;
};

}  // namespace engine
