#include "ui/windows/HelpWindow.h"

#include <fmt/core.h>

#include "core/flow/Game.h"
#include "core/flow/InGameCurrency.h"
#include "core/guidance/Hints.h"
#include "core/settings/RemoteConfig.h"
#include "engine/base/Random.h"
#include "engine/scene/Class.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/LocalizedText.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/Windows.h"
#include "ui/widgets/RectCollapse.h"

namespace orvex {

using namespace engine;

namespace {

struct Wording {
    const char* title;
    const char* button;
    /// Followed by a number.
    const char* explanation;
    const char* adForHelp;
};

/// By state.
constexpr Wording wordings[] = {
    {"showHintTitle", "showHint", "hintSubText", "watchRewardedVideoHint"},
    {"skipPuzzleTitle", "skipPuzzle", "puzzleSubText", "watchRewardedVideoPuzzle"},
};
constexpr int explanationCount = 4;

// Shares of the window's height.
constexpr float heightWithoutOffer = 0.63f;
constexpr float heightWithAdsOnly = 0.97f;

bool HelpCostsAds() {
    return RemoteConfig::Instance()->doHintsCostAds;
}

}  // namespace

ENGINE_CLASS(HelpWindow);
void HelpWindow::Describe(Class<HelpWindow>& c) {
    c.Base<Window>()
        .Field("titleText", &HelpWindow::titleText)
        .Field("subText", &HelpWindow::subText)
        .Field("counter", &HelpWindow::counter)
        .Field("windowCollapse", &HelpWindow::windowCollapse)
        .Field("helpAction", &HelpWindow::helpAction)
        .Field("helpButtonText", &HelpWindow::helpButtonText)
        .Field("helpCostText", &HelpWindow::helpCostText)
        .Field("showHintCostButton", &HelpWindow::showHintCostButton)
        .Field("watchAdGroup", &HelpWindow::watchAdGroup)
        .Field("watchRewardText", &HelpWindow::watchRewardText)
        .Field("watchAdText", &HelpWindow::watchAdText)
        .Field("adForHintContainer", &HelpWindow::adForHintContainer)
        .Field("adForHintText", &HelpWindow::adForHintText)
        .Field("watchAdText2", &HelpWindow::watchAdText2);
}

void HelpWindow::Init(IUIParent* newParent) {
    Window::Init(newParent);
    UIManager::OnMenuChange.Add(this, &HelpWindow::OnMenuChange);
    Game::OnRewardedAdComplete.Add(this, &HelpWindow::OnRewardedAdComplete);
}

void HelpWindow::OnMenuChange(UIMenuType menu, UIMenuType) {
    if (menu == UIMenuType::LEVEL) targetMenuState = State::Hint;
    if (menu == UIMenuType::PUZZLE) targetMenuState = State::SkipPuzzle;
}

void HelpWindow::Open(float delay) {
    counter->SetActive(true);
    Window::Open(delay);
    watchRewardText->SetText(fmt::format("+{}", RemoteConfig::Instance()->rewardedAdBatteries));
    UpdateState();
}

void HelpWindow::Close() {
    Window::Close();
    SetWatchText("watch");
}

void HelpWindow::HideCounter() {
    counter->SetActive(false);
}

bool HelpWindow::CanHelp() const {
    return targetMenuState != State::Hint || (!Hints::hasActiveHint && Hints::HasHints());
}

int HelpWindow::Price() const {
    return targetMenuState == State::Hint ? Hints::GetHintCost() : Puzzles::GetPuzzleSkipCost();
}

void HelpWindow::UpdateState() {
    const Wording& wording = wordings[static_cast<int>(targetMenuState)];
    const bool hasOffer = CanHelp();
    const std::string explanation = fmt::format("{}{}", wording.explanation, The<Random>().Range(0, explanationCount));
    titleText->SetTextId(wording.title);
    subText->SetText(Language::GetText(hasOffer ? explanation : "noHint"));
    helpButtonText->SetTextId(hasOffer ? wording.button : "ok");
    helpCostText->SetText(fmt::format("-{}", Price()));
    adForHintText->SetTextId(wording.adForHelp);
    helpAction->Enable(true, true);
    UpdateWindow(hasOffer);
}

void HelpWindow::UpdateWindow(bool hasOffer) {
    const bool costsAd = hasOffer && HelpCostsAds();
    const bool costsBatteries = hasOffer && !HelpCostsAds();
    helpAction->GetObject().SetActive(!costsAd);
    watchAdGroup->SetActive(costsBatteries);
    adForHintContainer->SetActive(costsAd);
    showHintCostButton->Collapse(!costsBatteries);
    windowCollapse->collapsedScale.y = hasOffer ? heightWithAdsOnly : heightWithoutOffer;
    windowCollapse->Collapse(!costsBatteries);
}

void HelpWindow::HandleButton(std::string_view buttonName) {
    if (buttonName == "HelpAction") HandleHelpAction(false);
    if (buttonName == "WatchAd") WatchAd();
}

void HelpWindow::HandleHelpAction(bool ignoreCost) {
    if (CanHelp()) {
        if (!ignoreCost && !InGameCurrency::SpendCurrency(CurrencyType::Battery, Price(), true)) {
            // Unless the shop has taken this window's place, the ad is the way to more.
            if (isOpen) {
                subText->SetText(Language::GetText("notEnoughBatteries"));
                watchAdGroup->GetInTree<CustomButton>()->Focus();
            }
            return;
        }
        if (targetMenuState == State::Hint) {
            Hints::ShowHint();
        } else {
            Puzzles::SkipPuzzle();
        }
    }
    // After an ad it may still be popping up again, and would refuse to go back.
    if (isOpen) ButtonsEnabled() ? GoBack() : Windows::Instance()->CloseWindow(true);
}

void HelpWindow::WatchAd() {
    SetWatchText("wait");
    Game::Instance()->ShowRewardedAd(Ads::AdType::RewardedHelp);
}

void HelpWindow::OnRewardedAdComplete(Ads::AdType adType, bool success) {
    if (adType != Ads::AdType::RewardedHelp) return;
    SetWatchText("watch");
    if (!success) return;
    if (HelpCostsAds()) return HandleHelpAction(true);
    UIManager::Instance()->ShowCurrencyCollect(watchRewardText->GetObject().Position(), CurrencyType::Battery);
}

void HelpWindow::SetWatchText(const std::string& key) {
    watchAdText->SetTextId(key);
    watchAdText2->SetTextId(key);
}

}  // namespace orvex
