/*
 * Takes a menu through its life. `Init` wires the buttons and effects, `Open` starts the effects
 * with clicks shut, and the completion of the last enabled effect leads to `Shown`, which lets
 * clicks in and tells the parent. `Close` shuts clicks again without waiting for effects. The
 * order of `effects` matters, since the list's end decides which effect counts as last.
 */
#include "ui/framework/Menu.h"

#include <algorithm>
#include <ranges>

#include <fmt/core.h>

#include "engine/canvas/Button.h"
#include "engine/scene/Class.h"
#include "ui/framework/CustomButton.h"

namespace orvex {

using namespace engine;

void UIEffectSettings::Describe(Class<UIEffectSettings>& c) {
    c.Field("effect", &UIEffectSettings::effect).Required().Field("delay", &UIEffectSettings::delay);
}

ENGINE_CLASS(Menu);
void Menu::Describe(Class<Menu>& c) {
    c.Field("screen", &Menu::screen)
        .Field("backButton", &Menu::backButton)
        .Field("buttons", &Menu::buttons)
        .Field("effects", &Menu::effects);
}

void Menu::Assemble(const Value& source) {
    if (buttons.empty()) GatherButtons();
    if (effects.empty()) GatherEffects();
    // An effect that switched the menu's own object could bring it back after it had closed.
    if (auto* own = GetObject().Get<UIBaseEffect>()) own->deactivateOnHide = false;

    const UIBaseEffect* last = LastEnabledEffect();
    // Having no enabled effect fails this check just as one that reports nothing does.
    if (WaitsForEffects() && !(last && last->ReportsCompletion())) {
        source.Fail(fmt::format("the menu {} would never take a click: its last effect must be a pop, bubble or slide",
                                GetObject().name));
    }
}

// Searches the whole tree, then drops each part whose menu, looked up through its parents, is
// another one. A button in a nested menu so answers to that menu alone.
template <class T>
std::vector<T*> Menu::OwnParts() const {
    std::vector<T*> parts = GetObject().GetAllInTree<T>(engine::Hidden::Include);
    std::erase_if(parts, [this](const Component* part) { return part->GetObject().GetInParents<Menu>() != this; });
    return parts;
}

void Menu::GatherButtons() {
    for (Button* button : OwnParts<Button>()) {
        // The back button is wired to `BackPressed` in `Init`, not answered by name, so it stays
        // out of this list.
        if (backButton != button) buttons.emplace_back(button);
    }
}

void Menu::GatherEffects() {
    for (UIBaseEffect* effect : OwnParts<UIBaseEffect>()) {
        if (effect->menuDelay) effects.push_back({effect, *effect->menuDelay});
    }
    // Stable, so among equal delays the one found later stays later: 0.2, 0, 0.2 becomes 0, 0.2,
    // 0.2, and the third found still counts as last.
    std::ranges::stable_sort(effects, {}, &UIEffectSettings::delay);
}

void Menu::Init(IUIParent* newParent) {
    parent = newParent;
    for (const Ref<Button>& button : buttons) {
        if (!button) continue;
        Adopt(*button);
        button->OnClick.Add(this, [this, button] { ButtonClicked(*button); });
    }
    if (backButton) {
        Adopt(*backButton);
        backButton->OnClick.Add(this, &Menu::BackPressed);
    }
    for (const UIEffectSettings& entry : effects) {
        if (entry.effect) entry.effect->Init(this);
    }
}

void Menu::Adopt(Button& button) {
    // Dropping this menu's earlier handlers lets `Init` run again without one click being answered
    // twice.
    button.OnClick.RemoveAll(this);
    if (auto* custom = button.GetObject().Get<CustomButton>()) custom->Init(this);
}

void Menu::Open(float delay) {
    GetObject().SetActive(true);
    // A menu that is opened again still has its gate open from the last time, and must wait for
    // its effects anew.
    buttonsEnabled = false;
    Show(delay);
    isOpen = true;
}

void Menu::Show(float delay) {
    for (const UIEffectSettings& entry : effects) {
        // The delays add up: an entry at 0.2 in a menu opened with 0.5 starts after 0.7.
        if (entry.effect) entry.effect->Show(entry.delay + delay);
    }
}

// Looked up afresh at each completion, so if the third of three effects is disabled, the second
// decides when the menu is shown.
const UIBaseEffect* Menu::LastEnabledEffect() const {
    for (const UIEffectSettings& entry : effects | std::views::reverse) {
        if (entry.effect && entry.effect->isEnabled) return entry.effect.Get();
    }
    return nullptr;
}

void Menu::EffectComplete(UIBaseEffect& effect) {
    // Effects run on when their menu closes early.
    if (isOpen && &effect == LastEnabledEffect()) Shown();
}

void Menu::Shown() {
    buttonsEnabled = true;
    if (parent) parent->ChildOpened(*this);
}

void Menu::Close() {
    // By default this reaches the parent's `ChildClosed` directly, so `IsOpen` is still true
    // during that call.
    Hide();
    buttonsEnabled = false;
    isOpen = false;
}

void Menu::Hidden() {
    GetObject().SetActive(false);
    if (parent) parent->ChildClosed(*this);
}

bool Menu::ButtonsEnabled() const {
    return buttonsEnabled && !(parent && parent->Locked());
}

void Menu::ButtonClicked(const Button& button) {
    // The object's name is the key a subclass matches on, so renaming a button's object changes
    // what it does.
    if (ButtonsEnabled()) HandleButton(button.GetObject().name);
}

void Menu::BackPressed() {
    if (BackEnabled()) GoBack();
}

void Menu::GoBack() {
    if (parent) parent->GoBack();
}

}  // namespace orvex
