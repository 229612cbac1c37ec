/*
 * Handles the button of three windows that lead to other menus through UIManager; other button
 * names are ignored. The alternative level's window also tells the map what to select before the
 * player gets there.
 */
#include "ui/windows/PromoWindows.h"

#include "engine/scene/Class.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/Windows.h"
#include "ui/map/LevelSelect.h"

namespace orvex {

using namespace engine;

ENGINE_CLASS(AlternativeLevelPromoWindow);
void AlternativeLevelPromoWindow::Describe(Class<AlternativeLevelPromoWindow>& c) {
    c.Base<Window>();
}

void AlternativeLevelPromoWindow::HandleButton(std::string_view buttonName) {
    if (buttonName != playButton) return;
    const Ref<UIManager> ui = UIManager::Instance();
    const Ref<LevelSelect> map = ui->GetMenu(UIMenuType::LEVEL_SELECT).As<LevelSelect>();
    // Set before either route below, so that the choice is in place by the time the map opens.
    if (map) map->SetAlternativeSelect();
    // The promotion also shows on the map itself, after a level, where a switch to it would change nothing.
    if (ui->CurrentMenuType() != UIMenuType::LEVEL_SELECT) return ui->GotoMenu(UIMenuType::LEVEL_SELECT, false);
    // The player is on the map already, so no menu change will open it: it is closed and opened
    // again to take up the choice.
    Windows::Instance()->CloseWindow(true);
    if (map) {
        map->Close();
        map->Open();
    }
}

ENGINE_CLASS(ArcadePromoWindow);
void ArcadePromoWindow::Describe(Class<ArcadePromoWindow>& c) {
    c.Base<Window>();
}

void ArcadePromoWindow::HandleButton(std::string_view buttonName) {
    if (buttonName != playButton) return;
    // The window steps back before the menu changes to the arcade.
    GoBack();
    UIManager::Instance()->GotoMenu(UIMenuType::ARCADE, true);
}

ENGINE_CLASS(MissingArtefactWindow);
void MissingArtefactWindow::Describe(Class<MissingArtefactWindow>& c) {
    c.Base<Window>();
}

void MissingArtefactWindow::HandleButton(std::string_view buttonName) {
    if (buttonName == craftButton) UIManager::Instance()->GotoMenu(UIMenuType::CRAFT, false);
}

}  // namespace orvex
