#pragma once

#include "core/pieces/BaseComponent.h"

namespace orvex {

class Reactor;

/// One thing to tap that throws its parts, one for each tap. It raises `Action` with the part's index, and `Finish`
/// after the last. A part only says `when: Group.Action`: the group fills in which index is whose.
class ThrowableGroup : public BaseComponent {
public:
    static void Describe(engine::Class<ThrowableGroup>& c);

    const std::vector<engine::Ref<Reactor>>& Parts() const { return parts; }
    void Throw();

protected:
    void Init() override;
    void OnPointerUp() override;

private:
    /// In throwing order. One without a rule for this group's `Action` is passed over.
    std::vector<engine::Ref<Reactor>> parts;
    /// Seconds from a throw until it takes the next tap.
    float reenableDelay = 0.1f;

    int uses = 0;
    int throwIndex = 0;
};

}  // namespace orvex
