/*
 * Moves a collected item out of the room's hierarchy, then tells the rules and the missions.
 */
#include "core/pieces/Item.h"

#include "core/services/Sounds.h"
#include "engine/scene/Class.h"
#include "engine/tween/Tween.h"
#include "progression/missions/Missions.h"

namespace orvex {

using namespace engine;

ENGINE_CLASS(Item);
void Item::Describe(Class<Item>& c) {
    c.Base<BaseComponent>()
        .Field("inventoryOrientation", &Item::inventoryOrientation)
        .Field("inventoryScale", &Item::inventoryScale)
        .Field("textId", &Item::textId)
        .Field("isSpecial", &Item::isSpecial)
        .Field("objectType", &Item::objectType)
        .Field("playCollectSound", &Item::playCollectSound);
}

void Item::Collected() {
    HideShadows();
    // A tween still running on the object would go on changing it after it has left the room.
    CancelTweens(GetObject());
    // From here on it no longer follows what happens to its former parent.
    GetObject().SetParent(nullptr);
    Enable(false);
    DispatchAction(ActionEventType::Collect);
    Missions::Report(MissionActionType::Collect, objectType, GetObject().name);
    if (playCollectSound) Sounds::Instance()->PlaySound("itemCollect");
}

}  // namespace orvex
