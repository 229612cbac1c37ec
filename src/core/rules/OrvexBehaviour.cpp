/*
 * Finds the Dispatcher of a behaviour's object on first use, keeps the reference and raises the
 * behaviour's actions through it.
 */
#include "core/rules/OrvexBehaviour.h"

#include "core/rules/Dispatcher.h"
#include "engine/scene/Class.h"

namespace orvex {

void OrvexBehaviour::Describe(engine::Class<OrvexBehaviour>& c) {
    c.Requires<Dispatcher>();
}

engine::Ref<Dispatcher> OrvexBehaviour::GetDispatcher() const {
    if (!_dispatcher) _dispatcher = GetObject().Get<Dispatcher>();
    return _dispatcher;
}

void OrvexBehaviour::DispatchAction(ActionEventType eventType, const ActionData& data) {
    // Without a dispatcher the action is dropped silently.
    if (const auto dispatcher = GetDispatcher()) dispatcher->DispatchAction(eventType, data);
}

}  // namespace orvex
