#pragma once

#include "engine/scene/Component.h"

namespace orvex {

class View;

/// Says that the pieces and mechanisms on and below its object belong to a view: `view: DeskView`. With `view: none`
/// they are the room's own, as they are when nothing above them says otherwise.
class ViewMember : public engine::Component {
public:
    static void Describe(engine::Class<ViewMember>& c);

    /// Empty for the room.
    static engine::Ref<View> ViewOf(const engine::Component& component);

    bool IsPassive() const override { return true; }

private:
    engine::Ref<View> view;
};

}  // namespace orvex
