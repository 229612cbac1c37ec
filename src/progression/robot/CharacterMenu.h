#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "core/save/SaveRecords.h"
#include "engine/render/Texture.h"
#include "ui/framework/Menu.h"
#include "ui/framework/WindowType.h"
#include "ui/framework/Windows.h"

namespace orvex {

class BodyPartButton;
class CharacterPartTab;
class ColorPalette;
class CustomButton;
class LocalizedText;

/// The character screen, over the hub's room where the robot stands and turns by a swipe. Its tabs offer whole presets
/// and each kind of part, its palettes the two colours. A choice shows on the robot at once and lasts only once it is
/// saved; leaving with one unsaved asks about it. A locked part opens the offer to buy it.
class CharacterMenu : public Menu, public IConfirmationListener {
public:
    static void Describe(engine::Class<CharacterMenu>& c);

    static constexpr const char* randomizeButton = "Randomize";
    static constexpr const char* saveButton = "Save";
    static constexpr const char* revertButton = "Revert";
    static constexpr int confirmSaveChangesId = 0;
    static constexpr const char* saveChangesTextId = "saveChanges";

    void Init(IUIParent* newParent) override;
    void Open(float delay = 0) override;
    void Close() override;
    void GoBack() override;
    /// Also false while a tab plays its unlocking.
    bool ButtonsEnabled() const override;

    void FocusTab(int index);
    /// From the tabs.
    void SelectMesh(BodyPart part, int id);
    void OpenUnlockWindow(int id);
    /// From the palettes.
    void SelectColor(std::string_view tag, int id);
    /// A button made by a tab or a palette answers through the screen, and only when it takes clicks.
    void AdoptButton(CustomButton& button, std::function<void()> clicked);

    /// The picture of a part or a preset, once its tab has drawn it; else null.
    engine::TexturePtr GetBodyPartThumbnail(CharacterPart part) const;
    /// The part on offer in the unlock window.
    CharacterPart GetSelectedPart() const;
    const CharacterPartTab& TabInFocus() const { return *tabInFocus; }

    void OnConfirm(int id) override;
    void OnDeny(int id) override;

protected:
    void HandleButton(std::string_view buttonName) override;
    void Destroyed() override;

private:
    void OnWindowOpened(WindowType type, bool opened);
    void UpdateStateButtons();
    void UpdateTabSelectedButton(bool instant);
    void UpdateSelectedColors(bool instant);
    void UpdateCharacterName();
    void LeaveToMainMenu();

    std::vector<engine::Ref<CharacterPartTab>> tabs;
    std::vector<engine::Ref<BodyPartButton>> bodyPartButtons;
    engine::Ref<CustomButton> save;
    engine::Ref<CustomButton> revert;
    engine::Ref<ColorPalette> colorPalettePrimary;
    engine::Ref<ColorPalette> colorPaletteSecondary;
    engine::Ref<LocalizedText> bodyPartText;
    engine::Ref<LocalizedText> characterNameText;

    engine::Ref<CharacterPartTab> tabInFocus;
    int skinToUnlockId = -1;
    /// The part that the unlock window was opened for, while the player didn't own it yet. Only that part is put on
    /// when a window closes, and only once the player has come to own it.
    std::optional<CharacterPart> pendingUnlock;
};

}  // namespace orvex
