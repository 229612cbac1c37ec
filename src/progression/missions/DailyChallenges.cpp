#include "progression/missions/DailyChallenges.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/LocalTime.h"
#include "core/OrvexUtils.h"
#include "core/level/Level.h"
#include "core/save/Model.h"
#include "core/services/Achievements.h"
#include "core/services/AnalyticsManager.h"
#include "core/services/Notifications.h"
#include "core/settings/PuzzleSettings.h"
#include "core/settings/RemoteConfig.h"
#include "core/settings/SceneSetting.h"
#include "engine/scene/Class.h"
#include "ui/framework/UIManager.h"

namespace orvex {

using namespace engine;

namespace {

constexpr float puzzleFadeSeconds = 0.2f;

/// The record in the save, which a damaged save may lack.
DailyChallengeData* SavedRecord() {
    return std::get_if<DailyChallengeData>(Model::Find(Model::DAILY_CHALLENGE.name));
}

bool IsLevelItem(const DailyChallengeItem& item) {
    return item.levelSettings != nullptr;
}

}  // namespace

ENGINE_CLASS(DailyChallenges);
void DailyChallenges::Describe(Class<DailyChallenges>& c) {
    c.Field("settings", &DailyChallenges::settings).Required();
}

void DailyChallenges::Init() {
    replaceReward =
        ChallengeReward{{.rewardType = RewardType::Battery, .amount = 1, .skinReward = {}}, replaceRewardId};
    UpdateActiveChallenge(true);
    if (Model::GetData(Model::FIRST_RUN)) {
        CalculateNextChallengeReset(true);
    } else if (const DateTime due = Model::GetData(Model::CHALLENGE_RESET_TIME); due <= LocalNow()) {
        ChallengeExpired();
    } else {
        nextChallengeResetTime = due;
    }
    Game::OnLevelStateEvent.Add(this, &DailyChallenges::OnLevelStateEvent);
    Puzzles::OnPuzzleEvent.Add(this, &DailyChallenges::OnPuzzleEvent);
    UIManager::OnMenuChange.Add(this, &DailyChallenges::OnMenuChange);
    RemoteConfig::OnConfigReady.Add(this, &DailyChallenges::OnConfigReady);
    inited = true;
}

void DailyChallenges::Destroyed() {
    Game::OnLevelStateEvent.Remove(this, &DailyChallenges::OnLevelStateEvent);
    Puzzles::OnPuzzleEvent.Remove(this, &DailyChallenges::OnPuzzleEvent);
    UIManager::OnMenuChange.Remove(this, &DailyChallenges::OnMenuChange);
    RemoteConfig::OnConfigReady.Remove(this, &DailyChallenges::OnConfigReady);
}

void DailyChallenges::Update() {
    if (inited && GetRemainingTime() <= 0) ChallengeExpired();
}

// The day

DateTime DailyChallenges::NextResetAfter(DateTime now) {
    using std::chrono::days, std::chrono::hours;
    const DateTime today{std::chrono::floor<days>(now.sinceYearOne)};
    const DateTime candidate = today + hours(resetHour);
    // At the very moment of the change it has happened, so the next one is tomorrow's.
    return now >= candidate ? candidate + days(1) : candidate;
}

void DailyChallenges::CalculateNextChallengeReset(bool save) {
    nextChallengeResetTime = NextResetAfter(LocalNow());
    Model::SetData(Model::CHALLENGE_RESET_TIME, nextChallengeResetTime, save);
}

float DailyChallenges::GetRemainingTime() const {
    return std::chrono::duration<float>(nextChallengeResetTime - LocalNow()).count();
}

void DailyChallenges::ChallengeExpired() {
    NextChallenge();
    CalculateNextChallengeReset(true);
    Notifications::ScheduleNotification(Notifications::dailyChallengeId);
}

void DailyChallenges::NextChallenge() {
    if (!currentChallengeData) UpdateActiveChallenge(false);
    const int endingId = currentChallengeData ? currentChallengeData->id : -1;
    if (isPlayingChallenge && lastChallengeId == endingId) UIManager::Instance()->ShowTimeUp();
    isPlayingChallenge = false;

    const auto& challenges = settings->challenges;
    if (challenges.empty()) return;
    const auto ending = std::ranges::find(challenges, endingId, [](const auto& challenge) { return challenge->id; });
    const auto index = ending == challenges.end() ? -1 : std::distance(challenges.begin(), ending);
    const DailyChallengeSetting& next = *challenges[(index + 1) % std::ssize(challenges)];

    const ChallengeReward reward = GetCurrentReward();
    DailyChallengeData record(next.id, reward.id);
    if (!CanClaimReward(reward)) {
        const ChallengeReward* unclaimed = GetLastUnclaimedReward();
        record.rewardId = unclaimed ? unclaimed->id : RefreshedReplaceReward().id;
    }
    Model::SetData(Model::DAILY_CHALLENGE, record, false);
    UpdateActiveChallenge(true);
    UIManager::Instance()->UpdateExclamations();
}

// The record

void DailyChallenges::UpdateActiveChallenge(bool sendUpdateEvent) {
    currentChallengeData = SavedRecord();
    if (!currentChallengeData) return;
    MendUnknownReward();
    currentSetting = settings->GetChallengeSetting(currentChallengeData->id);
    if (sendUpdateEvent && currentSetting) OnChallengeUpdated.Raise(*currentSetting);
}

void DailyChallenges::MendUnknownReward() {
    const int rewardId = currentChallengeData->rewardId;
    if (rewardId == replaceRewardId || RemoteConfig::Instance()->GetDailyChallengReward(rewardId)) return;
    const ChallengeReward* unclaimed = GetLastUnclaimedReward();
    currentChallengeData->rewardId = unclaimed ? unclaimed->id : replaceRewardId;
}

void DailyChallenges::StoreRecord(bool save) {
    if (!currentChallengeData) return;
    Model::SetData(Model::DAILY_CHALLENGE, *currentChallengeData, save);
    currentChallengeData = SavedRecord();
}

const ChallengeReward& DailyChallenges::RefreshedReplaceReward() {
    replaceReward.amount = RemoteConfig::Instance()->dailyChallengeBatteryReward;
    return replaceReward;
}

ChallengeReward DailyChallenges::GetCurrentReward() {
    if (!currentChallengeData) UpdateActiveChallenge(false);
    if (!currentChallengeData) return RefreshedReplaceReward();
    if (currentChallengeData->rewardId == replaceRewardId) return RefreshedReplaceReward();
    if (const ChallengeReward* reward =
            RemoteConfig::Instance()->GetDailyChallengReward(currentChallengeData->rewardId))
        return *reward;
    MendUnknownReward();
    return GetCurrentReward();
}

bool DailyChallenges::CanClaimReward(const ChallengeReward& reward) const {
    if (std::ranges::count(Model::GetData(Model::DAILY_CHALLENGE_REWARDS), reward.id)) return false;
    return reward.rewardType != RewardType::Skin || !Game::Instance()->IsCharacterPartUnlocked(reward.skinReward);
}

const ChallengeReward* DailyChallenges::GetLastUnclaimedReward() const {
    const std::vector<ChallengeReward>& rewards = RemoteConfig::Instance()->dailyChallengeRewards;
    const auto found = std::ranges::find_if(rewards, [this](const auto& reward) { return CanClaimReward(reward); });
    return found == rewards.end() ? nullptr : &*found;
}

bool DailyChallenges::ContainsChallengeReward(CharacterPart part) const {
    return std::ranges::any_of(RemoteConfig::Instance()->dailyChallengeRewards, [&](const ChallengeReward& reward) {
        return reward.rewardType == RewardType::Skin && reward.skinReward.id == part.id;
    });
}

// The items

std::string DailyChallenges::GetChallengeItemKey(const DailyChallengeItem& item) {
    if (IsLevelItem(item)) return OrvexUtils::GetGameSceneName(item.levelSettings->id, false);
    return fmt::format("Puzzle{}{}", item.puzzleSettings.puzzleId, item.puzzleSettings.difficultyId);
}

bool DailyChallenges::IsChallengeComplete() const {
    if (!currentChallengeData) return true;
    // A challenge that the settings have lost can't be finished; the next day replaces it.
    if (!currentSetting) return false;
    return std::ranges::all_of(currentSetting->challengeItems,
                               [this](const auto& item) { return IsChallengeItemComplete(item); });
}

bool DailyChallenges::IsChallengeItemComplete(const DailyChallengeItem& item) const {
    return currentChallengeData && std::ranges::count(currentChallengeData->completedItems, GetChallengeItemKey(item));
}

bool DailyChallenges::IsChallengeClaimed() const {
    return !currentChallengeData || currentChallengeData->claimed;
}

void DailyChallenges::OnLevelStateEvent(Game::LevelState state, const Ref<Level>& level) {
    if (state != Game::LevelState::Completed || !level || !currentSetting) return;
    const Asset<LevelSceneSetting> setting = Game::Instance()->GetLevelSettingById(level->id);
    if (!setting || setting->levelType != LevelType::Challenge) return;
    const auto& items = currentSetting->challengeItems;
    const auto item = std::ranges::find_if(
        items, [&](const auto& each) { return IsLevelItem(each) && each.levelSettings->id == setting->id; });
    // Game flow writes the save once it has recorded the level.
    if (item != items.end()) CompleteChallengeItem(&*item, false);
}

void DailyChallenges::OnPuzzleEvent(Puzzles::PuzzleEvent event, Puzzle& puzzle) {
    if (event != Puzzles::PuzzleEvent::Complete || puzzle.loadType != Puzzle::PuzzleLoadType::Challenge) return;
    if (!currentSetting || !puzzle.sceneSettings || !puzzle.currentDifficultySetting) return;
    const PuzzleSettings solved{puzzle.sceneSettings->id, puzzle.currentDifficultySetting->difficultyId};
    const auto& items = currentSetting->challengeItems;
    const auto item = std::ranges::find(items, solved, &DailyChallengeItem::puzzleSettings);
    if (item != items.end()) CompleteChallengeItem(&*item, true);
}

void DailyChallenges::CompleteChallengeItem(const DailyChallengeItem* item, bool save) {
    if (!item || !currentChallengeData) return;
    const std::string key = GetChallengeItemKey(*item);
    if (std::ranges::count(currentChallengeData->completedItems, key)) return;
    currentChallengeData->completedItems.push_back(key);
    const int done = static_cast<int>(currentChallengeData->completedItems.size());
    const int id = currentChallengeData->id;
    StoreRecord(save);
    OnChallengeItemUpdate.Raise();
    const auto count = currentSetting ? currentSetting->challengeItems.size() : 1;
    AnalyticsManager::TrackChallengeProgress(id, static_cast<float>(done) / static_cast<float>(count));
    if (IsChallengeComplete()) Achievements::AwardAchievement(challengeAchievement);
}

// The player

void DailyChallenges::LoadChallenge(const DailyChallengeItem& item) {
    UIManager::Instance()->OnChallengeLoaded();
    Game& game = *Game::Instance();
    game.UnloadScenes();
    isPlayingChallenge = true;
    lastChallengeId = currentChallengeData ? currentChallengeData->id : -1;
    if (IsLevelItem(item)) return game.LoadScene(item.levelSettings);
    game.OpenPuzzle(item.puzzleSettings, Puzzle::PuzzleLoadType::Challenge, colors::black, false, puzzleFadeSeconds, 0);
}

void DailyChallenges::ClaimReward() {
    if (!currentChallengeData) return;
    const ChallengeReward reward = GetCurrentReward();
    currentChallengeData->claimed = true;
    const int id = currentChallengeData->id;
    Game::Instance()->ClaimReward(reward, true, false, true);
    StoreRecord(false);
    Model::ChallengeRewardClaimed(reward.id);
    AnalyticsManager::TrackChallengeClaim(id);
    UIManager::Instance()->UpdateExclamations();
}

void DailyChallenges::OnMenuChange(UIMenuType menu, UIMenuType /*oldMenu*/) {
    if (menu == UIMenuType::MAIN_MENU || menu == UIMenuType::QUESTS_ROOM) isPlayingChallenge = false;
}

void DailyChallenges::OnConfigReady() {
    RefreshedReplaceReward();
    UpdateActiveChallenge(true);
    RemoteConfig::OnConfigReady.Remove(this, &DailyChallenges::OnConfigReady);
    Notifications::ScheduleNotification(Notifications::dailyChallengeId);
}

}  // namespace orvex
