/*
 * Runs one artefact: it checks the load records, wires the item targets to its own methods and
 * counts the placed fragments. Progress lives in the model's list of collected fragments, and
 * usedItemsCount follows it for this artefact. A fragment gets in by two paths: ItemUsed() answers
 * a placing by the player, while LoadItemData() applies a recorded end state, for saved fragments
 * in Load() and for a bought assembly in Assemble(). Both paths complete the artefact when the
 * count reaches targetUsedItems, but only Complete() also tells the table.
 */
#include "progression/crafting/Artefact.h"

#include <fmt/core.h>

#include "core/flow/Game.h"
#include "core/inventory/Inventory.h"
#include "core/pieces/ComponentController.h"
#include "core/pieces/Item.h"
#include "core/pieces/ItemTarget.h"
#include "core/rules/Reactor.h"
#include "core/save/Model.h"
#include "core/save/Persistence.h"
#include "engine/scene/Class.h"
#include "levels/drag/DraggableSoundController.h"
#include "levels/drag/Rotator.h"
#include "levels/drag/Snap.h"
#include "progression/crafting/Artefacts.h"
#include "progression/crafting/FragmentCount.h"

namespace orvex {

using namespace engine;

namespace {

/// The seconds after which the inventory follows the artefact in or out.
constexpr float inventoryShowDelay = .5f;

// This is the model's own list, not a copy. The methods that mark fragments as used change a copy
// and hand it back through Model::SetData().
std::vector<FragmentData>& CollectedFragments() {
    return Model::GetData(Model::COLLECTED_FRAGMENTS);
}

}  // namespace

void ComponentStates::Describe(Class<ComponentStates>& c) {
    c.Field("target", &ComponentStates::target).Required().Field("isEnabled", &ComponentStates::isEnabled);
}

void SceneObjectState::Describe(Class<SceneObjectState>& c) {
    c.Field("target", &SceneObjectState::target)
        .Required()
        .Field("isActive", &SceneObjectState::isActive)
        .Field("updatePosition", &SceneObjectState::updatePosition)
        .Field("position", &SceneObjectState::position)
        .Field("updateRotation", &SceneObjectState::updateRotation)
        .Field("rotation", &SceneObjectState::rotation)
        .Field("updateScale", &SceneObjectState::updateScale)
        .Field("scale", &SceneObjectState::scale);
}

void ArtefactLoadData::Describe(Class<ArtefactLoadData>& c) {
    c.Field("targetItem", &ArtefactLoadData::targetItem)
        .Required()
        .Field("components", &ArtefactLoadData::components)
        .Field("sceneObjects", &ArtefactLoadData::sceneObjects);
}

ENGINE_CLASS(Artefact);
void Artefact::Describe(Class<Artefact>& c) {
    c.Base<OrvexPlayable>()
        .Requires<Reactor>()
        .Field("contentRotatorSnap", &Artefact::contentRotatorSnap)
        .Required()
        .Field("contentRotator", &Artefact::contentRotator)
        .Required()
        .Field("loadData", &Artefact::loadData)
        .Callable("ItemUsed", &Artefact::ItemUsed)
        .Callable("OnSnap", &Artefact::OnSnap)
        .Callable("SetRotation", &Artefact::SetRotation)
        .Callable("CheckComplete", &Artefact::CheckComplete);
}

void Artefact::Assemble(const Value& source) {
    // Every fragment must come back as it was placed, once.
    for (const ItemTarget* target : GetObject().GetAllInTree<ItemTarget>(Hidden::Include)) {
        if (target->itemsData.empty())
            source.Fail(fmt::format("the target {} needs no item", target->GetObject().name));
        const Ref<Item> item = target->itemsData.front().item;
        // LoadItemData() adds one to usedItemsCount for each record it applies. A fragment without
        // a record would be left out of that count, and a finished artefact would load as
        // unfinished.
        const auto records = std::ranges::count_if(loadData, [&](const auto& record) { return IsFor(record, item); });
        if (records != 1) {
            source.Fail(fmt::format("the fragment {} has {} load records, not one", item->GetObject().name, records));
        }
    }
}

bool Artefact::IsFor(const ArtefactLoadData& record, const Ref<Item>& item) {
    return record.targetItem && item && record.targetItem.Get() == item.Get();
}

void Artefact::Init() {
    // Every piece on it answers to its controller; the fragments wait for the inventory instead.
    if (const Ref<ComponentController> controller = Controller()) {
        for (BaseComponent* piece : GetObject().GetAllInTree<BaseComponent>(Hidden::Include)) {
            if (!dynamic_cast<Item*>(piece)) controller->AddComponent(piece);
        }
    }
    OrvexPlayable::Init();
    draggableSoundController = contentRotator->GetObject().Get<DraggableSoundController>();
    if (draggableSoundController) draggableSoundController->SetActive(false);
    if (inventory) inventory->RetrieveItems(&GetObject());
    for (Reactor* reactor : GetObject().GetAllInTree<Reactor>(Hidden::Include)) reactor->Init();
    // Has to come before Load(): it sets targetUsedItems, which LoadItemData() compares with the
    // rising count. Against a total of 0 the count, which starts at 1, would not match and a saved
    // artefact would not come back complete.
    AddRules();
    EnableInput(false);
    Load();
    DispatchAction(ActionEventType::Init);
    OnArtefactInitialised.Raise(*this);
}

void Artefact::AddRules() {
    // Describe() requires a Reactor on this object, so the result is used without a check.
    Reactor& reactor = *GetObject().Get<Reactor>();
    const std::vector<ItemTarget*> targets = GetObject().GetAllInTree<ItemTarget>(Hidden::Include);
    targetUsedItems = static_cast<int>(targets.size());
    for (ItemTarget* target : targets) {
        if (target->itemsData.empty()) continue;
        // The rule finds the method by the name "ItemUsed", which Describe() registers as
        // callable, and passes it the first item of the target. Renaming one without the other
        // breaks the link.
        EventData rule(target->GetDispatcher(), ActionEventType::ItemUsed, "ItemUsed");
        rule.actionEvent.arguments.push_back({.objectArgument = target->itemsData.front().item});
        reactor.AddEvent(std::move(rule));
    }
    reactor.AddEvent(EventData(contentRotatorSnap->GetDispatcher(), ActionEventType::Snap, "OnSnap", true));
}

std::vector<std::string> Artefact::FragmentNames() const {
    std::vector<std::string> names;
    for (const ItemTarget* target : GetObject().GetAllInTree<ItemTarget>(Hidden::Include)) {
        if (!target->itemsData.empty() && target->itemsData.front().item) {
            names.push_back(target->itemsData.front().item->GetObject().name);
        }
    }
    return names;
}

// Saved fragments are matched by the name of the item's object, so renaming that object cuts it
// off from existing saves. The pointer leads into loadData and holds only while that list is
// unchanged; it is null when no record fits.
const ArtefactLoadData* Artefact::RecordFor(std::string_view fragmentId) const {
    const auto found = std::ranges::find_if(loadData, [&](const ArtefactLoadData& record) {
        return record.targetItem && record.targetItem->GetObject().name == fragmentId;
    });
    return found == loadData.end() ? nullptr : &*found;
}

void Artefact::Load() {
    for (const FragmentData& fragment : CollectedFragments()) {
        if (!fragment.used) continue;
        // Fragments of the other chapters have no record here.
        if (const ArtefactLoadData* record = RecordFor(fragment.id)) LoadItemData(*record);
    }
}

void Artefact::LoadItemData(const ArtefactLoadData& record) {
    for (const ComponentStates& state : record.components) {
        if (!state.target) continue;
        state.target->Enable(state.isEnabled);
        if (const Ref<DragBase> drag = state.target.As<DragBase>()) drag->SetDoUpdate(state.isEnabled);
    }
    for (const SceneObjectState& state : record.sceneObjects) {
        if (!state.target) continue;
        Object& object = *state.target;
        if (state.updatePosition) object.SetLocalPosition(state.position);
        // The turn is added to the present rotation, so a record may be applied only once: a
        // record of 90 degrees applied twice would leave the object at 180. Position and scale are
        // simply replaced.
        if (state.updateRotation) object.SetLocalRotation(object.LocalRotation() * FromEuler(state.rotation));
        if (state.updateScale) object.SetLocalScale(state.scale);
        object.SetActive(state.isActive);
    }
    // Sets the complete state without Complete(), so loading a finished artefact does not report
    // it to the table again.
    if (++usedItemsCount == targetUsedItems) SetCompleteState();
}

void Artefact::ItemUsed(Ref<Item> item) {
    if (!item) return;
    // The change is made on a copy and stored before ArtefactItemsUpdated(), so counts taken from
    // the model from then on include this fragment as placed.
    std::vector<FragmentData> collected = CollectedFragments();
    if (FragmentData* fragment = FindFragment(collected, item->GetObject().name)) fragment->used = true;
    // The file is written when the player leaves the table.
    Model::SetData(Model::COLLECTED_FRAGMENTS, std::move(collected), false);
    ++usedItemsCount;
    Artefacts::ArtefactItemsUpdated();
    if (usedItemsCount >= targetUsedItems) Complete();
}

void Artefact::Assemble() {
    if (inventory) inventory->Clear();
    std::vector<FragmentData> collected = CollectedFragments();
    for (const ArtefactLoadData& record : loadData) {
        if (!record.targetItem) continue;
        FragmentData* fragment = FindFragment(collected, record.targetItem->GetObject().name);
        // Skipping placed fragments keeps them from being counted and turned a second time. With 5
        // targets, 3 placed and 2 collected, the loop brings the count from 3 to 5 and Complete()
        // follows; with only 1 collected it stops at 4 and the artefact stays open.
        if (!fragment || fragment->used) continue;
        fragment->used = true;
        LoadItemData(record);
    }
    Model::SetData(Model::COLLECTED_FRAGMENTS, std::move(collected), false);
    // A replay completes quietly; a bought assembly is celebrated.
    if (usedItemsCount >= targetUsedItems) Complete();
}

void Artefact::CheckComplete() {
    if (usedItemsCount >= targetUsedItems) Complete();
}

void Artefact::Complete() {
    OrvexPlayable::Complete();
    SetCompleteState();
    if (const Ref<Artefacts> table = Artefacts::Instance()) table->ArtefactComplete(id);
}

void Artefact::SetCompleteState() {
    isComplete = true;
    // The player can no longer turn it. The table's idle spin goes on, as it sets the rotator's
    // angle directly.
    contentRotator->Enable(false);
}

void Artefact::CollectFragments() {
    if (inventory) {
        inventory->Clear();
        const std::vector<FragmentData>& collected = CollectedFragments();
        // The loop walks a copy of the list, so a Collect() that changes inventory->items cannot
        // disturb it. Clear() comes first so that fragments already in the tray are not collected
        // on top of themselves.
        for (const Ref<Item>& item : std::vector(inventory->items)) {
            if (!item) continue;
            const FragmentData* fragment = FindFragment(collected, item->GetObject().name);
            if (fragment && !fragment->used) inventory->Collect(item, &item->GetObject());
        }
    }
    Artefacts::ArtefactItemsUpdated();
}

// This and the two counts below walk the whole tree for names and read the model anew on each
// call, so they need no updating when a fragment is placed.
int Artefact::GetUnusedFragmentCount() const {
    return FragmentCount::Of(FragmentNames(), CollectedFragments()).unplaced;
}

int Artefact::GetUncollectedFragmentCount() const {
    return FragmentCount::Of(FragmentNames(), CollectedFragments()).uncollected;
}

bool Artefact::HasAllFragments() const {
    return FragmentCount::Of(FragmentNames(), CollectedFragments()).AllCollected();
}

void Artefact::Activate(bool flag) {
    if (isActive == flag) return;
    isActive = flag;
    EnableInput(flag);
    ActivateComponents(flag);
    if (draggableSoundController) draggableSoundController->SetActive(flag);
    if (flag) {
        contentRotatorSnap->OnSnap();
        CollectFragments();
    } else {
        // Writes out the used marks that ItemUsed() and Assemble() put in the model without
        // saving.
        Persistence::Save();
    }
    if (inventory) inventory->Show(flag, inventoryShowDelay);
}

void Artefact::OnSnap() {
    ActivateComponents(true);
}

// Only switching on is held back by a focused piece; switching off goes through in either case.
void Artefact::ActivateComponents(bool flag) {
    // The piece that the tutorial points at stays the only live one.
    if (flag && componentInFocus) return;
    OrvexPlayable::ActivateComponents(flag);
}

void Artefact::EnableInput(bool flag) {
    // Kept so that FocusComponent() can return to this setting when the focus is released.
    inputEnabled = flag;
    ActivateComponents(flag);
}

void Artefact::FocusComponent(Ref<BaseComponent> piece) {
    // Has to change before ActivateComponents() runs below: with the old piece still held here,
    // that call would return early and the other pieces would stay off.
    componentInFocus = piece;
    if (piece) return OrvexPlayable::FocusComponent(piece);
    ActivateComponents(inputEnabled);
}

// While a fragment is being dragged from the tray, the artefact counts as locked.
bool Artefact::IsLocked() const {
    return OrvexPlayable::IsLocked() || (inventory && inventory->IsDragging());
}

void Artefact::SetRotation(IntArgument snapPosition, FloatArgument lockTime) {
    contentRotatorSnap->SetPosition(snapPosition, true);
    Lock(lockTime);
}

void Artefact::Destroyed() {
    ClearEventManager();
}

}  // namespace orvex
