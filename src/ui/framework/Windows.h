#pragma once

#include <map>
#include <string>

#include "core/MonoSingleton.h"
#include "engine/assets/Asset.h"
#include "ui/framework/Window.h"

namespace engine {
class Image;
class Texture;
}  // namespace engine

namespace orvex {

struct Reward;
enum class CurrencyType;

/// Whoever asks the player a question through the confirmation window.
class IConfirmationListener {
public:
    virtual ~IConfirmationListener() = default;

    virtual void OnConfirm(int id) = 0;
    virtual void OnDeny(int id) = 0;
};

/// The layer of pop-up windows, with the dimmer behind them and the close button that they share. One window is
/// current; another can open above it or in its place, and going back returns one step.
///
/// Every `Window` below its object is registered by its `type`.
class Windows : public MonoSingleton<Windows>, public IUIParent {
public:
    static void Describe(engine::Class<Windows>& c);

    using WindowType = orvex::WindowType;

    /// With true when one shows and false when it closes. A window that replaces another reports first.
    static inline engine::Event<WindowType, bool> OnWindowOpened;

    void Init(IUIParent* newParent);

    /// Without `closePrevious` the current one stays beneath it, with its buttons off. A window that the interface
    /// lacks is logged, and changes nothing.
    void OpenWindow(WindowType type, float delay = 0, bool closePrevious = true);
    /// Closes the current window, and whatever lies beneath it, unless one is queued. `clearHistory` drops that too.
    void CloseWindow(bool clearHistory);
    /// Closes the current window and brings back the one before it, if `CanBack`.
    void GoBack() override;
    bool CanBack() const;

    WindowType CurrentWindowType() const { return currentWindowType; }
    bool HasWindow(WindowType type) const { return windows.contains(type); }
    /// The one that going back returns to.
    WindowType OldWindowType() const { return oldWindowType; }
    /// The shop, for a player who is short of that currency. It opens at the same row whatever the currency.
    void OpenCurrencyShop(CurrencyType currency);
    /// The shop's row to show at its next opening (0 the chest, 2 the token packs), or now when it is open.
    void SetShopFocus(int packRow);
    /// The quests window, at its missions tab (0) or its daily challenges (1).
    void OpenQuestsWindow(int tab);
    /// What the reward window shows when it is next opened.
    void SetRewardData(const Reward& toShow, bool replaceReward);
    /// Hands the promotion's picture to the windows that show it.
    void PromoLoaded(engine::Asset<engine::Texture> promoTexture);
    /// Null when the interface has no window of that class.
    template <class T>
    T* Find() const {
        return GetObject().template GetInTree<T>(engine::Hidden::Include);
    }

    /// The answer goes to the listener, with its `id` for the question.
    void OpenConfirmationWindow(IConfirmationListener* listener, int id, std::string title);
    /// These three are for the confirmation window. A question is answered only once.
    const std::string& Prompt() const { return prompt; }
    void Confirm() { Answer(&IConfirmationListener::OnConfirm); }
    void Deny() { Answer(&IConfirmationListener::OnDeny); }

    void ChildOpened(Menu& menu) override;
    void ChildClosed(Menu& menu) override;
    bool Locked() const override { return parent && parent->Locked(); }

protected:
    void Assemble(const engine::Value& source) override;

private:
    static constexpr float backgroundAlpha = 0.65f;
    static constexpr float backgroundShowTime = 0.3f;
    static constexpr float closeEnableDelay = 0.5f;

    void ShowWindow(float delay);
    void ArrangeSurroundings();
    void CloseThoseBeneath();
    void ActivateBackground(bool flag, bool canClose);
    void FadeBackground(bool flag);
    UIBaseEffect& CloseButtonEffect() const;
    void Answer(void (IConfirmationListener::*answer)(int));

    engine::Ref<engine::Image> background;
    engine::Ref<engine::Button> closeButton;
    std::map<WindowType, engine::Ref<Window>> windows;

    engine::Ref<IUIParent> parent;
    /// The one that going back returns to, the current one, and the one that shows as soon as that has closed.
    WindowType oldWindowType = WindowType::NONE;
    WindowType currentWindowType = WindowType::NONE;
    WindowType targetWindowType = WindowType::NONE;
    engine::Ref<Window> currentWindow;
    /// While a window is closing.
    bool busy = false;
    bool backgroundActive = false;
    bool closeButtonShown = false;
    bool canBack = false;

    engine::Ref<IConfirmationListener> confirmationListener;
    int promptId = -1;
    std::string prompt;
};

}  // namespace orvex
