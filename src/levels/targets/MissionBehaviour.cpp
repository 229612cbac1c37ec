/*
 * Forwards a rule's call to Missions::Report with the two enum values from the rule and the name
 * of this object, and keeps no state of its own.
 */
#include "levels/targets/MissionBehaviour.h"

#include "engine/scene/Class.h"
#include "progression/missions/Missions.h"

namespace orvex {

ENGINE_CLASS(MissionBehaviour);
void MissionBehaviour::Describe(engine::Class<MissionBehaviour>& c) {
    c.Base<OrvexBehaviour>().Callable("MissionAction", &MissionBehaviour::MissionAction);
}

void MissionBehaviour::MissionAction(EnumArgument<MissionActionType> actionType,
                                     EnumArgument<MissionObjectType> objectType) {
    Missions::Report(actionType, objectType, GetObject().name);
}

}  // namespace orvex
