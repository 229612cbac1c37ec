/*
 * Matches carried items with the entries of a target. A pickup sets `itemIsPickedUp`, which opens
 * the collider. `CanPlaceItem` then completes the entry, closes the collider again and tells the
 * rules and missions. Both find their entry through `EntryFor`.
 */
#include "core/pieces/ItemTarget.h"

#include "core/inventory/Inventory.h"
#include "core/pieces/Item.h"
#include "engine/scene/Class.h"
#include "progression/missions/Missions.h"

namespace orvex {

using namespace engine;

void UsedItemData::Describe(Class<UsedItemData>& c) {
    c.Field("item", &UsedItemData::item)
        .Required()
        .Field("usedObject", &UsedItemData::usedObject)
        .Field("disableActivation", &UsedItemData::disableActivation);
}

void UsedItemData::Init() {
    if (usedObject) usedObject->SetActive(false);
}

void UsedItemData::Used() {
    if (usedObject && !disableActivation) usedObject->SetActive(true);
    // Set even when the rules show the object, so completing the target doesn't depend on what is
    // visible.
    complete = true;
}

ENGINE_CLASS(ItemTarget);
void ItemTarget::Describe(Class<ItemTarget>& c) {
    c.Base<BaseComponent>()
        .Field("itemsData", &ItemTarget::itemsData)
        .Field("destroyOnComplete", &ItemTarget::destroyOnComplete)
        .Field("removeUsedItem", &ItemTarget::removeUsedItem);
}

void ItemTarget::Init() {
    for (UsedItemData& entry : itemsData) entry.Init();
    Inventory::OnItemPickup.Add(this, &ItemTarget::OnItemPickup);
}

bool ItemTarget::CanPlaceItem(Ref<Item> item) {
    UsedItemData* entry = EntryFor(item);
    if (!entry) return false;
    entry->Used();
    if (std::ranges::all_of(itemsData, &UsedItemData::complete)) {
        if (destroyOnComplete) {
            GetObject().Destroy();
        } else {
            Enable(false);
        }
    }
    // `CanEnableCollider` answers with this flag, so it has to change before the collider is
    // updated.
    itemIsPickedUp = false;
    UpdateCollider();
    DispatchAction(ActionEventType::ItemUsed, item->GetObject().name);
    Missions::Report(MissionActionType::Use, item->objectType, item->GetObject().name);
    ComponentInteracted();
    return true;
}

void ItemTarget::OnItemPickup(Ref<Item> item, bool flag) {
    // The event also brings items that belong to other targets, and those must not touch the flag.
    if (!EntryFor(item)) return;
    itemIsPickedUp = flag;
    UpdateCollider();
}

UsedItemData* ItemTarget::EntryFor(const Ref<Item>& item) {
    const auto entry = std::ranges::find(itemsData, item, &UsedItemData::item);
    // An empty reference would equal an entry that has no item, so it is refused whatever the
    // search finds.
    return item && entry != itemsData.end() ? &*entry : nullptr;
}

}  // namespace orvex
