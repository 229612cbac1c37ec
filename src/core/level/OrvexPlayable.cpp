/*
 * Keeps the input lock of a playable and switches its pieces. Lock turns input off and, given a
 * time, schedules a call named Unlock; Lock and Unlock both cancel a waiting call first. The
 * pieces are reached through the ComponentController on the same object, and that step is skipped
 * when there is none.
 */
#include "core/level/OrvexPlayable.h"

#include "core/pieces/BaseComponent.h"
#include "core/pieces/ComponentController.h"
#include "core/rules/EventManager.h"
#include "engine/scene/Class.h"

namespace orvex {

using namespace engine;

ENGINE_CLASS(OrvexPlayable);
void OrvexPlayable::Describe(Class<OrvexPlayable>& c) {
    c.Base<OrvexBehaviour>().Field("id", &OrvexPlayable::id).Callable("Lock", &OrvexPlayable::Lock);
}

Ref<ComponentController> OrvexPlayable::Controller() const {
    return GetObject().Get<ComponentController>();
}

void OrvexPlayable::Init() {
    if (const auto controller = Controller()) controller->Init();
}

void OrvexPlayable::Lock(FloatArgument time) {
    EnableInput(false);
    // Otherwise Lock(2) followed by Lock(0) would still open after two seconds.
    CancelCall("Unlock");
    if (time > 0) UnlockAfter(time);
}

void OrvexPlayable::UnlockAfter(float seconds) {
    CallLater("Unlock", seconds, [this] { Unlock(); });
}

void OrvexPlayable::Unlock() {
    CancelCall("Unlock");
    EnableInput(true);
}

void OrvexPlayable::FocusComponent(Ref<BaseComponent> componentInFocus) {
    if (!componentInFocus) return;
    if (const auto controller = Controller()) controller->ActivateComponents(false);
    // Comes last, since the piece may be among those that the controller has just switched off.
    componentInFocus->Activate(true);
}

void OrvexPlayable::ClearEventManager() {
    if (const auto manager = EventManager::Instance()) manager->Clear();
}

}  // namespace orvex
