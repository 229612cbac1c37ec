#pragma once

namespace orvex {

class Rotator;

/// Where a rotator that the player swings round the other way comes to rest: a degree short of the half turn.
inline constexpr float halfTurnRest = 179;

/// Brings the rotator's target to the rest of a half turn when it has come within `threshold` degrees of it, whatever
/// the number of whole turns before; true when it did.
bool SnapToHalfTurn(Rotator& rotator, float threshold);

}  // namespace orvex
