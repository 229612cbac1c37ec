/*
 * Starts the game, picks the story catalogue, keeps the tutorial's step and reacts to menus and
 * windows. Init subscribes to the events, then chooses the catalogue and reads the tutorial's step
 * from the model. MainWorldInitialized waits for the character, after which CheckGameReady decides
 * what is shown first. When the remote configuration arrives, it may change the catalogue of a
 * player who has finished no level.
 */
#include "core/flow/Game.h"

#include "core/LocalTime.h"
#include "core/flow/Main.h"
#include "core/save/Model.h"
#include "core/save/Persistence.h"
#include "core/services/AnalyticsManager.h"
#include "core/services/Notifications.h"
#include "core/settings/RemoteConfig.h"
#include "engine/scene/Class.h"
#include "progression/robot/CustomizableCharacter.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/Windows.h"

namespace orvex {

using namespace engine;

namespace {

/// The question about reminders waits until the stars, or the batteries, have been counted out.
constexpr float levelPromptDelay = 5.5f;
constexpr float chestPromptDelay = 2;

}  // namespace

ENGINE_CLASS(Game);
void Game::Describe(Class<Game>& c) {
    c.Field("settingsVersions", &Game::settingsVersions).Required();
    c.Field("gameSettings", &Game::gameSettings).Required();
    c.Field("characterSettings", &Game::characterSettings).Required();
}

void Game::Init() {
    UIManager::OnMenuChange.Add(this, &Game::OnMenuChange);
    Transition::OnTransition.Add(this, &Game::OnTransition);
    The<Scenes>().OnLoaded.Add(this, &Game::OnSceneLoaded);
    Puzzles::OnPuzzleEvent.Add(this, &Game::OnPuzzleEvent);
    RemoteConfig::OnConfigReady.Add(this, &Game::OnConfigReady);
    Windows::OnWindowOpened.Add(this, &Game::OnWindowOpened);

    UseStoryVersion(Model::GetData(Model::STORY_VERSION));
    InitGameTutorial();
}

bool Game::EditorInit(std::string_view sceneName) {
    // Init has not run yet, so a catalogue has to be chosen here before the scene's name is looked
    // up.
    UseStoryVersion(Model::GetData(Model::STORY_VERSION));
    if (sceneName.empty() || sceneName == Main::mainId) return true;
    const bool isHub = sceneName == Main::mainWorldScene;
    sceneToLoad = isHub ? nullptr : GetSceneSettingByName(sceneName);
    debugLoad = sceneToLoad != nullptr;
    // A developer who asks for a scene wants to see it, not the tutorial that would come first.
    if ((debugLoad || isHub) && gameSettings->debugPlay) Model::SetData(Model::GAME_TUTORIAL_STEP, stepDone, false);
    return debugLoad || isHub;
}

void Game::UseStoryVersion(int version) {
    // The number comes from a server or a save, either of which may know stories that this build lacks.
    if (version < 0 || version >= std::ssize(settingsVersions)) version = Model::DEFAULT_STORY_VERSION;
    // The corrected number is stored, so later reads agree with the catalogue in use. With two
    // catalogues, 0 and 1 are kept, while -1 and 2 become the default.
    Model::SetData(Model::STORY_VERSION, version, false);
    sceneSettings = settingsVersions.at(version);
}

void Game::OnConfigReady() {
    Notifications::UpdateStartNotifications();
    RemoteConfig::OnConfigReady.Remove(this, &Game::OnConfigReady);
    if (!Model::GetData(Model::UPDATE_STORY_VERSION)) return;

    // Cleared for a player with progress too, so that this choice isn't repeated.
    Model::SetData(Model::UPDATE_STORY_VERSION, false, false);
    // A player who has finished a level keeps the story that it belongs to.
    const bool isNew = Model::GetData(Model::LAST_LEVEL_ID_COMPLETE) == -1;
    if (isNew) UseStoryVersion(RemoteConfig::Instance()->storyVersion);
    Persistence::Save();
    // The model is asked rather than the configuration, because UseStoryVersion may have turned an
    // unknown number into the default, and then no event is due.
    if (isNew && Model::GetData(Model::STORY_VERSION) != Model::DEFAULT_STORY_VERSION) OnStorySettingsUpdated.Raise();
}

void Game::InitGameTutorial() {
    gameTutorialStep = Model::GetData(Model::GAME_TUTORIAL_STEP);
    inGameTutorial = gameTutorialStep <= stepContinuePlay;
    if (!inGameTutorial) return;

    // A player past the first chapter has outgrown the tutorial, even if the stored step is still
    // one of its own.
    if (ChapterInProgress() > 0) {
        inGameTutorial = false;
        gameTutorialStep = stepDone;
        Model::SetData(Model::GAME_TUTORIAL_STEP, stepDone, true);
    } else if (Model::GetData(Model::BONUS_CHESTS_OPENED) == 0) {
        Model::SetData(Model::BONUS_CHEST, LocalNow(), true);
    }
}

void Game::GameTutorialStepComplete(int stepToComplete) {
    if (!inGameTutorial || stepToComplete != gameTutorialStep) return;
    // Worked out from the old step, so it must precede the next line: completing 2 leads to 3, but
    // completing 3 jumps to 100, not 4.
    inGameTutorial = gameTutorialStep != stepContinuePlay;
    gameTutorialStep = inGameTutorial ? gameTutorialStep + 1 : stepDone;
    Model::SetData(Model::GAME_TUTORIAL_STEP, gameTutorialStep, true);
    OnGameTutorialStepComplete.Raise();
    AnalyticsManager::TrackGameTutorialStep(gameTutorialStep);
}

void Game::MainWorldInitialized() {
    // Subscribed before Init, or a character that loads at once would go unnoticed.
    CustomizableCharacter::OnCharacterLoaded.Add(this, &Game::OnCharacterLoaded);
    CustomizableCharacter::Instance()->Init();
}

void Game::OnCharacterLoaded() {
    characterLoaded = true;
    CheckGameReady();
    CustomizableCharacter::OnCharacterLoaded.Remove(this, &Game::OnCharacterLoaded);
}

void Game::CheckGameReady() {
    OnGameTutorialStepComplete.Raise();
    // Without a main menu the hub would be a dead end.
    const bool hasMainMenu = UIManager::Instance()->HasMenu(UIMenuType::MAIN_MENU);
    // A developer's scene outranks the rest. A player at step 0 gets the tutorial level, while
    // steps 1 to 3 open the main menu just as a finished tutorial does.
    if (debugLoad) {
        LoadScene(sceneToLoad);
    } else if ((inGameTutorial && gameTutorialStep == stepLevelTutorial) || !hasMainMenu) {
        LoadLevel(tutorialLevelId);
    } else {
        UIManager::Instance()->GotoMenu(UIMenuType::MAIN_MENU, false);
    }
}

void Game::OnMenuChange(UIMenuType menu, UIMenuType /*oldMenu*/) {
    if (menu == UIMenuType::MAIN_MENU || menu == UIMenuType::QUESTS_ROOM) UnloadScenes();
    if (menu == UIMenuType::LEVEL_COMPLETE) {
        RequestNotificationsAfter(requestLevelNotificationAuthorization, levelPromptDelay);
    }
}

void Game::OnWindowOpened(WindowType window, bool open) {
    if (open) return;
    if (window == WindowType::REWARD)
        RequestNotificationsAfter(requestChestNotificationAuthorization, chestPromptDelay);
    // The flag is cleared as it is read, so an ordinary closing of this window later on doesn't
    // complete the ad again.
    if (window == WindowType::MORE_GAMES && std::exchange(showingReplacementAd, false)) {
        Ads::ReplacementRewardedAdComplete();
    }
}

void Game::RequestNotificationsAfter(bool& pending, float delay) {
    // Clears the caller's own flag through the reference even when asking isn't possible, so the
    // request is dropped rather than kept for later.
    if (!std::exchange(pending, false) || !Notifications::CanRequest()) return;
    CallLater("RequestNotificationsAutorization", delay, [this] { RequestNotificationsAutorization(); });
}

void Game::RequestNotificationsAutorization() {
    StartCoroutine(Notifications::RequestAuthorization());
    Notifications::UpdateStartNotifications();
    Notifications::ScheduleNotification(Notifications::dailyChallengeId);
}

}  // namespace orvex
