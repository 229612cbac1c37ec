/*
 * Ties the kinds of mission to authored data, and decides whether a character's look fulfils a
 * customizing mission. The kinds share the fields of `MissionSetting` through `Base` and add their
 * own, which are required.
 */
#include "core/settings/MissionSetting.h"

#include "engine/scene/Class.h"

namespace orvex {
namespace {

// A target of -1 accepts whatever is worn: target -1 with part 3 is correct, target 2 with part 3
// is not.
bool IsPartCorrect(int partId, int targetId) {
    return targetId == -1 || partId == targetId;
}

}  // namespace

ENGINE_CLASS(MissionSetting);

void MissionSetting::Describe(engine::Class<MissionSetting>& c) {
    c.Field("actionType", &MissionSetting::actionType)
        .Field("objectType", &MissionSetting::objectType)
        .Field("id", &MissionSetting::id)
        .Required()
        .Field("reward", &MissionSetting::reward)
        .Field("requiredSkinId", &MissionSetting::requiredSkinId)
        .Field("completeActionCount", &MissionSetting::completeActionCount)
        .Field("completeDelay", &MissionSetting::completeDelay);
}

ENGINE_CLASS(CompleteArtefactMission);

void CompleteArtefactMission::Describe(engine::Class<CompleteArtefactMission>& c) {
    // Adds no field of its own; the required `id` still applies through the base.
    c.Base<MissionSetting>();
}

ENGINE_CLASS(CompleteLevelsMissionSetting);

void CompleteLevelsMissionSetting::Describe(engine::Class<CompleteLevelsMissionSetting>& c) {
    c.Base<MissionSetting>().Field("levelType", &CompleteLevelsMissionSetting::levelType).Required();
}

ENGINE_CLASS(CustomizeCharacterMissionSetting);

void CustomizeCharacterMissionSetting::Describe(engine::Class<CustomizeCharacterMissionSetting>& c) {
    c.Base<MissionSetting>().Field("character", &CustomizeCharacterMissionSetting::character).Required();
}

// All five parts and colours must agree, and -1 in `character` leaves one open. With `headId` 2
// and the rest -1, any look with head 2 matches; with -1 throughout, every look does.
bool CustomizeCharacterMissionSetting::IsMatching(const CharacterState& state) const {
    return IsPartCorrect(state.headId, character.headId) && IsPartCorrect(state.upperBodyId, character.upperBodyId) &&
           IsPartCorrect(state.lowerBodyId, character.lowerBodyId) &&
           IsPartCorrect(state.primaryColorId, character.primaryColorId) &&
           IsPartCorrect(state.secondaryColorId, character.secondaryColorId);
}

}  // namespace orvex
