/*
 * Keeps the items a player has collected as copies on a canvas. Collect finds a slot, hides the
 * item in the scene and gives a copy made from the prefab a stripped clone of it as its visual,
 * scaled to fit the slot. RemoveItem empties the slot but leaves the copy in inventoryItems, so
 * collecting the item again reuses it; only FullClear destroys copies. Init must run first, as it
 * sets the camera and creates the slots that fitting and collecting depend on.
 */
#include "core/inventory/Inventory.h"

#include <numbers>
#include <ranges>

#include "core/OrvexUtils.h"
#include "core/inventory/InventoryItem.h"
#include "core/inventory/InventorySlot.h"
#include "core/inventory/SlotsGroup.h"
#include "core/pieces/Item.h"
#include "core/rules/Reactor.h"
#include "core/settings/GameSettings.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/canvas/Canvas.h"
#include "engine/render/Camera.h"
#include "engine/render/Measure.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Class.h"
#include "engine/scene/Scenes.h"
#include "ui/framework/ResolutionManager.h"
#include "ui/framework/UIManager.h"

namespace orvex {

using namespace engine;

namespace {

/// The side of the square that a copy is fitted to.
constexpr float itemSide = Inventory::inventorySlotSize - 35;
constexpr float tabletScale = 0.8f;
constexpr float refitDelay = 0.02f;
constexpr float popInStagger = 0.1f;
/// A group that holds this many takes no more, whatever its size.
constexpr int groupLimit = 10;
constexpr LightLayers interfaceLights{1u << 6};

float ResolutionScale() {
    return ResolutionManager::ScreenRatio() == ResolutionManager::RatioType::Tablet ? tabletScale : 1;
}

}  // namespace

ENGINE_CLASS(Inventory);
void Inventory::Describe(Class<Inventory>& c) {
    c.Base<OrvexBehaviour>()
        .Field("settings", &Inventory::settings)
        .Required()
        .Field("itemPrefab", &Inventory::itemPrefab)
        .Required()
        .Field("uiCamera", &Inventory::uiCamera)
        .Field("slotGroups", &Inventory::slotGroups)
        .Callable("Collect", &Inventory::Collect)
        .Callable("RemoveItem", static_cast<void (Inventory::*)(Ref<Item>)>(&Inventory::RemoveItem));
}

void Inventory::Init() {
    if (!uiCamera) uiCamera = UIManager::Instance()->uiCamera;
    if (Canvas* canvas = GetObject().Get<Canvas>()) {
        // The canvas needs its camera before it is fitted.
        canvas->camera = uiCamera;
        canvas->Fit();
    }
    for (const Ref<SlotsGroup>& group : slotGroups) group->Create();
    AddCollectRules();
    itemResolutionScale = ResolutionScale();
    ResolutionManager::OnResolutionChanged.Add(this, &Inventory::OnResolutionChanged);
}

// Lets a tap on an item collect it, without a rule written by hand for each. Only items in the
// scene at this moment are covered.
void Inventory::AddCollectRules() {
    Reactor* reactor = GetObject().Get<Reactor>();
    if (!reactor) return;
    RetrieveItems(nullptr);
    for (const Ref<Item>& item : items) {
        if (!item->GetDispatcher()) continue;
        EventData rule(item->GetDispatcher(), ActionEventType::PointerUp, "Collect", true);
        // In the order of Collect's parameters: the item, then the object it comes from.
        rule.actionEvent.arguments = {{.objectArgument = item.Get()}, {.objectArgument = &item->GetObject()}};
        reactor->AddEvent(std::move(rule));
    }
}

// Refills items from the given tree, or from the whole scene when it is null. Hidden items are
// included, so one that is revealed later has its rule already.
void Inventory::RetrieveItems(Ref<Object> targetTransform) {
    items.clear();
    for (const Object* root : targetTransform ? std::vector{targetTransform.Get()} : GetObject().GetScene()->Roots()) {
        for (Item* item : root->GetAllInTree<Item>(Hidden::Include)) items.emplace_back(item);
    }
}

void Inventory::Collect(Ref<Item> target, Ref<Object> fromTransform) {
    Ref<InventoryItem> copy = GetInventoryItem(target);
    // An item collected again gives up its old slot first, so that slot is free for the search
    // below.
    if (copy) RemoveItem(*copy);
    const Ref<InventorySlot> slot = FindFirstFreeSlot(target->isSpecial);
    // For a new item nothing has changed yet, so it simply stays in the scene.
    if (!slot) return;

    target->Collected();
    if (!copy) {
        copy = &CreateItem(*target);
        collectedItems.push_back(target);
    }
    const Object& origin = fromTransform ? *fromTransform : target->GetObject();
    const Vec3 start = OrvexUtils::GetObjectWorldBounds(origin, false).Center();
    if (fromTransform) fromTransform->SetActive(false);

    copy->Collect(*slot, start, target->isSpecial);
    slot->SetItem(*copy);
    ArrangeItems();
    // Comes last, so whoever reacts finds the item already in its slot.
    DispatchAction(ActionEventType::Collect, target->GetObject().name);
}

// Spreads items over the groups of the wanted kind by taking the one with the fewest.
Ref<InventorySlot> Inventory::FindFirstFreeSlot(bool specialSlot) const {
    Ref<SlotsGroup> emptiest;
    int fewest = groupLimit;
    for (const Ref<SlotsGroup>& group : slotGroups) {
        // The >= lets the earlier group win a tie: with 3, 2 and 2 items, the second is chosen. As
        // fewest starts at groupLimit, a group with ten is passed over.
        if (group->isSpecial != specialSlot || group->IsFull() || group->GetItemCount() >= fewest) continue;
        emptiest = group;
        fewest = group->GetItemCount();
    }
    if (!emptiest) return nullptr;
    const Ref<InventorySlot> slot = emptiest->GetFreeSlot();
    if (!slot) log::Info("No free slots found");
    return slot;
}

InventoryItem& Inventory::CreateItem(Item& target) {
    InventoryItem& copy = *itemPrefab->Instantiate(&GetObject()).Get<InventoryItem>();
    copy.Init(*this, target);
    copy.GetObject().name = target.GetObject().name + "Copy";

    // Hidden before it is cloned; the clone is activated only once it is stripped, on its layer
    // and turned.
    target.GetObject().SetActive(false);
    Object& visual = target.GetObject().Clone(&GetObject());
    visual.name = "Visual";
    OrvexUtils::StripObjectComponents(visual);
    OrvexUtils::SetObjectToLayer(visual, OrvexUtils::layerUi3d);
    OrvexUtils::SetObjectToLightLayer(visual, interfaceLights);
    visual.SetEuler(target.inventoryOrientation);
    visual.SetActive(true);

    copy.visualItem = &visual;
    // Stored before the first fit, because each later fit starts from this size; otherwise the
    // scaling would add up.
    copy.visualItemDefaultSize = visual.LocalScale();
    UpdateItemSize(copy);
    return *inventoryItems.emplace_back(&copy);
}

void Inventory::OnResolutionChanged() {
    itemResolutionScale = ResolutionScale();
    // A burst of changes, as while a window is resized, ends in a single refit.
    CancelCall("UpdateItemsSize");
    CallLater("UpdateItemsSize", refitDelay, [this] { UpdateItemsSize(); });
}

void Inventory::UpdateItemsSize() {
    for (const Ref<InventoryItem>& copy : inventoryItems) {
        // Fitting reads the item's inventoryScale, so a copy whose item is gone is left out.
        if (copy && copy->pickable) UpdateItemSize(*copy);
    }
}

void Inventory::UpdateItemSize(InventoryItem& copy) {
    // By local poses, since the copy may be pulsing, or scaled to nothing while it waits to pop in.
    Object& visual = *copy.visualItem;
    visual.SetParent(&GetObject(), Keep::LocalPose);
    // Dividing by the inventory's scale makes the visual measure at its default size: with a scale
    // of 0.01, a default of 1 becomes 100 locally and 1 in the world.
    visual.SetLocalPose({Vec3(0), visual.LocalRotation(), copy.visualItemDefaultSize / GetObject().Scale()});

    const Vec3 center = OrvexUtils::GetObjectWorldBounds(visual, false, false).Center();
    ScaleAbout(visual, FitFactor(visual) * copy.pickable->inventoryScale, center);
    // An item's pivot may lie off its middle, so the visual is shifted until its centre is at the
    // origin. The pose is then kept under the copy, which centres it there.
    visual.SetLocalPosition(visual.LocalPosition() - GetObject().ToLocal(center));
    visual.SetParent(&copy.GetObject(), Keep::LocalPose);
    copy.MoveToSlot(false, true);
}

// Gives the factor that brings the visual to slot size, as the smaller of two limits: one by
// diagonal, one by the longer side. Needs at least one slot group and the camera.
float Inventory::FitFactor(const Object& visual) const {
    const float diagonal = glm::length(OrvexUtils::GetObjectScreenBounds(visual, *uiCamera, false).Size());
    // Nothing measurable on screen would mean a division by zero, so the size is left alone.
    if (!(diagonal > 0)) return 1;
    const Object& column = slotGroups.front()->GetObject();
    const float zoom = column.Scale().y / GetObject().Scale().y;
    // The square's diagonal over the item's: for a side of 100, a zoom of 1 and an item diagonal
    // of 282, about 0.5, or 0.4 on a tablet.
    const float factor = std::numbers::sqrt2_v<float> * itemSide * zoom / diagonal * itemResolutionScale;

    // A long, thin item with that diagonal would stick out of its slot.
    const float room = glm::distance(Vec2(uiCamera->WorldToScreen(column.Position())),
                                     Vec2(uiCamera->WorldToScreen(column.ToWorld({0, itemSide, 0}))));
    const Vec2 size = ScreenBounds(visual, *uiCamera).Size();
    // In a room of 100 pixels, an item of 140 by 10 would pass the diagonal test at about 1, but
    // its long side brings it down to 0.71.
    return std::min(factor, room / std::max(size.x, size.y));
}

void Inventory::ArrangeItems() {
    for (const Ref<SlotsGroup>& group : slotGroups) group->ArrangeItems();
}

void Inventory::RemoveItem(Ref<Item> item) {
    if (const Ref<InventoryItem> copy = GetInventoryItem(item)) RemoveItem(*copy);
}

void Inventory::RemoveItem(InventoryItem& copy) {
    // A copy without a slot is already removed, so a second call does nothing.
    if (!copy.slot) return;
    copy.CancelDrag();
    // The slot is reached through the copy, so it is emptied before the copy's own Remove.
    copy.slot->SetState(SlotState::Empty);
    copy.Remove();
    ArrangeItems();
}

void Inventory::Clear() {
    for (const Ref<InventoryItem>& copy : inventoryItems) {
        if (copy) RemoveItem(*copy);
    }
}

void Inventory::FullClear() {
    // Slots let go of their copies before those are destroyed.
    Clear();
    // The exchange empties the member first, so code that runs during destruction does not meet a
    // half-destroyed list.
    for (const Ref<Item>& item : std::exchange(collectedItems, {})) {
        if (item) item->GetObject().Destroy();
    }
    for (const Ref<InventoryItem>& copy : std::exchange(inventoryItems, {})) {
        if (copy) copy->GetObject().Destroy();
    }
}

// Searches all copies, even those without a slot, unlike GetCollectedItem, which asks the slot
// groups. The test of item keeps null from matching a copy whose item is gone.
Ref<InventoryItem> Inventory::GetInventoryItem(Ref<Item> item) const {
    for (const Ref<InventoryItem>& copy : inventoryItems) {
        if (item && copy && copy->pickable == item) return copy;
    }
    return nullptr;
}

Ref<InventoryItem> Inventory::GetCollectedItem(Ref<Item> item) const {
    for (const Ref<SlotsGroup>& group : slotGroups) {
        if (const Ref<InventoryItem> copy = group->GetCollectedItem(item)) return copy;
    }
    return nullptr;
}

bool Inventory::IsDragging() const {
    return std::ranges::any_of(inventoryItems, [](const auto& copy) { return copy && copy->slot && copy->dragging; });
}

void Inventory::ActivateItem(Ref<Item> item, bool flag) {
    if (const Ref<InventoryItem> copy = GetInventoryItem(item)) copy->Activate(flag);
}

void Inventory::Show(bool flag, float delay) {
    GetObject().SetActive(flag);
    for (const Ref<SlotsGroup>& group : slotGroups) {
        for (const Ref<InventorySlot>& slot : group->slots | std::views::reverse) {
            // The delay grows before each use and runs on across groups: from 0, three items get
            // 0.1, 0.2 and 0.3 seconds, the last slot first.
            if (slot->item) slot->Show(flag, delay += popInStagger);
        }
    }
}

void Inventory::Enable(bool flag) {
    isEnabled = flag;
    for (const Ref<InventoryItem>& copy : inventoryItems) {
        // A drag under way would otherwise go on after the inventory is disabled.
        if (copy && !flag) copy->CancelDrag();
    }
}

}  // namespace orvex
