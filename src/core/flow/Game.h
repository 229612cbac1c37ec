#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/MonoSingleton.h"
#include "core/flow/Puzzles.h"
#include "core/flow/Transition.h"
#include "core/services/Ads.h"
#include "core/settings/CharacterSettings.h"
#include "core/settings/GameSettings.h"
#include "core/settings/SceneSettings.h"
#include "ui/framework/UIMenuType.h"
#include "ui/framework/WindowType.h"

namespace orvex {

class Cinematic;
class Level;

/// The flow of the game: which scene is on screen beside the hub, what a finished level earns, rewards, and when an ad
/// comes between. Every change of scene happens behind a `Transition`.
///
/// Its source is split by subject, in the order of this header: Game.cpp, GameScenes.cpp, GameCompletion.cpp,
/// GameStory.cpp, GameRewards.cpp and GameAds.cpp.
class Game : public MonoSingleton<Game> {
public:
    static void Describe(engine::Class<Game>& c);

    enum class LevelState { Loaded, Completed, Restarted };

    /// The steps of the tutorial that spans the first levels and the craft table.
    static constexpr int stepLevelTutorial = 0;
    static constexpr int stepFirstPlay = 1;
    static constexpr int stepCraftTutorial = 2;
    static constexpr int stepContinuePlay = 3;
    static constexpr int stepDone = 100;

    static constexpr int tutorialLevelId = 60;
    static constexpr int storyCompleteLevelId = 59;
    /// After this level the player is asked to allow reminders.
    static constexpr int notificationsLevelId = 21;

    /// Loaded comes just before the screen is uncovered, and Completed before anything is recorded. By Restarted, a
    /// cinematic may have replaced the level: then only `levelId` is left of it.
    static inline engine::Event<LevelState, engine::Ref<Level>> OnLevelStateEvent;
    /// Once when the game is ready, and after each step.
    static inline engine::Event<> OnGameTutorialStepComplete;
    /// With whether it was earned; the reward has been paid by then. A reward that is reported long after its ad has
    /// closed raises this once more, as a success.
    static inline engine::Event<Ads::AdType, bool> OnRewardedAdComplete;
    /// True when an ad is about to show; false when any ad is over, shown or not.
    static inline engine::Event<bool> OnAdStarted;
    /// The remote configuration has chosen another catalogue than the first.
    static inline engine::Event<> OnStorySettingsUpdated;

    // Starting

    void Init();
    /// The game's part of a developer's start, which comes before `Init`: in the level or cinematic named, or in the
    /// hub, past the tutorial either way; with no name (or "Main"), as a player starts. False for any other name.
    bool EditorInit(std::string_view sceneName);
    /// Waits for the robot, then starts a new player's first level or opens the main menu.
    void MainWorldInitialized();
    /// Only the current step can be completed.
    void GameTutorialStepComplete(int stepToComplete);

    // Scenes

    /// Through its opening cinematic, if it has one. Nothing for an unknown id.
    void LoadLevel(int id);
    void LoadScene(engine::Asset<SceneSetting> scene);
    void LoadBonusGame();
    /// All but the persistent two.
    void UnloadScenes();
    /// Goes on to whatever follows the last level or cinematic.
    void SceneCompleted();
    void CinematicComplete();
    void InterruptCinematic();
    /// False when there is no view to leave.
    bool LevelGoBack();

    /// A puzzle that was left unsolved comes back as it was, unless `unloadPrevious` is set.
    void OpenPuzzle(PuzzleSettings settings, Puzzle::PuzzleLoadType loadType, engine::Color transitionColor,
                    bool unloadPrevious, float fadeSpeed, float delay);
    void PuzzleClosed(bool complete);

    // The end of a level

    /// Records progress, rewards and stars, saves, and goes on.
    void LevelComplete();
    void NextLevel();
    void RestartLevel();

    // The story

    /// False when it was unlocked already.
    bool UnlockLevel(int id);
    /// Opens an alternative level that has been paid for.
    void RedeemLevel(int id);
    bool CanPlay(const LevelSceneSetting& levelSettings) const;
    /// Whether the boss of the artefact's chapter is on the map.
    bool BossUnlocked(int artefactId) const;

    /// These are null when there is none.
    engine::Asset<LevelSceneSetting> GetLevelSettingById(int id) const;
    engine::Asset<SceneSetting> GetSceneSettingByName(std::string_view sceneName) const;
    engine::Asset<LevelSceneSetting> FirstAlternativeLevel() const;
    /// -1 for a level of no chapter, as alternative and challenge levels are.
    int GetLevelChapter(int id) const;
    /// Among the chapters' levels and their alternatives; -1 for any other.
    int GetLevelOrderById(int id) const;
    /// Among the chapters' own levels; their number for any other.
    int GetRegularLevelOrder(int id) const;
    int GetAlternativeLevelOrder(int id) const { return sceneSettings->GetAlternativeLevelOrder(id); }
    /// The best so far.
    int GetLevelStars(int id) const;
    std::string GetFragmentId(int id) const;
    /// The id of the first that is on the map but not paid for, or -1.
    int GetFirstLockedAlternativeLevel() const;
    /// The id of the level that the map offers first.
    int GetChapterLevelToSelect(int targetChapter) const;

