#pragma once

#include "core/settings/Reward.h"

namespace orvex {

enum class MissionActionType { Custom, Collect, Use, Destroy, Touch, Cut, Solve, Activate, Throw, Open };

enum class MissionObjectType {
    None,
    Key,
    Boss,
    Fish,
    Torch,
    Waterbot,
    Cat,
    Liquid,
    Food,
    IcePick,
    MagicItem,
    Fire,
    IDCard,
    Explosion,
    ShockItem,
    Knife,
    CombinationLock,
    Rope,
    Magic,
    Puzzle,
    Robot,
    Chest,
    Portal,
};

/// A mission that counts one action on one kind of object in the levels, and the base of the other missions.
struct MissionSetting {
    static void Describe(engine::Class<MissionSetting>& c);
    virtual ~MissionSetting() = default;

    MissionActionType actionType = MissionActionType::Custom;
    MissionObjectType objectType = MissionObjectType::None;
    int id = 0;
    Reward reward;
    /// The head that the robot must wear, or -1.
    int requiredSkinId = -1;
    int completeActionCount = 1;
    /// In seconds.
    float completeDelay = 1;
};

/// Completed by finishing an artefact.
struct CompleteArtefactMission : MissionSetting {
    static void Describe(engine::Class<CompleteArtefactMission>& c);
};

/// Completed by finishing levels of one theme.
struct CompleteLevelsMissionSetting : MissionSetting {
    enum class MissionLevelType { Snow, Halloween, Water, Night };

    static void Describe(engine::Class<CompleteLevelsMissionSetting>& c);

    MissionLevelType levelType = MissionLevelType::Snow;
};

/// Completed by saving a robot that matches.
struct CustomizeCharacterMissionSetting : MissionSetting {
    static void Describe(engine::Class<CustomizeCharacterMissionSetting>& c);

    bool IsMatching(const CharacterState& state) const;

    /// An id of -1 matches any.
    CharacterState character;
};

}  // namespace orvex
