/*
 * Presents one reward in three variants: a plain one, a currency that an ad can double, and one
 * that was replaced by batteries. SetData stores the reward and lays out icon, text and offer;
 * Open then adds what depends on the missions and the remote configuration, so SetData has to come
 * first. WatchAd puts the offer on hold until OnRewardedAdComplete either shows the doubled amount
 * or brings the offer back. Close starts the currency's flight unless an ad is still awaited.
 */
#include "ui/windows/RewardWindow.h"

#include <fmt/format.h>

#include "core/flow/Game.h"
#include "core/settings/RemoteConfig.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Rectangle.h"
#include "engine/scene/Class.h"
#include "progression/missions/Mission.h"
#include "progression/missions/Missions.h"
#include "progression/robot/CustomizableCharacter.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/LocalizedText.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/MissionInfoUpdater.h"

namespace orvex {

using namespace engine;

namespace {

constexpr float batteryTilt = 10;
/// The text makes room for the offer or the notice, and the OK button for the offer.
constexpr float textRise = 40;
constexpr float okButtonDrop = 30;

std::string InOneLine(const Reward& reward) {
    return fmt::format("{}", fmt::join(UIManager::GetRewardTexts(reward), " "));
}

}  // namespace

ENGINE_CLASS(RewardWindow);
void RewardWindow::Describe(Class<RewardWindow>& c) {
    c.Base<Window>()
        .Field("rewardIcon", &RewardWindow::rewardIcon)
        .Field("rewardText", &RewardWindow::rewardText)
        .Field("rewardConvertedText", &RewardWindow::rewardConvertedText)
        .Field("rewardConvertedEffect", &RewardWindow::rewardConvertedEffect)
        .Field("equip", &RewardWindow::equip)
        .Field("windowRect", &RewardWindow::windowRect)
        .Field("extendedSkinGroup", &RewardWindow::extendedSkinGroup)
        .Field("missionStateUpdater", &RewardWindow::missionStateUpdater)
        .Field("watch", &RewardWindow::watch)
        .Field("watchAdText", &RewardWindow::watchAdText)
        .Field("watchVfx", &RewardWindow::watchVfx)
        .Field("rewardMulitplied", &RewardWindow::rewardMulitplied)
        .Field("okButtonRect", &RewardWindow::okButtonRect);
}

void RewardWindow::Init(IUIParent* newParent) {
    Window::Init(newParent);
    // SetData and UpdateRewardState work from these recorded values and not from the current ones,
    // so that shifts and widening don't add up over several openings.
    defaultTextPosY = rewardText->GetObject().LocalPosition().y;
    defaultOkButtonPosY = okButtonRect->GetObject().LocalPosition().y;
    defaultWindowSize = windowRect->Size();
    Game::OnRewardedAdComplete.Add(this, &RewardWindow::OnRewardedAdComplete);
}

void RewardWindow::SetData(const Reward& reward, bool replaced) {
    currentReward = reward;
    replaceReward = replaced;
    rewardIcon->sprite = UIManager::Instance()->GetRewardTexture(reward);
    rewardIcon->SetEnabled(rewardIcon->sprite != nullptr);
    // Written for every reward, because the icon is reused and would otherwise keep a battery's
    // tilt.
    rewardIcon->GetObject().SetLocalEuler({0, 0, Currency() == CurrencyType::Battery ? batteryTilt : 0});
    UpdateRewardText(1);
    rewardMulitplied->SetActive(false);

    // There is no ad for a replaced reward, for one that isn't a currency, or during the tutorial.
    const bool offer = !Game::Instance()->inGameTutorial && Currency() && !replaced;
    watch->GetObject().SetActive(offer);
    EnableOffer(offer);
    Object& ok = okButtonRect->GetObject();
    // With an offer the button sits 30 below its recorded height, without one exactly on it. The
    // text rises by 40 for an offer or a replacement notice.
    ok.SetLocalPosition({ok.LocalPosition().x, defaultOkButtonPosY - (offer ? okButtonDrop : 0), 0});
    Object& text = rewardText->GetObject();
    text.SetLocalPosition({text.LocalPosition().x, defaultTextPosY + (offer || replaced ? textRise : 0), 0});
}

void RewardWindow::UpdateRewardState() {
    const Ref<Missions> missions = Missions::Instance();
    // Stays null for anything but a skin, and for a skin that no mission is found for; the window
    // then keeps its normal width and hides the equip button and the mission's details.
    const Mission* mission = currentReward.rewardType == RewardType::Skin && missions
                                 ? missions->GetMissionSkin(currentReward.skinReward)
                                 : nullptr;
    if (mission) {
        equip->Enable(true, true);
        missionStateUpdater->SetFullInfo(*mission);
    }
    // A window 400 wide becomes 700 wide when there is a mission to show.
    const float width = defaultWindowSize.x * (mission ? windowExtendMultiplier : 1);
    windowRect->SetSize({width, defaultWindowSize.y});
    equip->GetObject().SetActive(mission);
    extendedSkinGroup->SetActive(mission);
}

void RewardWindow::Open(float delay) {
    rewardMulitplied->SetActive(false);
    UpdateRewardState();
    rewardConvertedEffect->Enable(replaceReward);
    // The notice names the configured battery amount and not the amount of the reward that was
    // replaced.
    const Reward paid{.amount = RemoteConfig::Instance()->dailyChallengeBatteryReward, .skinReward = {}};
    rewardConvertedText->SetText(Language::GetText("converted") + InOneLine(paid));
    Window::Open(delay);
}

void RewardWindow::Close() {
    // Read before the base class closes the window, so that the test below sees the state at the
    // time of the call.
    const bool wasOpen = isOpen;
    Window::Close();
    // A replaced reward was paid in batteries, so batteries fly whatever the reward itself is.
    const std::optional<CurrencyType> paid = replaceReward ? CurrencyType::Battery : Currency();
    // While an ad is awaited it only steps aside, and the flight's lock would end the ad's.
    const bool awaitsAd = watch->GetObject().IsActive() && !watch->IsEnabled();
    // A visible but disabled watch button means that an ad was started and hasn't reported back:
    // without an offer the button is hidden, after a success it is hidden, and after a failure it
    // is enabled again.
    if (!wasOpen || !paid || awaitsAd) return;
    UIManager::Instance()->ShowCurrencyCollect(rewardIcon->GetObject().Position(), *paid);
    UIManager::Instance()->ShowTopMenu();
}

std::optional<CurrencyType> RewardWindow::Currency() const {
    if (currentReward.rewardType == RewardType::Battery) return CurrencyType::Battery;
    if (currentReward.rewardType == RewardType::ArcadeToken) return CurrencyType::ArcadeToken;
    return std::nullopt;
}

void RewardWindow::UpdateRewardText(int multiplier) {
    if (!Currency()) return rewardText->SetText(InOneLine(currentReward));
    // The amount is written here with the multiplier, so for batteries only the second of the
    // reward's texts is used, which must therefore exist. An amount of 25 and a multiplier of 2
    // start the line with +50.
    const std::string name =
        Currency() == CurrencyType::Battery ? UIManager::GetRewardTexts(currentReward)[1] : InOneLine(currentReward);
    rewardText->SetText(fmt::format("+{0} {1}", currentReward.amount * multiplier, name));
}

void RewardWindow::EnableOffer(bool flag) {
    // Button, effect and label change together; the label asks the player to wait while the button
    // is disabled.
    watch->Enable(flag, true);
    watchVfx->SetActive(flag);
    watchAdText->SetTextId(flag ? "rewardMultiply" : "wait");
}

void RewardWindow::HandleButton(std::string_view buttonName) {
    if (buttonName == okButton) {
        GoBack();
    } else if (buttonName == watchButton) {
        WatchAd();
    } else if (buttonName == equipButton) {
        if (const Ref<CustomizableCharacter> robot = CustomizableCharacter::Instance()) {
            robot->SetCharacterPreset(currentReward.skinReward.id, true);
        }
        equip->Enable(false, true);
    }
}

void RewardWindow::WatchAd() {
    // Disabled before the ad is requested, so that a second click can't ask for another one and
    // Close can tell that one is pending.
    EnableOffer(false);
    Game::Instance()->ShowRewardMultiplierAd(currentReward);
}

void RewardWindow::OnRewardedAdComplete(Ads::AdType adType, bool success) {
    // The event reports ads of other types too, and it can arrive while this window isn't open.
    if (adType != Ads::AdType::RewardedRewardMultiplier || !isOpen) return;
    if (!success) return EnableOffer(true);
    // Only the display is doubled here: currentReward keeps its single amount.
    watch->GetObject().SetActive(false);
    rewardMulitplied->SetActive(true);
    UpdateRewardText(2);
}

}  // namespace orvex
