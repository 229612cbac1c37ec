/*
 * Winds a rope in or out, in one go or in the steps of a tween, and tears it at a given share of
 * its elements. The rope is looked up anew for each step or tear.
 */
#include "levels/targets/RopeBehaviour.h"

#include <memory>

#include "engine/physics/rope/Rope.h"
#include "engine/scene/Class.h"
#include "engine/tween/Tween.h"
#include "progression/missions/Missions.h"

namespace orvex {

using namespace engine;

ENGINE_CLASS(RopeBehaviour);
void RopeBehaviour::Describe(Class<RopeBehaviour>& c) {
    c.Base<OrvexBehaviour>()
        .Field("objectType", &RopeBehaviour::objectType)
        .Callable("ChangeLength", &RopeBehaviour::ChangeLength)
        .Callable("TearRope", &RopeBehaviour::TearRope);
}

void RopeBehaviour::ChangeLength(FloatArgument change, FloatArgument time, EnumArgument<TweenEase> easing) {
    if (time <= 0) return PayOut(change);
    // In steps, so that several changes add up.
    const auto step = [this, done = std::make_shared<float>(0)](float due) { PayOut(due - std::exchange(*done, due)); };
    // The tween yields the total due so far and the step pays out the difference: for a change of
    // 2, totals of 0.5, 1.5 and 2 pay out 0.5, 1 and 0.5 metres.
    Animate::Unbound(*this).Value(0.f, change.value, time, step).Ease(easing);
}

void RopeBehaviour::PayOut(float metres) {
    if (Rope* rope = GetObject().Get<Rope>()) rope->ChangeLength(metres);
}

void RopeBehaviour::TearRope(FloatArgument cutPercent) {
    // Elements count from 0, hence the minus 1: with 11 of them, 0.5 tears at 5 and 1 at 10.
    if (Rope* rope = GetObject().Get<Rope>()) rope->Tear(RoundToInt(cutPercent * (rope->ElementCount() - 1)));
    Missions::Report(MissionActionType::Cut, objectType, GetObject().name);
}

}  // namespace orvex
