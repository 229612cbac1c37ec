/*
 * Moves the clocks on by a frame, then grants physics steps one at a time until they catch up with
 * game time.
 */
#include "engine/scene/Clock.h"

#include <algorithm>

namespace engine {

void Clock::Advance(float realSeconds) {
    ++frame;
    realDelta = realSeconds;
    realNow += realDelta;
    delta = std::min(realSeconds, longestFrame) * std::max(timeScale, 0.f);
    now += delta;
}

// With 0.05 game seconds gone, it grants the steps at 0.02 and 0.04, then returns false, which
// also makes `Delta` the frame's again.
bool Clock::TakePhysicsStep() {
    inPhysicsStep = HasReached(physicsNow + physicsStep);
    if (inPhysicsStep) physicsNow += physicsStep;
    return inPhysicsStep;
}

}  // namespace engine
