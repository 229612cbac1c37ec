/*
 * Raises the Init action when a mechanism is initialised, so that rules can respond to it.
 */
#include "core/level/LogicObject.h"

#include "engine/scene/Class.h"

namespace orvex {

ENGINE_CLASS(LogicObject);
void LogicObject::Describe(engine::Class<LogicObject>& c) {
    c.Base<OrvexBehaviour>();
}

void LogicObject::Init() {
    DispatchAction(ActionEventType::Init);
}

}  // namespace orvex
