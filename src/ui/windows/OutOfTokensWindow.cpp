/*
 * Offers an ad or the shop to a player without arcade tokens. Pressing for the ad locks the button
 * until the result arrives: success closes the window, and failure unlocks it for another try.
 */
#include "ui/windows/OutOfTokensWindow.h"

#include "core/flow/Game.h"
#include "core/flow/InGameCurrency.h"
#include "engine/scene/Class.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/LocalizedText.h"
#include "ui/framework/Windows.h"

namespace orvex {

using namespace engine;

ENGINE_CLASS(OutOfTokensWindow);
void OutOfTokensWindow::Describe(Class<OutOfTokensWindow>& c) {
    c.Base<Window>().Field("watchAdText", &OutOfTokensWindow::watchAdText).Field("watch", &OutOfTokensWindow::watch);
}

void OutOfTokensWindow::Init(IUIParent* newParent) {
    Window::Init(newParent);
    Game::OnRewardedAdComplete.Add(this, &OutOfTokensWindow::OnRewardedAdComplete);
}

void OutOfTokensWindow::Open(float delay) {
    // Undoes the waiting look, which remains if the window was closed before the ad's result came.
    watchAdText->SetTextId("watch");
    watch->Enable(true, true);
    Window::Open(delay);
}

void OutOfTokensWindow::HandleButton(std::string_view buttonName) {
    if (buttonName == watchAdButton) {
        // Keeps a second press from requesting another ad while one is pending.
        watch->Enable(false, true);
        watchAdText->SetTextId("wait");
        Game::Instance()->ShowRewardedAd(Ads::AdType::RewardedToken);
    } else if (buttonName == shopButton) {
        Windows::Instance()->OpenCurrencyShop(CurrencyType::ArcadeToken);
    }
}

void OutOfTokensWindow::OnRewardedAdComplete(Ads::AdType adType, bool success) {
    // CloseWindow isn't told which window to close, so a result that arrives after this one has
    // closed must stop here.
    if (adType != Ads::AdType::RewardedToken || !isOpen) return;
    watchAdText->SetTextId("watch");
    if (success) return Windows::Instance()->CloseWindow(true);
    watch->Enable(true, true);
}

}  // namespace orvex
