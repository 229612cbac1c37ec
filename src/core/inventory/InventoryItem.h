#pragma once

#include "engine/input/PointerTarget.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace orvex {

class Inventory;
class InventorySlot;
class Item;
class ItemTarget;

/// The small copy of a collected item. It flies into a slot, and the player drags it from there onto an `ItemTarget`.
class InventoryItem : public engine::Component, public engine::PointerTarget {
public:
    static void Describe(engine::Class<InventoryItem>& c);

    /// The item that it stands for.
    engine::Ref<Item> pickable;
    /// Empty while it is out of the inventory.
    engine::Ref<InventorySlot> slot;
    /// What is drawn: a clone of the item with nothing but its looks.
    engine::Ref<engine::Object> visualItem;
    engine::Vec3 visualItemDefaultSize{1};
    /// False while it flies.
    bool canDrag = false;
    bool dragging = false;
    /// It is highlighted.
    bool active = false;

    void Init(Inventory& owner, Item& item);
    /// Appears where the main camera shows a point of the world, and goes to the slot.
    void Collect(InventorySlot& to, engine::Vec3 startPosition, bool instant);
    void SetInSlot(InventorySlot& to, bool collecting, bool instant);
    /// A collecting flight ends with a glimpse of the item's name.
    void MoveToSlot(bool collecting, bool instant);
    /// Puts it on its slot, if it has one.
    void UpdatePosition();
    void EnableDragging();
    /// Ends whatever it was doing of its own accord: a flight, the highlight.
    void StopMoving();
    /// Puts it back at once, if it is being dragged.
    void CancelDrag();
    void Remove();
    /// The highlight: it pulses until it is picked up.
    void Activate(bool flag);

private:
    void PointerPressed() override;
    void PointerReleased() override;
    void Update() override;

    void ReturnAtOnce();
    engine::Vec3 SlotPoint() const;
    /// The point under a pixel, at the depth at which it rests.
    engine::Vec3 UiPoint(engine::Vec2 pixel) const;

    engine::Ref<Inventory> inventory;
    engine::Vec3 dragOffset{0};
    /// It has left its slot's area in this drag.
    bool outOfSlot = false;
    engine::Tween activeTween;
};

}  // namespace orvex
