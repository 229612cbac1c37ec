#include "core/pieces/BaseComponent.h"

#include "core/OrvexUtils.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Class.h"

namespace orvex {

using namespace engine;

namespace {

/// A finger that comes down on the interface is the interface's. A press that no finger makes, as Autoplay's, is
/// shielded by nothing: the pointer is then only where the last finger lifted, or where the mouse rests.
bool LandsOnInterface() {
    return The<Input>().IsPointerDown() && OrvexUtils::IsPointerOverUIObject() != 0;
}

}  // namespace

ENGINE_CLASS(BaseComponent);
void BaseComponent::Describe(Class<BaseComponent>& c) {
    c.Base<OrvexBehaviour>()
        .Field("isEnabled", &BaseComponent::isEnabled)
        .Field("hintEnabled", &BaseComponent::hintEnabled)
        .Field("disabledSnapPositions", &BaseComponent::disabledSnapPositions)
        .Callable("Enable", &BaseComponent::Enable)
        .Callable("EnableHint", &BaseComponent::EnableHint);
}

void BaseComponent::Initialize() {
    componentCollider = GetObject().Get<Collider>();
    DispatchAction(ActionEventType::Init);
    Init();
    inited = true;
}

void BaseComponent::Activate(bool active) {
    isActive = active;
    UpdateCollider();
}

void BaseComponent::UpdateCollider() {
    if (componentCollider) componentCollider->SetEnabled(isEnabled && isActive && CanEnableCollider());
}

void BaseComponent::Enable(BoolArgument flag) {
    isEnabled = flag;
    if (!flag) current = nullptr;
    UpdateCollider();
}

void BaseComponent::HideShadows() {
    for (Object* child : GetObject().Children()) {
        if (child->tag == "Shadow") child->SetActive(false);
    }
}

void BaseComponent::PointerPressed() {
    if (!CanBePressed() || LandsOnInterface()) return;
    OnPointerDown();
    if (IsHeldByPress()) {
        current = this;
        ComponentInteracted();
    }
    DispatchAction(ActionEventType::PointerDown);
}

void BaseComponent::PointerReleased() {
    if (current == this) current = nullptr;
    if (!pointerDown) return;
    if (isActive && isEnabled) {
        OnPointerUp();
        DispatchAction(ActionEventType::PointerUp);
    } else {
        pointerDown = false;
        OnPressAbandoned();
    }
}

}  // namespace orvex
