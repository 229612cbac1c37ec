#pragma once

#include <string_view>
#include <vector>

#include "ui/framework/UIBaseEffect.h"
#include "ui/framework/UIMenuType.h"

namespace engine {
class Button;
}

namespace orvex {

class Menu;

/// What a menu belongs to: the screen manager or the window layer.
class IUIParent {
public:
    virtual ~IUIParent() = default;

    virtual void GoBack() = 0;
    virtual void ChildOpened(Menu& menu) = 0;
    virtual void ChildClosed(Menu& menu) = 0;
    virtual bool Locked() const = 0;
};

struct UIEffectSettings {
    static void Describe(engine::Class<UIEffectSettings>& c);

    engine::Ref<UIBaseEffect> effect;
    float delay = 0;
};

/// The base of every screen, bar and window. It opens by playing its effects, takes clicks once the last enabled one
/// has reported completion, and closes at once. A subclass answers its buttons by name in `HandleButton`.
///
/// Unless content lists them, its buttons are all those below it, and its effects those with a `menuDelay`, in the
/// order of their delays.
class Menu : public engine::Component, public IEffectListener {
public:
    static void Describe(engine::Class<Menu>& c);

    /// The parent may be null.
    virtual void Init(IUIParent* newParent);
    virtual void Open(float delay = 0);
    virtual void Close();
    virtual void GoBack();

    /// Its own gate, and the lock of the whole interface.
    virtual bool ButtonsEnabled() const;
    /// Whether its back button takes a press: as its other buttons do, unless a screen keeps a way out open longer.
    virtual bool BackEnabled() const { return ButtonsEnabled(); }
    void EnableButtons(bool flag) { buttonsEnabled = flag; }
    bool IsOpen() const { return isOpen; }
    bool IsBackButton(const engine::Button& button) const { return backButton.Get() == &button; }

    void BackPressed();
    void ButtonClicked(const engine::Button& button);
    void EffectComplete(UIBaseEffect& effect) override;

    /// The screen that it is, if it is one.
    UIMenuType screen = UIMenuType::NONE;

protected:
    virtual void Show(float delay);
    virtual void Shown();
    virtual void Hide() { Hidden(); }
    virtual void Hidden();
    virtual void HandleButton(std::string_view /*buttonName*/) {}
    /// False for a menu that calls `Shown` in a way of its own, and so may have any effects or none.
    virtual bool WaitsForEffects() const { return true; }

    void Assemble(const engine::Value& source) override;

    engine::Ref<IUIParent> parent;
    engine::Ref<engine::Button> backButton;
    std::vector<engine::Ref<engine::Button>> buttons;
    std::vector<UIEffectSettings> effects;
    bool buttonsEnabled = false;
    bool isOpen = false;

private:
    /// Those on and below its object, but not those of a menu further down.
    template <class T>
    std::vector<T*> OwnParts() const;
    void GatherButtons();
    void GatherEffects();
    void Adopt(engine::Button& button);
    const UIBaseEffect* LastEnabledEffect() const;
};

}  // namespace orvex
