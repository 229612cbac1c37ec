#pragma once

#include "core/pieces/BaseComponent.h"

namespace orvex {

class Reactor;

/// One thing to tap or flick that throws its parts, one for each release. It raises `Action` with the part's index,
/// and `Finish` after the last. A part only says `when: Group.Action`: the group fills in which index is whose.
class ThrowableGroup : public BaseComponent {
public:
    static void Describe(engine::Class<ThrowableGroup>& c);

    const std::vector<engine::Ref<Reactor>>& Parts() const { return parts; }
    void Throw();
    /// Where the next throw comes down, when the room says: the hint then flicks the throw there.
    engine::Ref<engine::Object> NextLanding() const;

protected:
    void Init() override;
    void OnPointerUp() override;

private:
    /// In throwing order. One without a rule for this group's `Action` is passed over.
    std::vector<engine::Ref<Reactor>> parts;
    /// Where each wired part lands, in throwing order; may be left empty.
    std::vector<engine::Ref<engine::Object>> landings;
    /// Seconds from a throw until it takes the next tap.
    float reenableDelay = 0.1f;

    int uses = 0;
    int throwIndex = 0;
};

}  // namespace orvex