    // Rewards

    /// With `canReplaceReward`, one that the player has no use for is paid in batteries.
    void ClaimReward(const Reward& reward, bool showPopup, bool save, bool canReplaceReward);
    /// A preset comes with its three parts, and the last of the three with its preset.
    void UnlockCharacterPart(CharacterPart part, bool save);
    void UnlockAllSkins();
    bool HasSkin(CharacterPart part) const;
    bool IsCharacterPartUnlocked(CharacterPart part) const { return HasSkin(part); }
    /// The story level that gives the part's preset, or null.
    engine::Asset<LevelSceneSetting> GetSkinLevel(CharacterPart targetPart) const;
    void CollectBonusChest();
    /// Starts the wait for the next chest.
    void ResetBonusChest();

    // Ads

    /// Goes on at once when none is due.
    void ShowInterstitialAd(Ads::AdType adType);
    bool CanShowInterstitial() const;
    /// The interface is locked until `OnRewardedAdComplete`.
    void ShowRewardedAd(Ads::AdType adType);
    /// One that pays this reward a second time.
    void ShowRewardMultiplierAd(const Reward& targetReward);
    bool CanShowPromo() const;

    /// One catalogue for each version of the story, and the one in use.
    std::vector<engine::Asset<SceneSettings>> settingsVersions;
    engine::Asset<SceneSettings> sceneSettings;
    engine::Asset<GameSettings> gameSettings;
    engine::Asset<CharacterSettings> characterSettings;

    /// These are empty once their scenes are gone.
    engine::Ref<Level> level;
    engine::Ref<Puzzle> puzzle;
    engine::Ref<Cinematic> cinematic;
    /// Of the level that was loaded last, which may be gone.
    int levelId = -1;
    /// Challenge levels don't count.
    int lastStartedLevelId = -1;
    engine::Asset<SceneSetting> lastLoadedScene;
    bool isInCinematic = false;

    int gameTutorialStep = stepLevelTutorial;
    bool inGameTutorial = false;
    bool characterLoaded = false;
    bool debugLoad = false;

    /// Of the level that was completed last. The stars are for all three batteries, no skipped puzzle, and no hint.
    int collectedLevelBatteries = 0;
    std::array<bool, 3> levelStarsInfo{};

private:
    friend class Ads;

    void UseStoryVersion(int version);
    void InitGameTutorial();
    void OnConfigReady();
    void OnCharacterLoaded();
    void CheckGameReady();
    void OnMenuChange(UIMenuType menu, UIMenuType oldMenu);
    void OnWindowOpened(WindowType window, bool open);
    void RequestNotificationsAfter(bool& pending, float delay);
    void RequestNotificationsAutorization();

    void OnTransition(Transition::TransitionState state, Transition::TransitionType type);
    void SwapScenes();
    void OnSceneLoaded(engine::Scene& scene);
    void SceneReady();
    void LevelLoaded();
    void CinematicLoaded();
    engine::Asset<SceneSetting> SceneAfter(const SceneSetting& scene) const;
    void LoadPuzzle();
    void PuzzleLoaded(engine::Scene& scene);
    void PuzzleOpened();
    void OnPuzzleEvent(Puzzles::PuzzleEvent event, Puzzle& source);
    void UnloadPuzzle();

    void RecordProgress(const LevelSceneSetting& settings);
    void CalculateLevelStars(const LevelSceneSetting& settings);
    void UpdateChapterNotification();
    void ShowLevelAd();
    void ContinueAfterAd(Ads::AdType adType);
    void LeaveLevel();

    /// The chapter that the player is in: the next one as soon as a boss is beaten, and -1 before any level is.
    int ChapterInProgress() const;
    bool IsLevelOfType(int id, LevelType type) const;

    bool Pay(const Reward& reward);
    void RewardMultiplierBatteries();

    void InterstitialAdComplete(Ads::AdType adType, bool success);
    void RewardedAdComplete(Ads::AdType adType, bool success);
    void RewardArrivedLate(Ads::AdType adType);
    void PayAdReward(Ads::AdType adType);
    void RewardedAdLoadFailed();
    void StartAdTimeout();
    void AdStarted(bool flag);
    void ResetInterstitialAdTime();

    engine::Asset<SceneSetting> sceneToLoad;
    std::optional<PuzzleSettings> puzzleToLoad;
    Puzzle::PuzzleLoadType puzzleLoadType = Puzzle::PuzzleLoadType::Level;
    /// Of the puzzle that was solved last.
    engine::Ref<engine::Scene> puzzleScene;
    bool restartLevel = false;

    bool requestChestNotificationAuthorization = false;
    bool requestLevelNotificationAuthorization = false;

    /// The more-games window stands in for an ad that didn't load.
    bool showingReplacementAd = false;
    /// In game time.
    double lastAdTime = -1;
    /// Kept until it is paid, as that may be after its ad has closed.
    std::optional<Reward> rewardToMultiply;
};

}  // namespace orvex
