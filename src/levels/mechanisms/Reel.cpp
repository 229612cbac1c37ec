/*
 * Turns each frame's change of the lever's angle into a change of the rope's length, at a rate
 * fixed once in `Init`.
 */
#include "levels/mechanisms/Reel.h"

#include "engine/physics/rope/Rope.h"
#include "engine/scene/Class.h"
#include "levels/drag/Rotator.h"

namespace orvex {

using namespace engine;

ENGINE_CLASS(Reel);
void Reel::Describe(Class<Reel>& c) {
    c.Base<LogicObject>()
        .Field("lever", &Reel::lever)
        .Field("chain", &Reel::chain)
        .Field("targetLength", &Reel::targetLength);
}

void Reel::Assemble(const Value& source) {
    if (chain && (!lever || lever->minAngle == lever->maxAngle)) source.Fail("a Reel needs a lever with two limits");
}

void Reel::Init() {
    LogicObject::Init();
    if (!chain || !lever) return;
    const float chainRestLength = chain->Length();
    lengthPerAngle = std::abs((targetLength - chainRestLength) / (lever->maxAngle - lever->minAngle));
    inited = true;
}

void Reel::LateUpdate() {
    // While the lever is hidden its old angle is kept, so a change made meanwhile is applied at
    // once when it shows again.
    if (!inited || !chain || !lever || !lever->GetObject().IsShown()) return;
    const float angle = lever->currentAngle;
    // At 0.01 per degree, a lever going from 10 to 30 gives (10 - 30) * 0.01, which shortens the
    // rope by 0.2.
    chain->ChangeLength((std::exchange(oldLeverAngle, angle) - angle) * lengthPerAngle);
}

}  // namespace orvex
