/*
 * Runs a frame of a drag in a fixed order: HandleDrag sets the target first, while the pointer is
 * down, so that UpdateMovement already glides towards this frame's target and PostMovementUpdate
 * sees the new pose.
 */
#include "levels/drag/DragBase.h"

#include "core/level/GameCamera.h"
#include "engine/render/Camera.h"
#include "engine/scene/Class.h"

namespace orvex {

using namespace engine;

ENGINE_CLASS(DragBase);
void DragBase::Describe(Class<DragBase>& c) {
    c.Base<BaseComponent>()
        .Field("doUpdate", &DragBase::doUpdate)
        .Field("smoothing", &DragBase::smoothing)
        .Callable("SetDoUpdate", &DragBase::SetDoUpdate);
}

Camera* DragBase::GetCamera() {
    return GameCamera::CurrentCamera ? GameCamera::CurrentCamera.Get() : Camera::Main();
}

void DragBase::Update() {
    if (!doUpdate || !inited) return;
    if (pointerDown) HandleDrag();
    UpdateMovement();
    PostMovementUpdate();
}

}  // namespace orvex
