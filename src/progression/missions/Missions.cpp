#include "progression/missions/Missions.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/OrvexUtils.h"
#include "core/level/Level.h"
#include "core/save/Model.h"
#include "core/services/Achievements.h"
#include "core/services/AnalyticsManager.h"
#include "core/services/Notifications.h"
#include "core/settings/MissionSetting.h"
#include "engine/assets/Assets.h"
#include "engine/base/Names.h"
#include "engine/scene/Class.h"
#include "progression/crafting/Artefacts.h"
#include "progression/robot/CustomizableCharacter.h"
#include "ui/framework/UIManager.h"

namespace orvex {

using namespace engine;

namespace {

/// In the tutorial the first mission pays itself after this long, unless the player claims it sooner.
constexpr float firstMissionClaimDelay = 5;
/// The room stays still for a moment after that, while the reward shows.
constexpr float firstMissionClaimedLock = 1;

template <class Kind>
const Kind* KindOf(const Mission& mission) {
    return dynamic_cast<const Kind*>(mission.setting.get());
}

MissionData* FindRecord(std::vector<MissionData>& records, int id) {
    const auto found = std::ranges::find(records, id, &MissionData::id);
    return found == records.end() ? nullptr : &*found;
}

}  // namespace

ENGINE_CLASS(Missions);
void Missions::Describe(Class<Missions>& c) {
    c.Field("missionsLabel", &Missions::missionsLabel);
}

void Missions::Init() {
    The<Assets>().RequestAll<MissionSetting>(this, The<Assets>().Labelled(missionsLabel),
                                             [this](const auto& settings) { MissionsLoaded(settings); });
    Game::OnLevelStateEvent.Add(this, &Missions::OnLevelStateEvent);
    CustomizableCharacter::OnCharacterSaved.Add(this, &Missions::OnCharacterSaved);
    Puzzles::OnPuzzleEvent.Add(this, &Missions::OnPuzzleEvent);
    Artefacts::OnArtefactComplete.Add(this, &Missions::OnArtefactComplete);
}

void Missions::Destroyed() {
    Game::OnLevelStateEvent.Remove(this, &Missions::OnLevelStateEvent);
    CustomizableCharacter::OnCharacterSaved.Remove(this, &Missions::OnCharacterSaved);
    Puzzles::OnPuzzleEvent.Remove(this, &Missions::OnPuzzleEvent);
    Artefacts::OnArtefactComplete.Remove(this, &Missions::OnArtefactComplete);
}

void Missions::MissionsLoaded(const std::vector<Asset<MissionSetting>>& settings) {
    std::vector<MissionData>& saved = Model::GetData(Model::MISSIONS);
    bool recordAdded = false;
    missions.emplace();
    for (const Asset<MissionSetting>& setting : settings) {
        const MissionData* record = FindRecord(saved, setting->id);
        if (!record) {
            saved.push_back({.id = setting->id, .actionCount = 0, .claimed = false});
            record = &saved.back();
            recordAdded = true;
        }
        missions->emplace_back(setting, record->actionCount, record->claimed);
    }
    std::ranges::stable_sort(*missions, {}, &Mission::Id);
    masterMindMission = GetMission(masterMindMissionId);
    if (recordAdded) Model::SetData(Model::MISSIONS, saved, true);

    // A player who left before the tutorial's mission paid itself has it paid now.
    Mission* first = GetMission(firstMissionId);
    if (!first || !first->isComplete) return;
    ClaimReward(*first, false);
    CheckMissionAchievemnt();
}

void Missions::Report(MissionActionType actionType, MissionObjectType objectType, const std::string& objectName) {
    if (const Ref<Missions> missions = Instance()) missions->OnLevelMissionAction(actionType, objectType, objectName);
}

std::vector<Mission>& Missions::AllMissions() {
    static std::vector<Mission> none;
    return missions ? *missions : none;
}

Mission* Missions::GetMission(int id) {
    if (!missions) return nullptr;
    const auto found = std::ranges::find(*missions, id, &Mission::Id);
    return found == missions->end() ? nullptr : &*found;
}

void Missions::OnLevelMissionAction(MissionActionType actionType, MissionObjectType objectType,
                                    const std::string& objectName) {
    if (!missions) return;
    const std::string progressId = fmt::format("{}_{}_{}_Level{}", EnumName(actionType), EnumName(objectType),
                                               objectName, OrvexUtils::GetFormatedId(currentLevelId));
    for (Mission& mission : *missions) {
        const MissionSetting& setting = *mission.setting;
        if (setting.actionType == MissionActionType::Custom || setting.objectType == MissionObjectType::None) continue;
        if (!IsMatchingSkin(mission)) continue;
        if (setting.actionType != actionType || setting.objectType != objectType) continue;
        if (CanProgress(setting.id, progressId)) ProgressMission(mission);
    }
}

void Missions::OnLevelStateEvent(Game::LevelState state, const Ref<Level>& level) {
    if (state == Game::LevelState::Loaded && level) currentLevelId = level->id;
    if (state == Game::LevelState::Completed && level) LevelCompleted(level->id);
}

void Missions::LevelCompleted(int levelId) {
    if (!missions) return;
    const Asset<LevelSceneSetting> setting = Game::Instance()->GetLevelSettingById(levelId);
    const std::string progressId = levelCompleteId + OrvexUtils::GetFormatedId(levelId);
    for (Mission& mission : *missions) {
        const auto* levels = KindOf<CompleteLevelsMissionSetting>(mission);
        if (!levels || !IsMatchingSkin(mission) || !CanProgress(levels->id, progressId)) continue;
        if (setting && setting->IsOfMissionLevelType(levels->levelType)) ProgressMission(mission);
    }
}

void Missions::OnPuzzleEvent(Puzzles::PuzzleEvent event, Puzzle& puzzle) {
    if (event != Puzzles::PuzzleEvent::Complete || puzzle.loadType != Puzzle::PuzzleLoadType::Level) return;
    OnLevelMissionAction(MissionActionType::Solve, MissionObjectType::Puzzle,
                         fmt::format("{}_{}", puzzle.settings.puzzleId, puzzle.settings.difficultyId));
}

void Missions::OnArtefactComplete(int /*artefactId*/) {
    if (!missions) return;
    for (Mission& mission : *missions) {
        if (KindOf<CompleteArtefactMission>(mission) && IsMatchingSkin(mission)) ProgressMission(mission);
    }
}

void Missions::OnCharacterSaved(bool changed) {
    const Ref<CustomizableCharacter> character = CustomizableCharacter::Instance();
    if (!changed || !missions || !character) return;
    const CharacterState state = character->GetCharacterState();
    for (Mission& mission : *missions) {
        const auto* dressing = KindOf<CustomizeCharacterMissionSetting>(mission);
        if (dressing && IsMatchingSkin(mission) && dressing->IsMatching(state)) ProgressMission(mission);
    }
}

void Missions::ProgressMinigameMission() {
    if (masterMindMission) ProgressMission(*masterMindMission);
}

bool Missions::IsMatchingSkin(const Mission& mission) const {
    if (mission.isComplete) return false;
    const int required = mission.setting->requiredSkinId;
    if (required == -1) return true;
    const Ref<CustomizableCharacter> character = CustomizableCharacter::Instance();
    return character && character->GetMeshId(BodyPart::Head) == required;
}

bool Missions::CanProgress(int missionId, const std::string& progressId) {
    if (progressId.empty()) return true;
    std::vector<std::string>& counted = missionProgressMap[missionId];
    if (std::ranges::count(counted, progressId)) return false;
    counted.push_back(progressId);
    return true;
}

void Missions::ProgressMission(Mission& mission) {
    if (mission.isComplete) return;
    mission.Progress();

    if (IsClaimedOnTheSpot(mission) && mission.isComplete) {
        if (const Ref<Level> level = Game::Instance()->level) level->Lock(firstMissionClaimDelay);
        UIManager::Instance()->Lock(true, true, firstMissionClaimDelay);
        CallLater("AutoClaimFirstMission", firstMissionClaimDelay, [this] { AutoClaimFirstMission(); });
    }
    UIManager::Instance()->ShowMissionProgress(mission, true);
    SaveRecord(mission, true);
    AnalyticsManager::TrackMissionProgress(mission.Id(), static_cast<float>(mission.actionCount) /
                                                             static_cast<float>(mission.setting->completeActionCount));
    if (!mission.isComplete) return;
    CheckMissionAchievemnt();
    UpdateMissionsNotification();
}

void Missions::SaveRecord(const Mission& mission, bool save) {
    std::vector<MissionData>& saved = Model::GetData(Model::MISSIONS);
    if (MissionData* record = FindRecord(saved, mission.Id())) {
        record->actionCount = mission.actionCount;
        record->claimed = mission.isClaimed;
    }
    Model::SetData(Model::MISSIONS, saved, save);
}

void Missions::ClaimReward(Mission& mission, bool showPopup) {
    if (mission.isClaimed) return;
    mission.isClaimed = true;
    SaveRecord(mission, false);
    Game::Instance()->ClaimReward(mission.setting->reward, showPopup, true, true);
    AnalyticsManager::TrackMissionClaim(mission.Id());
    UpdateMissionsNotification();
    UIManager::Instance()->UpdateExclamations();

    if (!IsClaimedOnTheSpot(mission)) return;
    UIManager::Instance()->Lock(false, false, 0);
    // At start-up, when the tutorial's mission is paid late, there is no room to hold still.
    if (const Ref<Level> level = Game::Instance()->level) level->Lock(firstMissionClaimedLock);
    CancelCall("AutoClaimFirstMission");
}

void Missions::AutoClaimFirstMission() {
    if (Mission* first = GetMission(firstMissionId)) ClaimReward(*first, false);
}

void Missions::CheckMissionAchievemnt() const {
    if (!missions) return;
    if (std::ranges::all_of(*missions, &Mission::isComplete)) Achievements::AwardAchievement(allMissionsAchievement);
    // A mission may be the last thing the player had left to do.
    Achievements::CheckGameProgressAchievement();
}

void Missions::UpdateMissionsNotification() const {
    if (HasUnclaimedMissions()) return Notifications::ScheduleNotification(Notifications::claimMissionId);
    Notifications::CancelNotification(Notifications::claimMissionId);
}

bool Missions::HasUnclaimedMissions() const {
    return missions && std::ranges::any_of(*missions, &Mission::CanRedeem);
}

bool Missions::HasCompletedMissions() const {
    return missions && std::ranges::any_of(*missions, &Mission::isComplete);
}

Mission* Missions::GetSkinMission(CharacterPart part) {
    if (!missions) return nullptr;
    const int preset = Game::Instance()->characterSettings->GetPresetId(part.type, part.id);
    const auto found = std::ranges::find_if(
        *missions, [preset](const Mission& mission) { return mission.setting->reward.skinReward.id == preset; });
    return found == missions->end() ? nullptr : &*found;
}

Mission* Missions::GetMissionSkin(CharacterPart part) {
    if (!missions) return nullptr;
    const int preset = Game::Instance()->characterSettings->GetPresetId(part.type, part.id);
    const auto found = std::ranges::find_if(
        *missions, [preset](const Mission& mission) { return mission.setting->requiredSkinId == preset; });
    return found == missions->end() ? nullptr : &*found;
}

bool Missions::InTutorial() {
    return Game::Instance()->inGameTutorial;
}

bool Missions::IsClaimedOnTheSpot(const Mission& mission) {
    return InTutorial() && mission.Id() == firstMissionId;
}

}  // namespace orvex
