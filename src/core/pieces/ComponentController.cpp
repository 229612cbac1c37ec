#include "core/pieces/ComponentController.h"

#include "core/flow/Game.h"
#include "core/level/Level.h"
#include "core/pieces/OpenView.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Class.h"

namespace orvex {

using namespace engine;

namespace {

/// Until it looks at least as large as a square of that side, from anywhere.
void GrowTo(Collider& collider, float side) {
    const Vec3 scale = glm::abs(collider.GetObject().Scale());
    if (scale.x * scale.y * scale.z == 0) return;
    if (auto* box = dynamic_cast<BoxCollider*>(&collider)) {
        box->SetSize(glm::max(box->Size(), side / scale));
    } else if (auto* sphere = dynamic_cast<SphereCollider*>(&collider)) {
        sphere->SetRadius(std::max(sphere->Radius(), side / std::sqrt(pi) / std::max({scale.x, scale.y, scale.z})));
    }
}

}  // namespace

ENGINE_CLASS(ComponentController);
void ComponentController::Describe(Class<ComponentController>& c) {
    c.Field("components", &ComponentController::components).Field("fingerSize", &ComponentController::fingerSize);
}

void ComponentController::Init() {
    if (inited) return;
    manager = GetObject().Get<IManageComponents>();
    if (manager) manager->OnActivate.Add(this, &ComponentController::ActivateComponents);
    for (const Ref<BaseComponent>& piece : components) {
        if (piece) InitializePiece(*piece);
    }
    ActivateComponents(false);
    inited = true;
}

void ComponentController::ActivateComponents(bool flag) {
    for (const Ref<BaseComponent>& piece : components) {
        if (!piece) continue;
        piece->Activate(flag && CanActivateComponent(*piece));
        if (const auto opener = piece.As<OpenView>(); opener && flag) opener->moveThreshold = OpenerMoveThreshold();
    }
}

void ComponentController::AddComponent(Ref<BaseComponent> component) {
    if (!component || std::ranges::count(components, component)) return;
    components.push_back(component);
    if (!inited) return;
    InitializePiece(*component);
    component->UpdateCollider();
}

void ComponentController::InitializePiece(BaseComponent& piece) const {
    piece.Initialize();
    // A solid collider is also the piece's form in the physics, which has to stay true.
    if (piece.componentCollider && piece.componentCollider->isTrigger) GrowTo(*piece.componentCollider, fingerSize);
}

float ComponentController::OpenerMoveThreshold() const {
    // Only in the room can a press turn into a swipe.
    return manager.As<Level>() ? Game::Instance()->gameSettings->openViewMoveThreshold : 0;
}

}  // namespace orvex
