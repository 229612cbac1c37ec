/*
 * Follows the current menu and the craft table to know which help to offer, then fills the
 * window's texts, price and layout from that state on opening. The state is kept up to date by
 * events even while the window is closed, so Init must run before the first menu change that
 * matters. Pressing the help button spends batteries and carries out the help, while a finished ad
 * either pays for the help directly or leads to a battery collection, depending on the remote
 * configuration.
 */
#include "ui/windows/HelpWindow.h"

#include <fmt/core.h>

#include "core/OrvexUtils.h"
#include "core/flow/Game.h"
#include "core/flow/InGameCurrency.h"
#include "core/guidance/Hints.h"
#include "core/settings/RemoteConfig.h"
#include "engine/base/Random.h"
#include "engine/canvas/Rectangle.h"
#include "engine/scene/Class.h"
#include "progression/crafting/Artefacts.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/LocalizedText.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/Windows.h"
#include "ui/widgets/RectCollapse.h"

namespace orvex {

using namespace engine;

namespace {}  // namespace

// Stays outside the unnamed namespace because the header declares Explanation with this type in
// orvex; inside, it would be a different type and the definition wouldn't match.
struct Wording {
    const char* title;
    const char* button;
    /// Followed by a number.
    const char* explanation;
    const char* adForHelp;
};

namespace {

/// By state. At the craft table the explanation is a question with the count of fragments.
constexpr Wording wordings[] = {
    {"showHintTitle", "showHint", "hintSubText", "watchRewardedVideoHint"},
    {"skipPuzzleTitle", "skipPuzzle", "puzzleSubText", "watchRewardedVideoPuzzle"},
    {"assembleTitle", "assemble", "add", "watchRewardedVideoHint"},
    {"collectTitle", "collect", "collect", "watchRewardedVideoCollect"},
    {"craftingHelp", "ok", "craftingHowTo", "watchRewardedVideoHint"},
};
/// The how-to needs more room than an offer.
constexpr float howToHeightFactor = 1.4f;
// Concerns hints and puzzles, whose explanation is the start of a text key: a drawn 2 turns
// "hintSubText" into "hintSubText2".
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

// The text area's size is taken here, before UpdateState can stretch it. Without a Rectangle it
// stays zero, which UpdateState reads as nothing to resize.
void HelpWindow::Init(IUIParent* newParent) {
    Window::Init(newParent);
    UIManager::OnMenuChange.Add(this, &HelpWindow::OnMenuChange);
    Artefacts::OnArtefactChanged.Add(this, &HelpWindow::OnArtefactChanged);
    if (const auto* area = subText->GetObject().Get<Rectangle>()) subTextDefaultSize = area->Size();
    Game::OnRewardedAdComplete.Add(this, &HelpWindow::OnRewardedAdComplete);
}

// Menus other than these three leave the state as it was.
void HelpWindow::OnMenuChange(UIMenuType menu, UIMenuType) {
    if (menu == UIMenuType::LEVEL) targetMenuState = State::Hint;
    if (menu == UIMenuType::PUZZLE) targetMenuState = State::SkipPuzzle;
    if (menu == UIMenuType::CRAFT) targetMenuState = CraftState();
}

// Artefacts may change while another menu is up, and the hint or puzzle state must then survive,
// hence the check for the craft screen.
void HelpWindow::OnArtefactChanged(int) {
    const Ref<UIManager> ui = UIManager::Instance();
    if (ui && ui->CurrentMenu() && ui->CurrentMenu()->screen == UIMenuType::CRAFT) targetMenuState = CraftState();
}

// Collecting goes before assembling when both are possible. A missing table falls back to the
// how-to, which needs no table.
HelpWindow::State HelpWindow::CraftState() {
    const Ref<Artefacts> table = Artefacts::Instance();
    if (!table || table->CanUseHelp()) return State::CraftHelp;
    return table->CanCollect() ? State::Collect : State::Assemble;
}

// Switches the counter back on, so HideCounter has an effect only when called after this.
void HelpWindow::Open(float delay) {
    counter->SetActive(true);
    Window::Open(delay);
    watchRewardText->SetText(fmt::format("+{}", RemoteConfig::Instance()->rewardedAdBatteries));
    UpdateState();
}

// The window may close while an ad is still pending; the reset keeps "wait" from greeting the next
// opening.
void HelpWindow::Close() {
    Window::Close();
    SetWatchText("watch");
}

void HelpWindow::HideCounter() {
    counter->SetActive(false);
}

// A hint that is already active also rules out a new one. The how-to counts as no offer, which
// turns the action button into a plain "ok" that closes the window.
bool HelpWindow::CanHelp() const {
    switch (targetMenuState) {
        case State::Hint: return !Hints::hasActiveHint && Hints::HasHints();
        case State::CraftHelp: return false;
        default: return true;
    }
}

int HelpWindow::Price() const {
    const Ref<Artefacts> table = Artefacts::Instance();
    switch (targetMenuState) {
        case State::Hint: return Hints::GetHintCost();
        case State::SkipPuzzle: return Puzzles::GetPuzzleSkipCost();
        case State::Assemble: return table ? table->GetArtefactCost() : 0;
        case State::Collect: return table ? table->GetCollectArtefactCost() : 0;
        case State::CraftHelp: return 0;
    }
    return 0;
}

// For fragments it builds a question: if the texts read like their keys and the count is 3,
// Assemble gives "Add 3 Fragments?". For hints and puzzles each call draws anew, so the wording
// can differ between openings.
std::string HelpWindow::Explanation(const Wording& wording, bool hasOffer) const {
    const Ref<Artefacts> table = Artefacts::Instance();
    switch (targetMenuState) {
        case State::Assemble:
        case State::Collect: {
            const std::string count = !table                               ? ""
                                      : targetMenuState == State::Assemble ? table->GetUnusedFragmentCountText()
                                                                           : table->GetUnCollectedFragmentCountText();
            return fmt::format("{} {} {}?",
                               OrvexUtils::CapitalizeFirstCharacter(Language::GetText(wording.explanation)), count,
                               OrvexUtils::CapitalizeFirstCharacter(Language::GetText("fragments")));
        }
        case State::CraftHelp: return Language::GetText(wording.explanation);
        default:
            return Language::GetText(
                hasOffer ? fmt::format("{}{}", wording.explanation, The<Random>().Range(0, explanationCount))
                         : "noHint");
    }
}

void HelpWindow::UpdateState() {
    // The state's position in the enum is the row: Collect is 3 and gets "collectTitle". A new or
    // moved state needs its row moved with it.
    const Wording& wording = wordings[static_cast<int>(targetMenuState)];
    const bool hasOffer = CanHelp();
    titleText->SetTextId(wording.title);
    subText->SetText(Explanation(wording, hasOffer));
    if (auto* area = subText->GetObject().Get<Rectangle>(); area && subTextDefaultSize != Vec2(0)) {
        // Scaled from the size stored in Init, not the current one, so openings don't add up: 100
        // becomes 140 for the how-to and 100 again for an offer.
        const float height = targetMenuState == State::CraftHelp ? howToHeightFactor : 1;
        area->SetSize({subTextDefaultSize.x, subTextDefaultSize.y * height});
    }
    helpButtonText->SetTextId(hasOffer ? wording.button : "ok");
    helpCostText->SetText(fmt::format("-{}", Price()));
    adForHintText->SetTextId(wording.adForHelp);
    helpAction->Enable(true, true);
    UpdateWindow(hasOffer);
}

// Three layouts come out of this. Without an offer the action button stays, the ad groups go and
// the height is 0.63. With a battery price the action button, its cost and the ad group show at
// full height. With an ad as the price, its container replaces the action button at 0.97.
void HelpWindow::UpdateWindow(bool hasOffer) {
    const bool costsAd = hasOffer && HelpCostsAds();
    const bool costsBatteries = hasOffer && !HelpCostsAds();
    helpAction->GetObject().SetActive(!costsAd);
    watchAdGroup->SetActive(costsBatteries);
    adForHintContainer->SetActive(costsAd);
    showHintCostButton->Collapse(!costsBatteries);
    // Set before Collapse, so that the collapse works with the height for this case.
    windowCollapse->collapsedScale.y = hasOffer ? heightWithAdsOnly : heightWithoutOffer;
    windowCollapse->Collapse(!costsBatteries);
}

void HelpWindow::HandleButton(std::string_view buttonName) {
    if (buttonName == "HelpAction") HandleHelpAction(false);
    if (buttonName == "WatchAd") WatchAd();
}

// Called with false by the button, which pays in batteries, and with true after an ad that was
// itself the price. Without an offer it skips straight to closing.
void HelpWindow::HandleHelpAction(bool ignoreCost) {
    if (CanHelp()) {
        // The order of the test matters: with ignoreCost set, SpendCurrency isn't called at all. A
        // failed payment leaves before any help is given.
        if (!ignoreCost && !InGameCurrency::SpendCurrency(CurrencyType::Battery, Price(), true)) {
            // Unless the shop has taken this window's place, the ad is the way to more.
            if (isOpen) {
                subText->SetText(Language::GetText("notEnoughBatteries"));
                watchAdGroup->GetInTree<CustomButton>()->Focus();
            }
            return;
        }
        const Ref<Artefacts> table = Artefacts::Instance();
        switch (targetMenuState) {
            case State::Hint: Hints::ShowHint(); break;
            case State::SkipPuzzle: Puzzles::SkipPuzzle(); break;
            case State::Assemble:
                // The window goes back before the table acts, and the return skips the closing
                // step at the end, which would otherwise go back a second time.
                if (isOpen) GoBack();
                if (table) table->AssembleArtefact();
                return;
            case State::Collect:
                if (isOpen) GoBack();
                // The state is assigned after this call, so it overrides one that
                // OnArtefactChanged may have chosen during it.
                if (table) table->CollectArtefact();
                // What was found can be placed next.
                targetMenuState = State::Assemble;
                return;
            case State::CraftHelp: break;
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
    // The event reports other kinds of ads too, such as the one for tokens.
    if (adType != Ads::AdType::RewardedHelp) return;
    SetWatchText("watch");
    if (!success) return;
    // The ad has paid for the help, so no batteries are spent.
    if (HelpCostsAds()) return HandleHelpAction(true);
    UIManager::Instance()->ShowCurrencyCollect(watchRewardText->GetObject().Position(), CurrencyType::Battery);
}

// Both labels change together, since the configuration decides which of their groups is visible.
void HelpWindow::SetWatchText(const std::string& key) {
    watchAdText->SetTextId(key);
    watchAdText2->SetTextId(key);
}

}  // namespace orvex
