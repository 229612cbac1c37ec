/*
 * Decides when ads may run and brings the game back once they end. Interstitial requests that are
 * refused go straight to ContinueAfterAd, and the others get there through InterstitialAdComplete,
 * so the game moves on either way. Rewarded ads lock the UI until RewardedAdComplete has paid,
 * unlocked it and told its listeners. Both kinds share lastAdTime, which spaces out the
 * interstitials.
 */
#include "core/LocalTime.h"
#include "core/flow/Game.h"
#include "core/flow/InGameCurrency.h"
#include "core/save/Model.h"
#include "core/settings/RemoteConfig.h"
#include "engine/base/Log.h"
#include "engine/base/Names.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/Windows.h"
#include "ui/windows/HelpWindow.h"

namespace orvex {

using namespace engine;
using AdType = Ads::AdType;

namespace {

/// The window that stands in for an ad can't be closed sooner.
constexpr float replacementViewingTime = 3;

const char* Verdict(bool success) {
    return success ? "True" : "False";
}

void Grant(CurrencyType currency, int amount) {
    InGameCurrency::AddCurrency(currency, amount, false, true);
}

}  // namespace

bool Game::CanShowInterstitial() const {
    // Both conditions must hold, and the cooldown must be exceeded: at exactly
    // interstitialAdCooldownSeconds the answer is still no.
    const Tuning& tuning = *RemoteConfig::Instance();
    return Model::GetData(Model::LAST_LEVEL_ORDER_COMPLETE) >= tuning.interstitialAdLevelOrder &&
           The<Clock>().Now() - lastAdTime > tuning.interstitialAdCooldownSeconds;
}

void Game::ShowInterstitialAd(AdType adType) {
    if (!CanShowInterstitial()) return ContinueAfterAd(adType);
    Transition::Instance()->StartTransition(Transition::TransitionType::Interstitial);
    Ads::ShowInterstitialAd(adType);
}

void Game::InterstitialAdComplete(AdType adType, bool success) {
    // A failed ad leaves the cooldown as it was, so the next request may try again at once.
    if (success) ResetInterstitialAdTime();
    AdStarted(false);
    ContinueAfterAd(adType);
    log::Info("InterstitialAd Complete: {}", Verdict(success));
}

void Game::ShowRewardedAd(AdType adType) {
    UIManager::Instance()->Lock(true);
    Ads::ShowRewardedAd(adType);
}

void Game::ShowRewardMultiplierAd(const Reward& targetReward) {
    // Kept until PayAdReward takes it, because the ad's result brings only the ad type.
    rewardToMultiply = targetReward;
    ShowRewardedAd(AdType::RewardedRewardMultiplier);
}

void Game::RewardedAdComplete(AdType adType, bool success) {
    log::Info("RewardAd {} Complete: {}", EnumName(adType), Verdict(success));
    AdStarted(false);
    // Paid before the event is raised, so listeners see the new balance.
    if (success) PayAdReward(adType);
    UIManager::Instance()->Lock(false);
    OnRewardedAdComplete.Raise(adType, success);
}

// The lock and the sound are left alone: they may belong to another ad by now.
void Game::RewardArrivedLate(AdType adType) {
    PayAdReward(adType);
    OnRewardedAdComplete.Raise(adType, true);
}

void Game::PayAdReward(AdType adType) {
    const Tuning& tuning = *RemoteConfig::Instance();
    // Where help costs an ad, the help is the reward, and its window gives it.
    if (adType == AdType::RewardedShop || (adType == AdType::RewardedHelp && !tuning.doHintsCostAds)) {
        Grant(CurrencyType::Battery, tuning.rewardedAdBatteries);
    } else if (adType == AdType::RewardedToken) {
        Grant(CurrencyType::ArcadeToken, 1);
    } else if (adType == AdType::RewardedMultiplier) {
        RewardMultiplierBatteries();
    } else if (adType == AdType::RewardedRewardMultiplier && rewardToMultiply) {
        // Taken out as it is paid, so a second result for the same ad finds nothing to pay. The
        // same amount is added once more: a reward of 20 batteries brings another 20. Other reward
        // types add nothing.
        const Reward reward = *std::exchange(rewardToMultiply, std::nullopt);
        if (reward.rewardType == RewardType::Battery) Grant(CurrencyType::Battery, reward.amount);
        if (reward.rewardType == RewardType::ArcadeToken) Grant(CurrencyType::ArcadeToken, reward.amount);
    }
    // A rewarded ad also restarts the interstitial cooldown, whatever it paid.
    ResetInterstitialAdTime();
}

void Game::RewardedAdLoadFailed() {
    showingReplacementAd = true;
    if (auto* help = Windows::Instance()->Find<HelpWindow>()) help->HideCounter();
    Windows::Instance()->OpenWindow(WindowType::MORE_GAMES);
    // Ends the lock that ShowRewardedAd took, before the timed one for the replacement window
    // begins.
    UIManager::Instance()->Lock(false);
    UIManager::Instance()->Lock(true, true, replacementViewingTime);
}

void Game::StartAdTimeout() {
    CancelCall("AdTimedOut");
    CallLater("AdTimedOut", RemoteConfig::Instance()->adLoadTimeoutSeconds, Ads::TimedOut);
}

void Game::AdStarted(bool flag) {
    // Runs for both values of the flag: an ad that has started or ended must not time out any
    // more.
    CancelCall("AdTimedOut");
    OnAdStarted.Raise(flag);
}

void Game::ResetInterstitialAdTime() {
    lastAdTime = The<Clock>().Now();
}

bool Game::CanShowPromo() const {
    using Minutes = std::chrono::duration<double, std::chrono::minutes::period>;
    // Counted in fractions, so 90 seconds are 1.5 minutes and aren't cut to 1 before the
    // comparison.
    const Minutes sinceLast = LocalNow() - Model::GetData(Model::LAST_PROMO_TIME);
    return ChapterInProgress() > 0 && sinceLast.count() >= RemoteConfig::Instance()->gamePromoCooldownMinutes;
}

}  // namespace orvex
