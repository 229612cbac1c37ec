/*
 * Makes a column of slots and keeps its copies together in one of two ways. A centred group moves
 * the filled slots themselves and gives them positions from the top; the other kind leaves the
 * slots where they are and passes copies to lower indices. `Create` must run first, as the rest
 * works on the slots that it makes.
 */
#include "core/inventory/SlotsGroup.h"

#include <algorithm>

#include "core/inventory/Inventory.h"
#include "core/inventory/InventoryItem.h"
#include "core/inventory/InventorySlot.h"
#include "core/pieces/Item.h"
#include "engine/assets/Template.h"
#include "engine/scene/Class.h"

namespace orvex {

using namespace engine;

ENGINE_CLASS(SlotsGroup);
void SlotsGroup::Describe(Class<SlotsGroup>& c) {
    c.Field("centerArrange", &SlotsGroup::centerArrange)
        .Field("slotPrefab", &SlotsGroup::slotPrefab)
        .Required()
        .Field("maxSlots", &SlotsGroup::maxSlots)
        .Field("slotSpacing", &SlotsGroup::slotSpacing)
        .Field("isSpecial", &SlotsGroup::isSpecial)
        .Field("descriptionDirection", &SlotsGroup::descriptionDirection);
}

void SlotsGroup::Create() {
    for (int i = 0; i < maxSlots; ++i) {
        Object& slot = slotPrefab->Instantiate(&GetObject());
        // Spreads the slots evenly around the group's origin. With 3 slots and the default spacing
        // the stride is 260.5, which puts them at -260.5, 0 and 260.5.
        slot.SetLocalPosition({0, centerArrange ? 0 : Stride() * (i - (maxSlots - 1) / 2.f), 0});
        slot.SetSiblingIndex(0);
        slots.emplace_back(slot.Get<InventorySlot>())->Init(i, descriptionDirection);
    }
    ArrangeItems();
}

void SlotsGroup::ArrangeItems() {
    if (centerArrange) {
        Center();
    } else {
        Compact();
    }
}

void SlotsGroup::Center() {
    // A slot that was just filled has no position yet, which sorts it first.
    std::vector<Ref<InventorySlot>> order = slots;
    std::ranges::stable_sort(order, {}, [](const Ref<InventorySlot>& slot) { return slot->position; });

    // Two copies give a top of 130.25, so they stand at 130.25 and -130.25.
    const float top = Stride() * (GetItemCount() - 1) / 2;
    int next = 0;
    for (const Ref<InventorySlot>& slot : order) {
        slot->position = slot->item ? next++ : -1;
        if (!slot->item) continue;
        slot->SlideToPosition({0, top - Stride() * slot->position, 0});
        // Position 0 would ask for `maxSlots`, one past the last slot's index, hence the limit.
        slot->GetObject().SetSiblingIndex(std::min(maxSlots - slot->position, maxSlots - 1));
    }
}

void SlotsGroup::Compact() {
    for (const Ref<InventorySlot>& slot : slots) {
        // Looked up anew for each slot, since a move frees the slot it came from. With slot 0
        // empty and 1 and 2 full, 1 moves to 0 and then 2 to 1. Active or open slots stay put.
        const Ref<InventorySlot> free = GetFreeSlot();
        if (slot->state != SlotState::Full || !free || free->id > slot->id) continue;
        InventoryItem& copy = *slot->item;
        copy.SetInSlot(*free, false, false);
        free->SetItem(copy);
        // Comes last, because it makes the old slot forget the copy.
        slot->SetState(SlotState::Empty);
    }
}

Ref<InventorySlot> SlotsGroup::GetFreeSlot() const {
    const auto free = std::ranges::find_if(slots, [](const auto& slot) { return slot->state == SlotState::Empty; });
    return free == slots.end() ? nullptr : *free;
}

int SlotsGroup::GetItemCount() const {
    return static_cast<int>(std::ranges::count_if(slots, [](const auto& slot) { return bool(slot->item); }));
}

Ref<InventoryItem> SlotsGroup::GetCollectedItem(Ref<Item> item) const {
    for (const Ref<InventorySlot>& slot : slots) {
        if (slot->item && slot->item->pickable == item) return slot->item;
    }
    return nullptr;
}

float SlotsGroup::Stride() const {
    return Inventory::inventorySlotSize + slotSpacing;
}

}  // namespace orvex
