#pragma once

#include "core/pieces/ComponentController.h"

namespace orvex {

class Snap;

/// The pieces of an artefact. Each stays off while the artefact is turned to one of its `disabledSnapPositions`.
class ArtefactComponentController : public ComponentController {
public:
    static void Describe(engine::Class<ArtefactComponentController>& c);

    engine::Ref<Snap> contentRotator;

protected:
    bool CanActivateComponent(const BaseComponent& component) const override;
};

}  // namespace orvex
