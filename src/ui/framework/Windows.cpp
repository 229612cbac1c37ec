/*
 * Shows pop-up windows one at a time or stacked, and keeps the dimmer and the shared close button
 * in step with them. OpenWindow either shows a window directly or queues it in targetWindowType
 * and closes the current one. ChildClosed then takes the queued type and shows it, or puts the
 * whole layer away when nothing is queued. Going back uses the same queue, filled from
 * oldWindowType, which remembers a single step. Init has to run before the first opening, as it
 * prepares the windows and connects the buttons.
 */
#include "ui/framework/Windows.h"

#include "core/services/Sounds.h"
#include "engine/base/Log.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/Image.h"
#include "engine/scene/Class.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/ResolutionManager.h"
#include "ui/framework/UIManager.h"
#include "ui/windows/MoreGamesWindow.h"
#include "ui/windows/QuestsWindow.h"
#include "ui/windows/RewardWindow.h"
#include "ui/windows/ShopWindow.h"

namespace orvex {

using namespace engine;
using enum WindowType;

namespace {

constexpr float openSoundVolume = 0.4f;
constexpr float closeButtonX = -140;
constexpr float howToPlayCloseButtonX = -350;
/// Below the top bar, which stays in sight over the windows of the hub and the shop's: its counters would share the
/// button's corner.
constexpr float closeButtonY = -250;

}  // namespace

ENGINE_CLASS(Windows);
void Windows::Describe(Class<Windows>& c) {
    c.Field("background", &Windows::background).Required();
    c.Field("closeButton", &Windows::closeButton).Required();
}

void Windows::Assemble(const Value& source) {
    // Hidden windows have to be found too, since closed ones may be inactive. Of two with the same
    // type, emplace keeps the first and the second is reported.
    for (Window* window : GetObject().GetAllInTree<Window>(Hidden::Include)) {
        if (!windows.emplace(window->type, window).second) {
            source.Fail(fmt::format("there are two windows of the type {}", EnumName(window->type)));
        }
    }
}

void Windows::Init(IUIParent* newParent) {
    parent = newParent;
    for (const auto& [type, window] : windows) {
        window->Init(this);
        window->Close();
    }
    // The layer stays inactive until OpenWindow needs it, and ChildClosed puts it back to this
    // state.
    GetObject().SetActive(false);

    background->color = {0, 0, 0, backgroundAlpha};
    // A click on the dimmer does the same as the close button, so both obey CanBack.
    background->GetObject().GetOrAdd<Button>().OnClick.Add(this, &Windows::GoBack);
    CloseButtonEffect().Init();
    closeButton->GetObject().GetOrAdd<CustomButton>().Init(nullptr);
    closeButton->OnClick.Add(this, &Windows::GoBack);
    ActivateBackground(false, true);
}

void Windows::OpenWindow(WindowType type, float delay, bool closePrevious) {
    // Asking for the current type again neither restarts the window nor raises the event.
    if (type == currentWindowType) return;
    if (!windows.contains(type)) {
        return log::Warning("{} not added to windows dictionary or not assigned in inspector", EnumName(type));
    }

    GetObject().SetActive(true);
    oldWindowType = currentWindowType;
    if (currentWindow && closePrevious) {
        // From SHOP to QUESTS, oldWindowType becomes SHOP and targetWindowType QUESTS; ChildClosed
        // shows QUESTS once SHOP has closed. The false matters, as true would empty the queue.
        targetWindowType = type;
        return CloseWindow(false);
    }
    if (currentWindow) currentWindow->EnableButtons(false);
    currentWindowType = type;
    ShowWindow(delay);
}

void Windows::ShowWindow(float delay) {
    // While a window is closing, ChildClosed decides what shows next.
    if (busy) return;
    currentWindow = windows.at(currentWindowType);
    Object& object = currentWindow->GetObject();
    // The last place among its siblings, index 4 of 5, is where a window opened over another
    // belongs.
    object.SetSiblingIndex(static_cast<int>(object.Parent()->Children().size()) - 1);

    // Kept aside so that the event names this window even if something called in between changes
    // the current type.
    const WindowType shown = currentWindowType;
    ArrangeSurroundings();
    // It is still open if it was covered by the window that has just closed. It then only gets its
    // buttons back, with no second opening and no sound.
    if (currentWindow->IsOpen()) {
        currentWindow->EnableButtons(true);
    } else {
        currentWindow->Open(delay);
        if (const Ref<Sounds> sounds = Sounds::Instance()) sounds->PlaySound("openWindow", openSoundVolume);
    }
    OnWindowOpened.Raise(shown, true);
}

void Windows::ArrangeSurroundings() {
    // In its own room a window is the screen, and the player leaves by the navigation bar.
    const UIMenuType screen = UIManager::Instance()->CurrentMenuType();
    const bool isShopRoom = screen == UIMenuType::SHOP_ROOM && currentWindowType == SHOP;
    const bool isQuestsRoom = screen == UIMenuType::QUESTS_ROOM && currentWindowType == QUESTS;
    // Without dimming, canBack comes out false as well, so GoBack does nothing in these two cases.
    const bool dims = !isQuestsRoom && currentWindowType != BONUS_GAME_OVER;

    background->blocksPointer = !isShopRoom;
    background->GetObject().Get<Button>()->SetEnabled(!isShopRoom);
    // This has to come before ActivateBackground, which reads the effect's isEnabled to decide
    // whether the button shows.
    CloseButtonEffect().Enable(currentWindowType != TRACKING);
    // The shop in its own room is dimmed but can't be closed: the second argument is false, which
    // also keeps the close button away.
    ActivateBackground(dims, dims && !isShopRoom);

    const bool isTablet = ResolutionManager::ScreenRatio() == ResolutionManager::RatioType::Tablet;
    Rectangle& closeButtonRect = closeButton->GetRectangle();
    const float x = currentWindowType == HOW_TO_PLAY && !isTablet ? howToPlayCloseButtonX : closeButtonX;
    closeButtonRect.SetAnchoredPosition({x, closeButtonY});
}

void Windows::ChildOpened(Menu& menu) {
    // One that was covered while it was still showing has to wait for its turn.
    if (currentWindow.Get() != &menu) menu.EnableButtons(false);
}

void Windows::CloseWindow(bool clearHistory) {
    if (!currentWindow) return;
    busy = true;
    if (clearHistory) targetWindowType = NONE;
    // Read before Close, because ChildClosed overwrites the current type and may run inside that
    // call.
    const WindowType closed = currentWindowType;
    currentWindow->Close();
    OnWindowOpened.Raise(closed, false);
}

void Windows::ChildClosed(Menu& menu) {
    // Another window's closing, such as one from CloseThoseBeneath, must not advance the queue or
    // end the busy state.
    if (currentWindow.Get() != &menu) return;
    currentWindow = nullptr;
    busy = false;
    // Taking the queued type also empties the queue, so it can't show a second time.
    currentWindowType = std::exchange(targetWindowType, NONE);
    if (currentWindowType != NONE) return ShowWindow(0);

    GetObject().SetActive(false);
    ActivateBackground(false, true);
    // currentWindow is null by now, so every window that is still active gets closed, each with
    // its own event.
    CloseThoseBeneath();
}

void Windows::CloseThoseBeneath() {
    for (const auto& [type, window] : windows) {
        if (window == currentWindow || !window->GetObject().IsActive()) continue;
        window->Close();
        OnWindowOpened.Raise(type, false);
    }
}

// Going back is refused for TRACKING, during a closing, and where ActivateBackground withheld it.
// A current window with its buttons off blocks it too.
bool Windows::CanBack() const {
    if (currentWindowType == TRACKING || busy || !canBack) return false;
    return !currentWindow || currentWindow->ButtonsEnabled();
}

void Windows::GoBack() {
    if (!CanBack()) return;
    // The history is used up here. After SHOP was replaced by QUESTS, the first step back returns
    // to SHOP, and the second queues NONE and so closes the layer.
    targetWindowType = std::exchange(oldWindowType, NONE);
    CloseWindow(false);
}

void Windows::OpenConfirmationWindow(IConfirmationListener* listener, int id, std::string title) {
    // The question is stored before the window opens, so Prompt already returns it when the window
    // shows.
    confirmationListener = listener;
    promptId = id;
    prompt = std::move(title);
    OpenWindow(CONFIRM);
}

// Confirm and Deny share this path and differ only in the listener's method that they pass.
// Without a listener nothing is called.
void Windows::Answer(void (IConfirmationListener::*answer)(int)) {
    // Both are cleared first, as the answer may lead to another question.
    const int id = std::exchange(promptId, -1);
    if (const auto listener = std::exchange(confirmationListener, nullptr)) (*listener.*answer)(id);
}

void Windows::OpenCurrencyShop(CurrencyType /*currency*/) {
    SetShopFocus(ShopWindow::tokenPacksRow);
    OpenWindow(SHOP, 0, true);
}

void Windows::SetShopFocus(int packRow) {
    if (auto* shop = Find<ShopWindow>()) shop->SetFocusedPack(packRow);
}

void Windows::OpenQuestsWindow(int tab) {
    if (auto* quests = Find<QuestsWindow>()) quests->ActivateTab(tab);
    OpenWindow(WindowType::QUESTS);
}

void Windows::SetRewardData(const Reward& toShow, bool replaceReward) {
    if (auto* window = Find<RewardWindow>()) window->SetData(toShow, replaceReward);
}

void Windows::PromoLoaded(Asset<Texture> promoTexture) {
    if (auto* shop = Find<ShopWindow>()) shop->SetPromo(promoTexture);
    // The move comes last, as the shop is handed the same picture first.
    if (auto* moreGames = Find<MoreGamesWindow>()) moreGames->SetPromo(std::move(promoTexture));
}

void Windows::ActivateBackground(bool flag, bool canClose) {
    FadeBackground(flag);
    canBack = flag && canClose;

    // Only a change from hidden to shown starts the button's effect. When one closable window
    // follows another, the button simply stays.
    const bool wasShown = std::exchange(closeButtonShown, canBack && CloseButtonEffect().isEnabled);
    if (!closeButtonShown) {
        CloseButtonEffect().ResetEffect();
    } else if (!wasShown) {
        CloseButtonEffect().Show(closeEnableDelay);
    }
}

void Windows::FadeBackground(bool flag) {
    const bool wasActive = std::exchange(backgroundActive, flag);
    // An earlier fade that is still running would work against the new one.
    CancelTweens(background->GetObject());
    background->GetObject().SetActive(flag);
    // With no window left, as in Init or after the last closing, currentWindow is null and its
    // multiplier below can't be read.
    if (!flag) return;

    const float alpha = backgroundAlpha * currentWindow->backgroundAlphaMultiplier;
    if (wasActive) {
        // The time shrinks with the distance: from 0.65 to 0.325, for a multiplier of 0.5, it
        // takes 0.325 * 0.3, about 0.1 seconds.
        TweenAlpha(*this, *background, alpha, std::abs(alpha - background->color.a) * backgroundShowTime);
    } else {
        background->color.a = 0;
        TweenAlpha(*this, *background, alpha, backgroundShowTime).Ease(TweenEase::easeOutCubic);
    }
}

UIBaseEffect& Windows::CloseButtonEffect() const {
    // The effect is added on first use, and later calls get the same one.
    return closeButton->GetObject().GetOrAdd<UIBaseEffect>();
}

}  // namespace orvex
