#pragma once

#include "core/rules/OrvexBehaviour.h"

namespace engine {
class ParticleEffect;
}

namespace orvex {

/// A balloon on a rope that a rule pops when something hits it.
class Balloon : public engine::Component, public IReactBehaviour {
public:
    static void Describe(engine::Class<Balloon>& c);

    engine::Ref<engine::ParticleEffect> popEffect;
    engine::Ref<engine::Object> balloonObject;
    engine::Ref<engine::Object> rope;

    /// The burst plays again on each call; the rope shrinks away once.
    void Pop();
};

}  // namespace orvex
