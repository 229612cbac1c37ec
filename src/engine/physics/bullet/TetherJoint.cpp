#include "engine/physics/bullet/TetherJoint.h"

#include <algorithm>

#include "engine/physics/bullet/Convert.h"

namespace engine {
namespace {

/// A load that was held beyond its rope's length is hauled back at this pace at most, rather than catapulted.
constexpr float fastestHaul = 2;
/// The share of an overstretch that is taken back in a step.
constexpr float recovery = 0.3f;

void Store(btScalar* row, const btVector3& vector) {
    for (int i = 0; i < 3; ++i) row[i] = vector[i];
}

}  // namespace

TetherJoint::TetherJoint(btRigidBody& a, Vec3 onA, btRigidBody& b, Vec3 onB, float length)
    : btTypedConstraint(CONTACT_CONSTRAINT_TYPE, a, b),
      inA(a.getWorldTransform().invXform(ToBullet(onA))),
      inB(b.getWorldTransform().invXform(ToBullet(onB))),
      length(length) {}

void TetherJoint::getInfo1(btConstraintInfo1* info) {
    info->m_numConstraintRows = 1;
    info->nub = 0;
}

void TetherJoint::getInfo2(btConstraintInfo2* info) {
    const btTransform& a = m_rbA.getWorldTransform();
    const btTransform& b = m_rbB.getWorldTransform();
    btVector3 towardsB = b * inB - a * inA;
    const float excess = towardsB.length() - length;
    towardsB.safeNormalize();

    // One row: the speed at which the points close in, which it may raise but never lower.
    Store(info->m_J1linearAxis, towardsB);
    Store(info->m_J1angularAxis, (a.getBasis() * inA).cross(towardsB));
    Store(info->m_J2linearAxis, -towardsB);
    Store(info->m_J2angularAxis, (b.getBasis() * inB).cross(-towardsB));
    info->m_constraintError[0] = std::min(excess * info->fps * (excess > 0 ? recovery : 1), fastestHaul);
    info->m_lowerLimit[0] = 0;
    info->m_upperLimit[0] = SIMD_INFINITY;
}

}  // namespace engine
