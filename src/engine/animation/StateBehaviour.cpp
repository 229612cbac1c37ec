/*
 * Holds a list of state names, rejects in `Assemble` those that the Animator on the same object
 * lacks, and filters by that list in `Watches`.
 */
#include "engine/animation/StateBehaviour.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Class.h"

namespace engine {

void StateBehaviour::Describe(Class<StateBehaviour>& c) {
    c.Field("states", &StateBehaviour::states);
}

bool StateBehaviour::Watches(const std::string& state) const {
    return states.empty() || std::ranges::count(states, state);
}

void StateBehaviour::Assemble(const Value& source) {
    const Animator* animator = GetObject().Get<Animator>();
    if (!animator) source.Fail("a state behaviour needs an Animator on its object");
    const std::vector<std::string> known = animator->StateNames();
    // An empty list skips this check, but the Animator is required all the same.
    for (const std::string& state : states) {
        if (!std::ranges::count(known, state)) source.FailUnknown("state", state, known);
    }
}

}  // namespace engine
