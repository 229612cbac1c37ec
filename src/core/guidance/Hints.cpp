/*
 * Gathers what the player could do now in the current level, ranks it and announces the best
 * through OnHint. Open views yield hints for their pieces and mechanisms, which are scored against
 * the current view and sorted. The list and the active flag are static, so callers share them; the
 * flag stays set from ShowHint until HintComplete.
 */
#include "core/guidance/Hints.h"

#include <algorithm>

#include "core/flow/Game.h"
#include "core/inventory/Inventory.h"
#include "core/inventory/InventoryItem.h"
#include "core/level/Level.h"
#include "core/level/LogicObject.h"
#include "core/level/View.h"
#include "core/pieces/ComponentController.h"
#include "core/pieces/Item.h"
#include "core/pieces/ItemTarget.h"
#include "core/pieces/OpenView.h"
#include "core/settings/RemoteConfig.h"
#include "engine/base/Log.h"

namespace orvex {

using namespace engine;
using HintType = Hint::HintType;

namespace {

// Walks up to the outermost view, so one disabled ancestor closes everything below it.
bool IsPathOpen(const View& view) {
    return view.isEnabled && (!view.parentView || IsPathOpen(*view.parentView));
}

// An item target gives one hint for each needed item that is in a slot: with two of three
// collected, two hints. With none collected it gives no hint, as there is nothing to use on it
// yet.
void AddPieceHints(std::vector<Hint>& hints, const Level& level, Ref<View> view, Ref<BaseComponent> piece) {
    if (!piece || !piece->isEnabled || !piece->GetObject().IsShown() || !piece->HintEnabled()) return;
    const std::string& name = piece->GetObject().name;
    const Ref<ItemTarget> target = piece.As<ItemTarget>();
    if (!target) return hints.push_back({HintType::Touch, view, piece, nullptr, name});
    for (const UsedItemData& needed : target->itemsData) {
        if (!level.inventory || !level.inventory->GetCollectedItem(needed.item)) continue;
        hints.push_back({HintType::UseItem, view, piece, needed.item, name});
    }
}

// Seen from outside, a mechanism is reached through the first opener that leads into its view, so
// the hint aims at that opener. A view without one adds nothing.
void AddMechanismHints(std::vector<Hint>& hints, const Level& level, Ref<View> view) {
    const auto leadsIn = [&](const Ref<OpenView>& opener) { return opener && opener->view == view; };
    const auto opener = std::ranges::find_if(level.interactables, leadsIn);
    if (opener == level.interactables.end()) return;
    for (const Ref<LogicObject>& mechanism : view->logicObjects) {
        // The cast gives null for an empty reference as well as for a mechanism without hints, so
        // one test skips both.
        const auto* hintable = dynamic_cast<const IHintable*>(mechanism.Get());
        if (!hintable || !hintable->HintEnabled()) continue;
        hints.push_back({HintType::OpenView, view, *opener, nullptr, view->GetObject().name});
    }
}

// In its own view, a mechanism that names a piece points there: a code lock at its first wrong symbol.
void AddMechanismPieceHints(std::vector<Hint>& hints, Ref<View> view) {
    for (const Ref<LogicObject>& mechanism : view->logicObjects) {
        const auto* hintable = dynamic_cast<const IHintable*>(mechanism.Get());
        if (!hintable || !hintable->HintEnabled()) continue;
        const Ref<BaseComponent> piece = hintable->HintPiece();
        if (!piece || !piece->GetObject().IsShown()) continue;
        hints.push_back({HintType::Touch, view, piece, nullptr, piece->GetObject().name});
    }
}

std::vector<Hint> GetViewHints(const Level& level, Ref<View> view) {
    std::vector<Hint> hints;
    if (const Ref<ComponentController> controller = view->Controller()) {
        for (const Ref<BaseComponent>& piece : controller->components) AddPieceHints(hints, level, view, piece);
    }
    // Inside the view its opener is no longer the way on, so the pieces that the mechanisms name
    // take its place.
    if (view != level.currentView)
        AddMechanismHints(hints, level, view);
    else
        AddMechanismPieceHints(hints, view);
    return hints;
}

}  // namespace

bool Hints::ShowHint() {
    // HasHints comes first: it refills the list, and front() needs at least one entry.
    if (!HasHints() || hasActiveHint) return false;
    ShowHint(availableHints.front());
    return true;
}

// Taken by value, so a listener may regather availableHints without losing the hint it was given.
// The flag is set before the event, so a nested ShowHint() returns false.
void Hints::ShowHint(Hint hint) {
    hasActiveHint = true;
    OnHint.Raise(hint);
}

void Hints::HintComplete() {
    // Cleared before the event, so a listener can start the next hint at once.
    hasActiveHint = false;
    OnHintComplete.Raise();
}

bool Hints::HasHints() {
    UpdateHintsList();
    return !availableHints.empty();
}

void Hints::UpdateHintsList() {
    availableHints.clear();
    const Ref<Level> currentLevel = Game::Instance() ? Game::Instance()->level : nullptr;
    if (!currentLevel) return;

    for (const Ref<View>& view : currentLevel->views) {
        if (!view || !IsPathOpen(*view)) continue;
        std::ranges::move(GetViewHints(*currentLevel, view), std::back_inserter(availableHints));
    }
    for (Hint& hint : availableHints) hint.CalculateScore(currentLevel->currentView);
    // Hints that compare equal keep the order of gathering: view by view, pieces before
    // mechanisms.
    std::ranges::stable_sort(availableHints, [](const Hint& a, const Hint& b) { return a.CompareTo(b) < 0; });

    std::string lines = "Hints:";
    for (const Hint& hint : availableHints) lines += '\n' + hint.ToString();
    log::Info("{}", lines);
}

int Hints::GetHintCost() {
    return RemoteConfig::Instance()->hintBatteryCost;
}

}  // namespace orvex
