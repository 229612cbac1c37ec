/*
 * Runs the developer's panel, in which each button carries the name of an operation that is
 * checked when the component is assembled and looked up again at each press. The toggles flip a
 * stored flag and then update the display from it, so a flag that starts true is flipped once at
 * start-up to reach its off state. Switching the artefact sets it on the table, then refills its
 * inventory and the fragment records from the items that the controls gathered.
 */
#include "tools/debug/DebugControlsUI.h"

#include <array>

#include <fmt/core.h>

#include "core/flow/Game.h"
#include "core/inventory/Inventory.h"
#include "core/pieces/Item.h"
#include "core/save/Model.h"
#include "core/save/Persistence.h"
#include "core/services/Quality.h"
#include "core/settings/Language.h"
#include "engine/canvas/Button.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Class.h"
#include "progression/crafting/Artefact.h"
#include "progression/crafting/Artefacts.h"
#include "progression/missions/DailyChallenges.h"
#include "tools/debug/DebugControls.h"
#include "tools/debug/FpsMonitor.h"
#include "tools/debug/StoryUnlock.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/LocalizedText.h"
#include "ui/framework/UIManager.h"

namespace orvex {

using namespace engine;

namespace {

/// The texts of the graphics levels, from the lowest.
constexpr std::array<std::string_view, Graphics::qualityCount> qualityNames{"qualityLow", "qualityMedium",
                                                                            "qualityHigh"};

std::string OnOff(bool on) {
    return on ? "on" : "off";
}

}  // namespace

ENGINE_CLASS(DebugButton);
void DebugButton::Describe(Class<DebugButton>& c) {
    c.Field("button", &DebugButton::button).Required();
    c.Field("call", &DebugButton::call).Required();
}

ENGINE_CLASS(DebugControlsUI);
void DebugControlsUI::Describe(Class<DebugControlsUI>& c) {
    c.Field("fastForwardText", &DebugControlsUI::fastForwardText).Required();
    c.Field("arrowButton", &DebugControlsUI::arrowButton).Required();
    c.Field("menu", &DebugControlsUI::menu).Required();
    c.Field("artefactText", &DebugControlsUI::artefactText).Required();
    c.Field("fpsMonitorText", &DebugControlsUI::fpsMonitorText).Required();
    c.Field("autoQualityText", &DebugControlsUI::autoQualityText).Required();
    c.Field("fpsMonitor", &DebugControlsUI::fpsMonitor).Required();
    c.Field("buttons", &DebugControlsUI::buttons);
    // A button's `call` must match one of these names exactly, so renaming an operation here means
    // changing the data that binds it too.
    c.Callable("ToggleMenu", &DebugControlsUI::ToggleMenu)
        .Callable("ToggleFastForward", &DebugControlsUI::ToggleFastForward)
        .Callable("ToggleFpsCounter", &DebugControlsUI::ToggleFpsCounter)
        .Callable("NextChallenge", &DebugControlsUI::NextChallenge)
        .Callable("UnlockLevels", &DebugControlsUI::UnlockLevels)
        .Callable("CompleteLevel", &DebugControlsUI::CompleteLevel)
        .Callable("ToggleArtefact", &DebugControlsUI::ToggleArtefact)
        .Callable("ResetArtefact", &DebugControlsUI::ResetArtefact)
        .Callable("CollectArtefactItems", &DebugControlsUI::CollectArtefactItems);
}

// Checks every binding up front, because `Pressed` uses the result of the same lookup without a
// null test. A name that is not found is reported along with the names that are known.
void DebugControlsUI::Assemble(const Value& source) {
    const ClassInfo& info = ClassOf<DebugControlsUI>();
    for (const DebugButton& binding : buttons) {
        if (info.FindMethod(binding.call)) continue;
        std::vector<std::string> known;
        for (const MethodInfo& method : info.methods) known.push_back(method.name);
        source.FailUnknown("operation", binding.call, known);
    }
}

void DebugControlsUI::SetDebug(Ref<DebugControls> debugControls) {
    controls = std::move(debugControls);
    GetObject().SetActive(true);
    // The flag starts true, so the first flip turns it off, writes the label and sets the clock to
    // 1. This is a flip and not a reset: a second call straight after would switch fast forward
    // on.
    ToggleFastForward();
}

void DebugControlsUI::Started() {
    for (CustomButton* button : GetObject().GetAllInTree<CustomButton>(Hidden::Include)) button->Init(nullptr);
    for (const DebugButton& binding : buttons) {
        binding.button->OnClick.Add(this, [this, call = binding.call] { Pressed(call); });
    }
    // `menuToggle` starts true, so this closes the menu and puts the arrow at x 0.
    ToggleMenu();
    ShowArtefactId();
    CallLater("DebugInit", debugInitDelay, [this] { DebugInit(); });
    Quality::OnQualitySet.Add(this, &DebugControlsUI::OnQualitySet);
    ShowMonitor();
}

void DebugControlsUI::Pressed(const std::string& call) {
    // Like every other button, these wait while the interface is locked.
    if (const Ref<UIManager> ui = UIManager::Instance(); ui && ui->Locked()) return;
    ClassOf<DebugControlsUI>().FindMethod(call)->call(*this, {});
}

void DebugControlsUI::DebugInit() {
    if (const Ref<Game> game = Game::Instance(); game && game->gameSettings->unlockLevels) UnlockLevels();
    // Replaces the starting 0 with the stored id, so that the next switch goes on from the current
    // artefact.
    currentArtefactId = Model::GetData(Model::CURRENT_ARTEFACT);
    ShowArtefactId();
}

void DebugControlsUI::ToggleMenu() {
    menuToggle = !menuToggle;
    menu->SetActive(menuToggle);
    arrowButton->GetObject().SetLocalEuler({0, 0, menuToggle ? -180.f : 0.f});
    arrowButton->SetAnchoredPosition({menuToggle ? openArrowX : 0.f, arrowButton->AnchoredPosition().y});
}

void DebugControlsUI::ToggleFastForward() {
    fastForwardToggle = !fastForwardToggle;
    fastForwardText->SetText("fast forward: " + OnOff(fastForwardToggle));
    // Without controls the speed is 1, whichever way the flag stands.
    DebugControls::SetGameSpeed(fastForwardToggle && controls ? controls->skipSpeed : 1.f);
}

void DebugControlsUI::ToggleFpsCounter() {
    fpsMonitorEnabled = !fpsMonitorEnabled;
    ShowMonitor();
    // The quality text is otherwise written only when the quality event fires, so this brings it
    // up to date with the level now in force.
    OnQualitySet(The<Graphics>().Quality());
}

void DebugControlsUI::ShowMonitor() {
    fpsMonitor->Show(fpsMonitorEnabled);
    autoQualityText->GetObject().SetActive(fpsMonitorEnabled);
    fpsMonitorText->SetText(fmt::format("{}: {}", FpsMonitor::title, OnOff(fpsMonitorEnabled)));
}

void DebugControlsUI::OnQualitySet(int level) {
    // Keeps the index within the table: a level of -1 reads the first name, and one equal to
    // `qualityCount` the last.
    const auto index = static_cast<std::size_t>(std::clamp(level, 0, Graphics::qualityCount - 1));
    autoQualityText->SetText(Language::GetText(qualityNames[index]));
}

void DebugControlsUI::NextChallenge() {
    const Ref<DailyChallenges> challenges = DailyChallenges::Instance();
    if (!challenges) return;
    challenges->NextChallenge();
    // The day's change is written by whatever comes next; a developer's switch should outlast the run by itself.
    Persistence::Save();
}

void DebugControlsUI::UnlockLevels() {
    if (const Ref<Game> game = Game::Instance()) UnlockStory(*game);
}

void DebugControlsUI::CompleteLevel() {
    if (controls && controls->level) Game::Instance()->LevelComplete();
}

void DebugControlsUI::ToggleArtefact() {
    // Goes round from 0 to 6: after 6, (6 + 1) % 7 gives 0.
    currentArtefactId = (currentArtefactId + 1) % artefactCount;
    ResetArtefact();
}

void DebugControlsUI::ResetArtefact() {
    if (const Ref<Artefacts> table = Artefacts::Instance()) table->DebugSetArtefact(currentArtefactId);
    ShowArtefactId();
    CollectArtefactItems();
}

void DebugControlsUI::ShowArtefactId() {
    artefactText->SetText(fmt::format("Artefact: {}", currentArtefactId));
}

void DebugControlsUI::CollectArtefactItems() {
    const Ref<UIManager> ui = UIManager::Instance();
    if (!controls || !controls->artefact || !ui || ui->CurrentMenuType() != UIMenuType::CRAFT) return;
    Artefact& artefact = *controls->artefact;
    if (!artefact.inventory) return;
    // Emptied before the loop, so that a repeated press does not add the same items on top of the
    // earlier ones.
    artefact.inventory->Clear();

    std::vector<FragmentData> fragments = Model::GetData(Model::COLLECTED_FRAGMENTS);
    for (const Ref<Item>& item : controls->artefactItems) {
        if (!item) continue;
        artefact.inventory->Collect(item, &item->GetObject());
        const std::string& id = item->GetObject().name;
        // Records are matched by the object's name, so two items of one name share a record: the
        // second finds the one that the first added.
        const auto record = std::ranges::find(fragments, id, &FragmentData::id);
        if (record != fragments.end()) {
            // A fragment already used becomes free again, and its record keeps its level id.
            record->used = false;
        } else {
            fragments.push_back({.id = id, .levelId = -1, .used = false});
        }
    }
    // The loop changed a local copy, so nothing reaches the model until this one call.
    Model::SetData(Model::COLLECTED_FRAGMENTS, std::move(fragments), true);
}

}  // namespace orvex
