#pragma once

#include "engine/base/Event.h"

namespace orvex {

class ComponentController;

/// The owner of a set of pieces: a room, a view or an artefact. The controller on its object does as it says.
class IManageComponents {
public:
    virtual ~IManageComponents() = default;

    engine::Event<bool> OnActivate;

    /// Empty for an owner without pieces.
    virtual engine::Ref<ComponentController> Controller() const = 0;
    virtual void ActivateComponents(bool flag) { OnActivate.Raise(flag); }
};

}  // namespace orvex
