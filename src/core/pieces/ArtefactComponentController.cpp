/*
 * Lets an artefact's pieces work only at turns they do not rule out.
 */
#include "core/pieces/ArtefactComponentController.h"

#include "core/pieces/BaseComponent.h"
#include "engine/scene/Class.h"
#include "levels/drag/Snap.h"

namespace orvex {

ENGINE_CLASS(ArtefactComponentController);
void ArtefactComponentController::Describe(engine::Class<ArtefactComponentController>& c) {
    c.Base<ComponentController>().Field("contentRotator", &ArtefactComponentController::contentRotator).Required();
}

bool ArtefactComponentController::CanActivateComponent(const BaseComponent& component) const {
    // A piece with an empty list is never held back. The rotator is a required field, so it is
    // used untested.
    return std::ranges::count(component.disabledSnapPositions, contentRotator->snapPosition) == 0;
}

}  // namespace orvex
