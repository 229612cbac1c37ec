#pragma once

#include "core/rules/Arguments.h"
#include "core/rules/OrvexBehaviour.h"
#include "core/settings/MissionSetting.h"

namespace orvex {

/// Lets a room's rules count anything for the missions: `{when: Chest.Action, call: MissionAction, args: [Open,
/// Chest]}`.
class MissionBehaviour : public OrvexBehaviour {
public:
    static void Describe(engine::Class<MissionBehaviour>& c);

    /// Reported with its object's name.
    void MissionAction(EnumArgument<MissionActionType> actionType, EnumArgument<MissionObjectType> objectType);
};

}  // namespace orvex
