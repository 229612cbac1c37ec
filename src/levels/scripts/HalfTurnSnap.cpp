/*
 * Moves a rotator's target angle onto the half-turn rest by the shorter way, without unwinding its
 * whole turns.
 */
#include "levels/scripts/HalfTurnSnap.h"

#include <cmath>

#include "engine/math/Math.h"
#include "levels/drag/Rotator.h"

namespace orvex {

bool SnapToHalfTurn(Rotator& rotator, float threshold) {
    constexpr float fullTurn = 360;
    const float withinTurn = std::fmod(rotator.targetAngle, fullTurn);
    // A target of 530 lies 170 into its turn, so 9 is added and it becomes 539.
    const float toRest = engine::DeltaAngle(withinTurn, halfTurnRest);
    if (std::abs(toRest) >= threshold) return false;
    rotator.targetAngle += toRest;
    return true;
}

}  // namespace orvex
