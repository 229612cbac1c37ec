#pragma once

#include "core/pieces/BaseComponent.h"

namespace orvex {

class Item;

/// One item that a target needs.
struct UsedItemData {
    static void Describe(engine::Class<UsedItemData>& c);

    void Init();
    void Used();

    engine::Ref<Item> item;
    /// What the item becomes in the room, if anything. It is hidden until then.
    engine::Ref<engine::Object> usedObject;
    /// Leaves showing the `usedObject` to the rules.
    bool disableActivation = false;
    bool complete = false;
};

/// Where items from the inventory are used. It can be hit only while one of its items is being carried, and raises
/// `ItemUsed` with the name of each that it accepts.
class ItemTarget : public BaseComponent {
public:
    static void Describe(engine::Class<ItemTarget>& c);

    std::vector<UsedItemData> itemsData;
    /// Once it has all its items. Otherwise it is only disabled then.
    bool destroyOnComplete = false;
    /// Without it the item goes back to its slot.
    bool removeUsedItem = true;

    /// Uses the item, and says so, if it is one of those that it needs.
    bool CanPlaceItem(engine::Ref<Item> item);
    /// The player has picked an item out of its slot, or let go of it.
    void OnItemPickup(engine::Ref<Item> item, bool flag);
    /// One of its items is being carried, and would go in if it were let go of here.
    bool IsReady() const { return isEnabled && isActive && itemIsPickedUp; }

protected:
    void Init() override;
    bool CanEnableCollider() const override { return itemIsPickedUp; }
    bool IsHeldByPress() const override { return false; }

private:
    UsedItemData* EntryFor(const engine::Ref<Item>& item);

    bool itemIsPickedUp = false;
};

}  // namespace orvex
