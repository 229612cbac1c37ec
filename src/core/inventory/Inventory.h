#pragma once

#include <vector>

#include "core/rules/OrvexBehaviour.h"
#include "engine/assets/Asset.h"
#include "engine/base/Event.h"

namespace engine {
class Camera;
class Template;
}  // namespace engine

namespace orvex {

class InventoryItem;
class InventorySlot;
class Item;
class SlotsGroup;
struct InventorySettings;

/// The bar of things that the player carries. A collected item leaves the scene, and a small copy of it sits in a slot
/// until it is dragged to where it is needed.
class Inventory : public OrvexBehaviour {
public:
    static void Describe(engine::Class<Inventory>& c);

    /// The side of a slot, in its group's units.
    static constexpr float inventorySlotSize = 232;

    /// A copy was picked up (true) or let go.
    static inline engine::Event<engine::Ref<Item>, bool> OnItemPickup;

    engine::Asset<InventorySettings> settings;
    /// Draws the slots and the copies. Unless content names one, `Init` takes the interface's.
    engine::Ref<engine::Camera> uiCamera;
    /// What there is to collect.
    std::vector<engine::Ref<Item>> items;
    /// Copies may be picked up.
    bool isEnabled = true;

    /// Makes the slots. With a `Reactor` on its object, a tap on any item of the scene then collects it.
    void Init();
    /// Lists the items below that object, hidden ones too; with none, those of its whole scene.
    void RetrieveItems(engine::Ref<engine::Object> targetTransform);

    /// The copy flies in from `fromTransform`, which is hidden; with none, from the item. Nothing happens without a
    /// free slot of the item's kind.
    void Collect(engine::Ref<Item> target, engine::Ref<engine::Object> fromTransform);
    void RemoveItem(engine::Ref<Item> item);
    void RemoveItem(InventoryItem& copy);
    /// Empties every slot.
    void Clear();
    /// Also destroys the copies and the items that they stood for.
    void FullClear();

    /// Every copy that was made, in a slot or not.
    const std::vector<engine::Ref<InventoryItem>>& InventoryItems() const { return inventoryItems; }
    engine::Ref<InventoryItem> GetInventoryItem(engine::Ref<Item> item) const;
    /// Only a copy that sits in a slot.
    engine::Ref<InventoryItem> GetCollectedItem(engine::Ref<Item> item) const;
    bool IsDragging() const;

    /// Makes the item's copy pulse, or stop.
    void ActivateItem(engine::Ref<Item> item, bool flag);
    void ItemPickup(engine::Ref<Item> item, bool flag) { OnItemPickup.Raise(item, flag); }
    /// The filled slots pop in one by one after the delay.
    void Show(bool flag, float delay);
    /// Disabling puts a dragged copy back.
    void Enable(bool flag);

private:
    void AddCollectRules();
    void OnResolutionChanged();
    engine::Ref<InventorySlot> FindFirstFreeSlot(bool specialSlot) const;
    InventoryItem& CreateItem(Item& target);
    void UpdateItemsSize();
    void UpdateItemSize(InventoryItem& copy);
    /// By how much a visual that stands in the middle of the screen must grow to fill a slot.
    float FitFactor(const engine::Object& visual) const;
    void ArrangeItems();

    engine::Asset<engine::Template> itemPrefab;
    /// In search order.
    std::vector<engine::Ref<SlotsGroup>> slotGroups;

    std::vector<engine::Ref<InventoryItem>> inventoryItems;
    std::vector<engine::Ref<Item>> collectedItems;
    float itemResolutionScale = 1;
};

}  // namespace orvex
