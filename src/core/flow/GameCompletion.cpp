/*
 * Turns a finished level into saved progress, stars and notifications, then leads the player
 * onward. LevelComplete records and saves everything before SceneCompleted picks the next scene or
 * menu. Leaving or restarting goes through ShowLevelAd, and ContinueAfterAd resumes once the ad is
 * over or refused. The choice between the two waits in restartLevel meanwhile.
 */
#include <algorithm>

#include "core/flow/Game.h"
#include "core/flow/Main.h"
#include "core/level/Level.h"
#include "core/save/Model.h"
#include "core/save/Persistence.h"
#include "core/services/AnalyticsManager.h"
#include "core/services/Notifications.h"
#include "core/settings/RemoteConfig.h"
#include "ui/framework/UIManager.h"
#include "ui/map/LevelSelect.h"

namespace orvex {

using namespace engine;
using AdType = Ads::AdType;

namespace {

/// The step that each of the story's first levels completes. The craft table has the one between.
constexpr std::array tutorialSteps{Game::stepLevelTutorial, Game::stepFirstPlay, Game::stepContinuePlay};
constexpr int batteriesForStar = 3;

Ref<LevelSelect> ChapterMap() {
    const Ref<UIManager> ui = UIManager::Instance();
    return ui ? ui->GetMenu(UIMenuType::LEVEL_SELECT).As<LevelSelect>() : nullptr;
}

}  // namespace

void Game::LevelComplete() {
    const Asset<LevelSceneSetting> settings = GetLevelSettingById(levelId);
    if (!level || !settings) return;
    OnLevelStateEvent.Raise(LevelState::Completed, level);

    const int order = GetLevelOrderById(levelId);
    // The order is the index into the steps, so the first three levels each complete one and later
    // levels none. A negative order is skipped too.
    if (order >= 0 && order < std::ssize(tutorialSteps)) GameTutorialStepComplete(tutorialSteps[order]);
    RecordProgress(*settings);
    // Must come before CalculateLevelStars, which reads this count; the reward multiplier uses it
    // later as well.
    collectedLevelBatteries = level->GetCollectedBatteries();
    CalculateLevelStars(*settings);
    Persistence::Save();

    // Relies on RecordProgress having moved the last completed level. Challenges don't change
    // that, so they need no update.
    if (settings->levelType != LevelType::Challenge) UpdateChapterNotification();
    if (GetRegularLevelOrder(levelId) == RemoteConfig::Instance()->rateUsLevelOrder) Main::Instance()->InitReview();
    if (levelId == notificationsLevelId) requestLevelNotificationAuthorization = true;
    AnalyticsManager::TrackLevelBatteries(levelId, collectedLevelBatteries);
    SceneCompleted();
}

void Game::RecordProgress(const LevelSceneSetting& settings) {
    if (settings.levelType == LevelType::Challenge) return;
    if (settings.levelType == LevelType::Alternative) {
        std::vector<int>& paid = Model::GetData(Model::COMPLETED_ALTERNATIVE);
        // An alternative level pays its reward only the first time.
        if (std::ranges::count(paid, settings.id) > 0) return;
        // Paying in batteries writes the file, which must not show the one without the other.
        paid.push_back(settings.id);
        // Shows the popup but leaves saving to LevelComplete, and a reward that can't be given
        // isn't replaced.
        ClaimReward(settings.reward, true, false, false);
        if (const Ref<LevelSelect> map = ChapterMap()) map->SetOpenReward(true);
    } else if (const int order = GetRegularLevelOrder(settings.id);
               order > Model::GetData(Model::LAST_LEVEL_ORDER_COMPLETE)) {
        Model::SetData(Model::LAST_LEVEL_ORDER_COMPLETE, order, false);
        Model::SetData(Model::LAST_LEVEL_ID_COMPLETE, settings.id, false);
    }
}

void Game::CalculateLevelStars(const LevelSceneSetting& settings) {
    // One star each for enough batteries, no skipped puzzle and no hint. With 4 batteries, no skip
    // and a hint used, the flags are true, true, false and the level earns 2 stars.
    levelStarsInfo = {collectedLevelBatteries >= batteriesForStar, !level->puzzleSkipped, !level->hintUsed};
    const int stars = static_cast<int>(std::ranges::count(levelStarsInfo, true));

    std::vector<LevelStarsData>& records = Model::GetData(Model::LEVEL_STARS);
    const auto record = std::ranges::find(records, settings.id, &LevelStarsData::levelId);
    if (record == records.end()) {
        records.push_back({settings.id, stars, settings.levelType});
    } else {
        // The best result stays: 2 stars after an earlier 3 leave the record at 3. The flags in
        // levelStarsInfo still describe this latest run.
        record->stars = std::max(record->stars, stars);
    }
}

void Game::UpdateChapterNotification() {
    // With no known last completed level, any notification already scheduled is left as it is.
    if (!GetLevelSettingById(Model::GetData(Model::LAST_LEVEL_ID_COMPLETE))) return;
    const int chapter = ChapterInProgress();
    if (chapter < 0 || chapter >= std::ssize(sceneSettings->chapters)) {
        return Notifications::CancelNotification(Notifications::finishChapterId);
    }
    // The same suffix, such as "_2" for chapter 2, is passed for both texts.
    const std::string suffix = "_" + std::to_string(chapter);
    Notifications::ScheduleNotification(Notifications::finishChapterId, suffix, suffix);
}

void Game::NextLevel() {
    ShowLevelAd();
}

void Game::RestartLevel() {
    OnLevelStateEvent.Raise(LevelState::Restarted, level);
    // Set before the ad is requested, because a refused ad calls ContinueAfterAd right away.
    restartLevel = true;
    ShowLevelAd();
}

void Game::ShowLevelAd() {
    const bool isChallenge = level && IsLevelOfType(levelId, LevelType::Challenge);
    ShowInterstitialAd(isChallenge ? AdType::InterstitialChallengeLevel : AdType::InterstitialLevel);
}

void Game::ContinueAfterAd(AdType adType) {
    if (adType == AdType::InterstitialLevel || adType == AdType::InterstitialChallengeLevel) {
        // Reading the flag also clears it, so a later NextLevel doesn't restart the level again.
        std::exchange(restartLevel, false) ? LoadLevel(levelId) : LeaveLevel();
    } else if (adType == AdType::InterstitialArcade || adType == AdType::InterstitialChallengePuzzle) {
        UIManager::Instance()->DisconnectPuzzle(true);
    }
}

void Game::LeaveLevel() {
    UnloadScenes();
    // The map follows only once the tutorial has reached stepContinuePlay, and not after the level
    // that completes the story; otherwise the main menu does.
    const bool mapIsNext = gameTutorialStep >= stepContinuePlay && levelId != storyCompleteLevelId;
    UIMenuType next = mapIsNext ? UIMenuType::LEVEL_SELECT : UIMenuType::MAIN_MENU;
    // A challenge returns to its own room whatever the tutorial step, and leaves the map's
    // automatic play and selection alone.
    if (IsLevelOfType(levelId, LevelType::Challenge)) {
        next = UIMenuType::QUESTS_ROOM;
    } else if (const Ref<LevelSelect> map = ChapterMap(); map && mapIsNext) {
        map->SetAutoPlay(true);
        map->SetAutoSelect(true);
    }
    UIManager::Instance()->GotoMenu(next, false);
}

}  // namespace orvex
