/*
 * Keeps the craft screen's buttons and banner in step with the artefact on the table. Opening the
 * screen and the events of Artefacts all lead to the same refresh, which reads the state afresh
 * from the table and the game and stores none of it here. Enabling an effect and showing it are
 * separate steps: the refresh decides what is enabled, and the event handlers time what appears.
 * Buttons that lead to the map set its flags first and change the screen afterwards.
 */
#include "progression/crafting/CraftMenu.h"

#include <fmt/core.h>

#include "core/flow/Game.h"
#include "core/save/Model.h"
#include "core/settings/Language.h"
#include "engine/scene/Class.h"
#include "progression/crafting/Artefacts.h"
#include "ui/framework/LocalizedText.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/Windows.h"
#include "ui/map/LevelSelect.h"

namespace orvex {

using namespace engine;

namespace {

Ref<LevelSelect> ChapterMap() {
    const Ref<UIManager> ui = UIManager::Instance();
    return ui ? ui->GetMenu(UIMenuType::LEVEL_SELECT).As<LevelSelect>() : nullptr;
}

/// The artefact on the table, or the saved one while the table is empty.
int ShownArtefact() {
    // Ids start at 0 and -1 means an empty table, hence the test for >= 0. The table's id comes
    // first because it can differ from the saved one, which may lie past the last artefact.
    const Ref<Artefacts> table = Artefacts::Instance();
    if (table && table->ArtefactId() >= 0) return table->ArtefactId();
    return Model::GetData(Model::CURRENT_ARTEFACT);
}

}  // namespace

ENGINE_CLASS(CraftMenu);
void CraftMenu::Describe(Class<CraftMenu>& c) {
    c.Base<Menu>()
        .Field("artefactCompleteEffect", &CraftMenu::artefactCompleteEffect)
        .Required()
        .Field("fightBossEffect", &CraftMenu::fightBossEffect)
        .Required()
        .Field("nextLevelEffect", &CraftMenu::nextLevelEffect)
        .Required()
        .Field("helpEffect", &CraftMenu::helpEffect)
        .Required()
        .Field("artefactCompleteText", &CraftMenu::artefactCompleteText)
        .Required()
        .Field("title", &CraftMenu::title);
}

void CraftMenu::Init(IUIParent* newParent) {
    Menu::Init(newParent);
    Artefacts::OnArtefactComplete.Add(this, &CraftMenu::OnArtefactComplete);
    Artefacts::OnArtefactChanged.Add(this, &CraftMenu::OnArtefactChanged);
    Artefacts::OnArtefactItemUpdate.Add(this, &CraftMenu::OnArtefactItemUpdate);
}

// The refresh comes first, so the effects are already enabled or disabled when the base opens the
// menu.
void CraftMenu::Open(float delay) {
    UpdateUIState();
    Menu::Open(delay);
}

void CraftMenu::UpdateUIState() {
    const Ref<Artefacts> table = Artefacts::Instance();
    const bool complete = table && table->IsArtefactComplete();
    const int id = ShownArtefact();
    const Ref<Game> game = Game::Instance();
    const bool boss = game && game->BossUnlocked(id);
    artefactCompleteEffect->Enable(complete);
    // Needs both: a finished artefact whose boss is still locked gets the banner but not the boss
    // button.
    fightBossEffect->Enable(complete && boss);
    UpdateHelpButton();
    if (complete) {
        artefactCompleteText->SetText(
            fmt::format("{} {}", Language::GetText(fmt::format("artefact{}", id)), Language::GetText("complete")));
    }
    OnArtefactItemUpdate();
}

void CraftMenu::UpdateHelpButton() {
    const Ref<Artefacts> table = Artefacts::Instance();
    if (table && table->IsArtefactComplete()) {
        helpEffect->Enable(false);
        helpEffect->Hide();
        return;
    }
    helpEffect->Enable(true);
    // On a closed menu the effect is only enabled, not shown.
    if (isOpen) helpEffect->Show(0);
}

void CraftMenu::OnArtefactItemUpdate() {
    const Ref<Artefacts> table = Artefacts::Instance();
    // The way on appears only when nothing is left to place or collect, the artefact is unfinished
    // and no tutorial runs. The null test must stay first, as the later terms use the table.
    const bool busy =
        !table || table->HasUnusedFragments() || inCraftTutorial || table->IsArtefactComplete() || table->CanCollect();
    if (busy) {
        nextLevelEffect->Enable(false);
        nextLevelEffect->Hide(true);
    } else {
        ShowNextLevel(nextLevelDelay);
    }
}

void CraftMenu::SetTutorial(bool flag) {
    inCraftTutorial = flag;
    if (title) title->SetActive(!flag);
}

void CraftMenu::ShowNextLevel(float delay) {
    nextLevelEffect->Enable(true);
    nextLevelEffect->Show(delay);
}

void CraftMenu::OnArtefactComplete(int) {
    // The lock of 4.5 s outlasts both delays below, 4 s for the banner and 4.25 s for the boss
    // button, so both are due before input returns. The refresh must precede them, as it enables
    // the effects and sets the banner's text.
    UIManager::Instance()->Lock(true, true, completeLockTime);
    UpdateUIState();
    artefactCompleteEffect->Show(bannerDelay);
    fightBossEffect->Show(bossButtonDelay);
}

void CraftMenu::OnArtefactChanged(int) {
    UpdateUIState();
    artefactCompleteEffect->Hide(true);
    fightBossEffect->Hide(true);
    nextLevelEffect->Hide(true);
}

void CraftMenu::HandleButton(std::string_view buttonName) {
    Menu::HandleButton(buttonName);
    if (buttonName == fightBossButton) {
        // Set before the change of screen, so the map has the request when it opens. Without a map
        // menu the screen still changes, only without the boss selected.
        if (const Ref<LevelSelect> map = ChapterMap()) map->SetBossSelect();
        UIManager::Instance()->GotoMenu(UIMenuType::LEVEL_SELECT, false);
    } else if (buttonName == helpButton) {
        Windows::Instance()->OpenWindow(WindowType::HELP, 0, true);
    } else if (buttonName == nextLevelButton) {
        if (const Ref<LevelSelect> map = ChapterMap()) {
            map->SetAutoSelect(true);
            map->SetAutoPlay(true);
        }
        UIManager::Instance()->GotoMenu(UIMenuType::LEVEL_SELECT, false);
    }
}

}  // namespace orvex
