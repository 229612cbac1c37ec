/*
 * Gives the engine the behaviour's two fields, of which the integer's name is required, and on
 * entering a state draws a new random value for that integer from a range set by animationsCount,
 * whichever layer was entered.
 */
#include "core/AnimatorStateRandomizer.h"

#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/scene/Class.h"
#include "engine/scene/World.h"

namespace orvex {

using namespace engine;

ENGINE_CLASS(AnimatorStateRandomizer);
void AnimatorStateRandomizer::Describe(Class<AnimatorStateRandomizer>& c) {
    c.Base<StateBehaviour>().Field("animationsCount", &AnimatorStateRandomizer::animationsCount);
    c.Field("animatorIntegerId", &AnimatorStateRandomizer::animatorIntegerId).Required();
}

void AnimatorStateRandomizer::StateEntered(Animator& animator, int /*layer*/) {
    if (animator.GetInteger(animatorIntegerId) == -1) return;
    animator.SetInteger(animatorIntegerId, The<Random>().Range(0, animationsCount));
}

}  // namespace orvex
