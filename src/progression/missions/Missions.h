#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/MonoSingleton.h"
#include "core/flow/Game.h"
#include "progression/missions/Mission.h"

namespace orvex {

enum class MissionActionType;
enum class MissionObjectType;

/// Keeps the player's missions: it loads their settings, counts what the levels, puzzles, craft table and robot report,
/// at most once for each object and level in a run, shows the mission box at every step, saves, and pays a mission's
/// reward when it is claimed.
///
/// Mission 0 belongs to the game's tutorial, and pays itself a few seconds after it completes; mission 25 counts the
/// arcade games played to their last board.
class Missions : public MonoSingleton<Missions> {
public:
    static void Describe(engine::Class<Missions>& c);

    static constexpr int firstMissionId = 0;
    static constexpr int masterMindMissionId = 25;
    /// How a finished level is told apart from a piece in the progress ids.
    static constexpr const char* levelCompleteId = "LevelComplete_";
    static constexpr const char* allMissionsAchievement = "allMissions";

    /// Once, after the interface has started.
    void Init();

    /// What a piece of a level does, for the missions to count. Nothing when there are none.
    static void Report(MissionActionType actionType, MissionObjectType objectType, const std::string& objectName);

    /// From a piece of the level that is loaded, by its own name.
    void OnLevelMissionAction(MissionActionType actionType, MissionObjectType objectType,
                              const std::string& objectName);
    /// An arcade game has been played to its last board for the first time.
    void ProgressMinigameMission();
    void OnArtefactComplete(int artefactId);
    /// Nothing for a mission that has been claimed.
    void ClaimReward(Mission& mission, bool showPopup);

    void CheckMissionAchievemnt() const;
    /// The reminder to claim is due exactly while a mission waits.
    void UpdateMissionsNotification() const;
    bool HasUnclaimedMissions() const;
    bool HasCompletedMissions() const;
    /// The mission that pays this part's preset, or null. Its reward's type isn't looked at.
    Mission* GetSkinMission(CharacterPart part);
    /// The mission that the robot has to wear this part's preset for, or null.
    Mission* GetMissionSkin(CharacterPart part);
    /// Null for an id that isn't loaded.
    Mission* GetMission(int id);

    bool IsLoaded() const { return missions.has_value(); }
    /// In id order; empty until the settings have loaded, and never changing in length after.
    std::vector<Mission>& AllMissions();

    /// While the first room's tutorial runs, its first mission is claimed at once.
    static bool InTutorial();
    /// The tutorial's first mission: the room stops for the player to claim it then and there.
    static bool IsClaimedOnTheSpot(const Mission& mission);

protected:
    void Destroyed() override;

private:
    void MissionsLoaded(const std::vector<engine::Asset<MissionSetting>>& settings);
    void OnLevelStateEvent(Game::LevelState state, const engine::Ref<Level>& level);
    void LevelCompleted(int levelId);
    void OnPuzzleEvent(Puzzles::PuzzleEvent event, Puzzle& puzzle);
    void OnCharacterSaved(bool changed);
    bool IsMatchingSkin(const Mission& mission) const;
    /// Records the id when it passes. An empty id always passes, and is never recorded.
    bool CanProgress(int missionId, const std::string& progressId);
    void ProgressMission(Mission& mission);
    void AutoClaimFirstMission();
    void SaveRecord(const Mission& mission, bool save);

    std::string missionsLabel = "Missions";

    std::optional<std::vector<Mission>> missions;
    int currentLevelId = -1;
    /// What has counted in this run, by mission. It is never saved.
    std::map<int, std::vector<std::string>> missionProgressMap;
    Mission* masterMindMission = nullptr;
};

}  // namespace orvex
