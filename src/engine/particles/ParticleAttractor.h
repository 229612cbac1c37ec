#pragma once

#include <string>

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace engine {

/// The place that particles fly to, such as a counter on the screen. Effects find it by name, so it may be in another
/// scene than they are.
class ParticleAttractor : public Component {
public:
    static void Describe(Class<ParticleAttractor>& c);

    /// Of the running ones with that name, the one that was shown last; null when there is none.
    static ParticleAttractor* Find(std::string_view name);

    std::string name;
    /// Once for each particle.
    Event<> OnArrival;

    bool IsPassive() const override { return true; }

protected:
    void Enabled() override;
    void Disabled() override;
};

}  // namespace engine
