/*
 * Reports a finished press to the missions as a touch, then disables the piece if it is meant to
 * work once.
 */
#include "core/pieces/Touchable.h"

#include "engine/scene/Class.h"
#include "progression/missions/Missions.h"

namespace orvex {

ENGINE_CLASS(Touchable);
void Touchable::Describe(engine::Class<Touchable>& c) {
    c.Base<BaseComponent>()
        .Field("disableOnTouch", &Touchable::disableOnTouch)
        .Field("objectType", &Touchable::objectType);
}

void Touchable::OnPointerUp() {
    BaseComponent::OnPointerUp();
    Missions::Report(MissionActionType::Touch, objectType, GetObject().name);
    // Comes last, so that the base class handles the release while the piece is still enabled.
    if (disableOnTouch) Enable(false);
}

}  // namespace orvex
