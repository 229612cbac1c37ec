#pragma once

#include <vector>

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"

namespace engine {
class Template;
}

namespace orvex {

class InventoryItem;
class InventorySlot;
class Item;

/// A column of an inventory's slots, which it makes below its own object.
class SlotsGroup : public engine::Component {
public:
    static void Describe(engine::Class<SlotsGroup>& c);

    /// It takes only special items; otherwise only ordinary ones.
    bool isSpecial = false;
    /// A slot's `id` is its index here.
    std::vector<engine::Ref<InventorySlot>> slots;

    void Create();
    /// Closes the gaps between the copies.
    void ArrangeItems();

    engine::Ref<InventorySlot> GetFreeSlot() const;
    int GetItemCount() const;
    bool IsFull() const { return GetItemCount() == std::ssize(slots); }
    engine::Ref<InventoryItem> GetCollectedItem(engine::Ref<Item> item) const;

private:
    float Stride() const;
    void Center();
    void Compact();

    /// The filled slots stay centred on the group, the newest on top. Otherwise slots stay put and fill from the
    /// bottom.
    bool centerArrange = false;
    engine::Asset<engine::Template> slotPrefab;
    int maxSlots = 3;
    float slotSpacing = 28.5f;
    /// 1 opens the slots' bubbles to the left, -1 to the right.
    int descriptionDirection = 1;
};

}  // namespace orvex
