/*
 * Runs the character screen as a go-between: tabs and palettes report choices here, the robot
 * takes them on, and the screen then reads the robot again to refresh selection, name and the save
 * and revert buttons. The robot holds the unsaved look, so the screen keeps no copy of it. What
 * the screen does keep is the tab in focus and the part on offer, which link opening the unlock
 * window to what happens when a window closes.
 */
#include "progression/robot/CharacterMenu.h"

#include <fmt/core.h>

#include "core/flow/Game.h"
#include "core/services/AnalyticsManager.h"
#include "core/settings/Language.h"
#include "engine/base/Names.h"
#include "engine/canvas/Button.h"
#include "engine/scene/Class.h"
#include "progression/robot/CharacterPartTab.h"
#include "progression/robot/ColorPalette.h"
#include "progression/robot/CustomizableCharacter.h"
#include "progression/robot/PartInstance.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/LocalizedText.h"
#include "ui/framework/UIManager.h"

namespace orvex {

using namespace engine;

namespace {

// An index into `tabs`. The order of that list matters: it must follow the values of BodyPart, by
// which thumbnails are looked up, and that of `bodyPartButtons`, whose index is passed to
// FocusTab.
constexpr int presetTab = 0;

CustomizableCharacter& Robot() {
    return *CustomizableCharacter::Instance();
}

}  // namespace

ENGINE_CLASS(CharacterMenu);
void CharacterMenu::Describe(Class<CharacterMenu>& c) {
    c.Base<Menu>();
    c.Field("tabs", &CharacterMenu::tabs).Required();
    c.Field("bodyPartButtons", &CharacterMenu::bodyPartButtons).Required();
    c.Field("save", &CharacterMenu::save).Required();
    c.Field("revert", &CharacterMenu::revert).Required();
    c.Field("colorPalettePrimary", &CharacterMenu::colorPalettePrimary).Required();
    c.Field("colorPaletteSecondary", &CharacterMenu::colorPaletteSecondary).Required();
    c.Field("bodyPartText", &CharacterMenu::bodyPartText).Required();
    c.Field("characterNameText", &CharacterMenu::characterNameText).Required();
}

void CharacterMenu::Init(IUIParent* newParent) {
    Menu::Init(newParent);
    colorPalettePrimary->Init(*this, std::string(primaryColorTag));
    colorPaletteSecondary->Init(*this, std::string(secondaryColorTag));
    for (const Ref<CharacterPartTab>& tab : tabs) tab->Init(*this);
    Windows::OnWindowOpened.Add(this, &CharacterMenu::OnWindowOpened);
}

void CharacterMenu::Destroyed() {
    Windows::OnWindowOpened.Remove(this, &CharacterMenu::OnWindowOpened);
}

void CharacterMenu::AdoptButton(CustomButton& button, std::function<void()> clicked) {
    button.Init(this);
    auto& pressed = button.GetObject().GetOrAdd<Button>();
    buttons.emplace_back(&pressed);
    pressed.OnClick.Add(this, std::move(clicked));
}

void CharacterMenu::Open(float delay) {
    Menu::Open(delay);
    // An offer left from an earlier visit must not dress the robot now.
    pendingUnlock.reset();
    FocusTab(presetTab);
    UpdateStateButtons();
    // FocusTab returns early if the preset tab still has the focus from the last visit, so the
    // selection and the name are brought up to date here as well.
    UpdateTabSelectedButton(true);
    UpdateSelectedColors(true);
}

void CharacterMenu::Close() {
    Menu::Close();
    pendingUnlock.reset();
    // The robot may be gone by the time the screen closes, so it is checked here and not taken
    // through Robot().
    if (const Ref<CustomizableCharacter> robot = CustomizableCharacter::Instance()) {
        const CharacterState look = robot->GetCharacterState();
        AnalyticsManager::TrackCharacterParts(look.headId, look.upperBodyId, look.lowerBodyId, look.primaryColorId,
                                              look.secondaryColorId);
    }
}

void CharacterMenu::GoBack() {
    if (!Robot().IsStateChanged()) {
        Menu::GoBack();
        return;
    }
    // The screen stays open until the answer arrives in OnConfirm or OnDeny, which save or revert
    // before leaving.
    Windows::Instance()->OpenConfirmationWindow(this, confirmSaveChangesId, Language::GetText(saveChangesTextId));
}

void CharacterMenu::OnConfirm(int id) {
    // Answers to a question with another id are ignored.
    if (id != confirmSaveChangesId) return;
    Robot().Save();
    LeaveToMainMenu();
}

void CharacterMenu::OnDeny(int id) {
    if (id != confirmSaveChangesId) return;
    Robot().Revert();
    LeaveToMainMenu();
}

void CharacterMenu::LeaveToMainMenu() {
    UIManager::Instance()->GotoMenu(UIMenuType::MAIN_MENU, true);
}

bool CharacterMenu::ButtonsEnabled() const {
    return Menu::ButtonsEnabled() && !(tabInFocus && tabInFocus->InUnlockSequence());
}

void CharacterMenu::FocusTab(int index) {
    CharacterPartTab& tab = *tabs.at(index);
    // Focusing the same tab again only refreshes which parts are unlocked; its selection and the
    // headings stay as they are.
    if (tabInFocus.Get() == &tab) {
        tab.UpdateUnlockedParts(false);
        return;
    }
    // Set before the calls below, because UpdateTabSelectedButton reads the focused tab.
    tabInFocus = &tab;
    bodyPartText->SetTextId(std::string(EnumName(tab.PartType())));
    for (const Ref<BodyPartButton>& button : bodyPartButtons) button->Toggle(button->Type() == tab.PartType());
    const int selected = Robot().GetMeshId(tab.PartType());
    for (int i = 0; i < std::ssize(tabs); ++i) tabs[i]->Focus(i == index, selected);
    UpdateTabSelectedButton(true);
}

void CharacterMenu::HandleButton(std::string_view buttonName) {
    if (buttonName == saveButton) {
        Robot().Save();
        UpdateStateButtons();
    }
    // Both can change any part and either colour, so the tab, the palettes and the state buttons
    // are all refreshed from the robot afterwards.
    if (buttonName == revertButton || buttonName == randomizeButton) {
        if (buttonName == revertButton) {
            Robot().Revert();
        } else {
            Robot().Randomize();
        }
        UpdateTabSelectedButton(false);
        UpdateSelectedColors(false);
        UpdateStateButtons();
    }
    for (int i = 0; i < std::ssize(bodyPartButtons); ++i) {
        // Part buttons are known by the names of their scene objects, so renaming one to "Save",
        // "Revert" or "Randomize" would set off that action too.
        if (bodyPartButtons[i]->GetObject().name == buttonName) FocusTab(i);
    }
}

void CharacterMenu::SelectMesh(BodyPart part, int id) {
    if (part == BodyPart::Preset) {
        Robot().SetCharacterPreset(id, false);
        // A preset can bring its own colours, so the palettes follow; a single part leaves them
        // alone.
        UpdateSelectedColors(false);
    } else {
        Robot().SetCharacterStateBodyPart(part, id);
    }
    UpdateStateButtons();
    UpdateCharacterName();
}

void CharacterMenu::SelectColor(std::string_view tag, int id) {
    Robot().SetCharacterStateColor(tag, id, true);
    UpdateStateButtons();
    // The other tabs select by their own part, which a colour doesn't alter; the preset tab asks
    // the robot again which preset to mark.
    if (tabInFocus->PartType() == BodyPart::Preset) UpdateTabSelectedButton(false);
}

void CharacterMenu::UpdateStateButtons() {
    const bool changed = Robot().IsStateChanged();
    save->Enable(changed);
    revert->Enable(changed);
}

void CharacterMenu::UpdateTabSelectedButton(bool instant) {
    tabInFocus->UpdateSelectedButton(Robot().GetMeshId(tabInFocus->PartType()), instant);
    UpdateCharacterName();
}

void CharacterMenu::UpdateSelectedColors(bool instant) {
    colorPalettePrimary->UpdateSelectedButton(Robot().GetColorId(primaryColorTag), instant);
    colorPaletteSecondary->UpdateSelectedButton(Robot().GetColorId(secondaryColorTag), instant);
}

void CharacterMenu::UpdateCharacterName() {
    // The name follows the head alone, whatever the other parts are. Ids count from 0 and text
    // keys from 1, so head 4 shows "skin5".
    characterNameText->SetTextId(fmt::format("skin{}", Robot().GetMeshId(BodyPart::Head) + 1));
}

void CharacterMenu::OpenUnlockWindow(int id) {
    // Stored first, because GetSelectedPart builds the offer from this id and the type of the
    // focused tab.
    skinToUnlockId = id;
    const CharacterPart offered = GetSelectedPart();
    if (!Game::Instance()->HasSkin(offered)) pendingUnlock = offered;
    Windows::Instance()->OpenWindow(WindowType::UNLOCK_SKIN, 0, true);
}

void CharacterMenu::OnWindowOpened(WindowType type, bool opened) {
    // The event comes for opening and closing alike; only a closing, while this screen is open,
    // matters here.
    if (!IsOpen() || opened || !tabInFocus) return;
    if (type == WindowType::QUESTS) tabInFocus->UpdateUnlockedParts(false);
    if (type != WindowType::UNLOCK_SKIN && type != WindowType::REWARD) return;
    // Only the part that was on offer, and only once it has been bought or won: a window that unlocked nothing, or
    // another part, must not dress the robot in an old choice.
    int justUnlocked = -1;
    // With head 4 on offer in the head tab, buying it gives 4 and ends the offer. Closing without
    // it gives -1, and the offer stays until it is owned, replaced, or the screen opens or closes.
    // If another tab has the focus by then, the offer ends but nothing is put on.
    if (pendingUnlock && Game::Instance()->HasSkin(*pendingUnlock)) {
        if (pendingUnlock->type == tabInFocus->PartType()) justUnlocked = pendingUnlock->id;
        pendingUnlock.reset();
    }
    tabInFocus->CheckUnlockSkin(justUnlocked);
}

TexturePtr CharacterMenu::GetBodyPartThumbnail(CharacterPart part) const {
    const auto index = static_cast<std::size_t>(part.type);
    // The part's type doubles as the tab's index; a type beyond the last tab gives null.
    return index < tabs.size() ? tabs[index]->GetThumbnail(part.id) : nullptr;
}

CharacterPart CharacterMenu::GetSelectedPart() const {
    // The id is that of the latest offer, or -1 before the first one.
    return {tabInFocus ? tabInFocus->PartType() : BodyPart::Preset, skinToUnlockId};
}

}  // namespace orvex
