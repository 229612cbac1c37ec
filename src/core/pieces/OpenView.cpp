/*
 * Ties a tappable piece to its view and tells taps from swipes. The view's events switch the piece
 * and its collider. A press notes where it began, `Update` watches how far it strays, and the
 * release raises `OnTap` if it stayed near.
 */
#include "core/pieces/OpenView.h"

#include "core/Logger.h"
#include "core/level/View.h"
#include "engine/input/Input.h"
#include "engine/scene/Class.h"

namespace orvex {

using namespace engine;

ENGINE_CLASS(OpenView);
void OpenView::Describe(Class<OpenView>& c) {
    c.Base<BaseComponent>()
        .Field("view", &OpenView::view)
        .Callable("ResetDisabledCameras", &OpenView::ResetDisabledCameras);
}

void OpenView::Init() {
    if (!view) {
        Logger::Log(GetObject().name + " has a missing View reference", Logger::LogType::Editor);
        return;
    }
    // The event only brings later changes, so the present state is taken over here.
    Enable(view->isEnabled);
    view->OnEnable.Add(this, &OpenView::Enable);
    view->OnOpen.Add(this, &OpenView::OnViewOpen);
}

void OpenView::OnViewOpen(View&, bool isOpen) {
    canActivate = !isOpen;
    UpdateCollider();
}

void OpenView::OnPointerDown() {
    BaseComponent::OnPointerDown();
    moved = false;
    startMousePos = The<Input>().Pointer();
}

void OpenView::Update() {
    if (moveThreshold == 0 || !pointerDown) return;
    // Stays set until the next press: with a threshold of 20, moving 30 away and back is still a
    // swipe.
    if (glm::distance(startMousePos, The<Input>().Pointer()) > moveThreshold) moved = true;
}

void OpenView::OnPointerUp() {
    BaseComponent::OnPointerUp();
    if (!moved && view) OnTap.Raise(*this);
}

}  // namespace orvex
