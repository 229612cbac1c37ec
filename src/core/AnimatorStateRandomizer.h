#pragma once

#include <string>

#include "engine/animation/StateBehaviour.h"

namespace orvex {

/// Rolls one of the animator's integers whenever a state is entered, so that what follows varies. An integer that holds
/// -1 is left alone.
class AnimatorStateRandomizer : public engine::StateBehaviour {
public:
    static void Describe(engine::Class<AnimatorStateRandomizer>& c);

    void StateEntered(engine::Animator& animator, int layer) override;

private:
    int animationsCount = 4;
    std::string animatorIntegerId;
};

}  // namespace orvex
