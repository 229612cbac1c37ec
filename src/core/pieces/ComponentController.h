#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace orvex {

class BaseComponent;
class IManageComponents;

/// The pieces of the room, view or artefact on its object. It switches them on and off as that owner says, so that they
/// are live only where the player is.
class ComponentController : public engine::Component {
public:
    static void Describe(engine::Class<ComponentController>& c);

    /// Entries may be empty.
    std::vector<engine::Ref<BaseComponent>> components;
    /// The metres that a fingertip covers, from where these pieces are seen. Smaller colliders are grown to it.
    float fingerSize = 0;

    /// Initialises the pieces and leaves them off. Later calls do nothing.
    void Init();
    void ActivateComponents(bool flag);
    /// A piece that joins after `Init` stays off until the next activation.
    void AddComponent(engine::Ref<BaseComponent> component);

protected:
    virtual bool CanActivateComponent(const BaseComponent& /*component*/) const { return true; }

private:
    void InitializePiece(BaseComponent& piece) const;
    float OpenerMoveThreshold() const;

    engine::Ref<IManageComponents> manager;
    bool inited = false;
};

}  // namespace orvex
