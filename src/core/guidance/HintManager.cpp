/*
 * Follows one hint at a time, from `OnHint` to `OnHintComplete`. In between it listens to the
 * dispatcher of the view or piece concerned, and the matching action ends the hint through
 * `Hints::HintComplete`. The cleanup sits in `OnHintComplete`, so a hint that is ended from
 * elsewhere is cleared in the same way.
 */
#include "core/guidance/HintManager.h"

#include "core/guidance/Hints.h"
#include "core/inventory/Inventory.h"
#include "core/level/GameCamera.h"
#include "core/level/Level.h"
#include "core/level/View.h"
#include "core/pieces/Item.h"
#include "core/rules/Dispatcher.h"
#include "engine/scene/Class.h"

namespace orvex {

using namespace engine;
using HintType = Hint::HintType;

namespace {

ActionEventType Fulfilment(HintType type) {
    if (type == HintType::UseItem) return ActionEventType::ItemUsed;
    return type == HintType::Touch ? ActionEventType::PointerDown : ActionEventType::ViewOpened;
}

}  // namespace

ENGINE_CLASS(HintManager);
void HintManager::Describe(Class<HintManager>& c) {
    c.Callable("InterruptHint", &HintManager::InterruptHint);
}

void HintManager::Created() {
    level = GetObject().GetInParents<Level>();
    // Without a level nothing is subscribed, which is why the handlers use `level` unchecked.
    if (!level) return;
    Hints::OnHint.Add(this, &HintManager::OnHint);
    Hints::OnHintComplete.Add(this, &HintManager::OnHintComplete);
    Inventory::OnItemPickup.Add(this, &HintManager::OnItemPickup);
}

void HintManager::Destroyed() {
    // Or it would be in the way of every hint in the next level.
    if (Hints::hasActiveHint) Hints::HintComplete();
}

void HintManager::InterruptHint(Ref<BaseComponent> target) {
    if (activeHint && target == hintComponent) Hints::HintComplete();
}

void HintManager::OnHint(const Hint& hint) {
    if (activeHint) return;
    activeHint = hint;
    level->hintUsed = true;

    if (hint.hintType == HintType::OpenView) {
        // Opening is heard on the view itself, not on the opener that the arrow points at.
        watched = hint.view->GetDispatcher();
    } else {
        hintComponent = hint.component;
        watched = hint.component->GetDispatcher();
    }
    watched->AddListener(this, &HintManager::OnAction);

    const Ref<View> here = level->currentView;
    // From the hint's view or its parent the player can go on directly; from any other view they
    // are taken back to the main camera.
    if (level->IsInView() && here != hint.view && here != hint.view->parentView) {
        level->OpenMainCamera(GameCamera::closestSnap);
    }
    HighlightItem(true);
}

void HintManager::OnHintComplete() {
    if (!activeHint) return;
    if (watched) watched->RemoveListener(this, &HintManager::OnAction);
    HighlightItem(false);
    // Comes last, because `HighlightItem` still reads the item from `activeHint`.
    activeHint.reset();
}

void HintManager::OnAction(Dispatcher&, ActionEventType type, const ActionData&) {
    if (activeHint && type == Fulfilment(activeHint->hintType)) Hints::HintComplete();
}

void HintManager::OnItemPickup(Ref<Item> item, bool flag) {
    // Picking it up put its highlight out.
    if (!flag && activeHint && item == activeHint->item) HighlightItem(true);
}

void HintManager::HighlightItem(bool flag) {
    if (activeHint->item && level->inventory) level->inventory->ActivateItem(activeHint->item, flag);
}

}  // namespace orvex
