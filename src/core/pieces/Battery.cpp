/*
 * Plays the collecting sound and then raises `BatteryCollect`; hiding the battery is left to the
 * caller.
 */
#include "core/pieces/Battery.h"

#include "core/services/Sounds.h"
#include "engine/scene/Class.h"

namespace orvex {

ENGINE_CLASS(Battery);
void Battery::Describe(engine::Class<Battery>& c) {
    c.Base<BaseComponent>();
}

void Battery::Collected() {
    Sounds::Instance()->PlaySound("batteryCollect");
    DispatchAction(ActionEventType::BatteryCollect);
}

}  // namespace orvex
