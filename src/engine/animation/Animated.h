#pragma once

#include "engine/animation/Rig.h"
#include "engine/scene/Component.h"

namespace engine {

/// The base of what plays clips. While it is running it moves on once a frame: after the update hooks and tweens, and
/// before the late update hooks.
class Animated : public Component {
public:
    static void Describe(Class<Animated>& c);

    /// Moves on by so many seconds and poses its objects at once.
    virtual void Advance(float seconds) = 0;
    /// Looks its clips' paths up again, after objects below it were added or replaced. It plays on from where it is.
    void Rebind() { rig.Unbind(); }

protected:
    void Enabled() override;

    Rig rig;
    std::vector<std::string> optional;

private:
    class Runner;

    bool isListed = false;
};

}  // namespace engine
