#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

class Animator;

/// The base of components that act when the animator on their object enters a state.
class StateBehaviour : public Component {
public:
    static void Describe(Class<StateBehaviour>& c);

    /// Empty for all of them.
    std::vector<std::string> states;

    bool Watches(const std::string& state) const;
    /// Before the state is first posed; also for the state that a layer starts in.
    virtual void StateEntered(Animator& animator, int layer) = 0;

protected:
    void Assemble(const Value& source) override;
};

}  // namespace engine
