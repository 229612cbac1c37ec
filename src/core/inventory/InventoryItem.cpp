/*
 * Moves one collected copy between its slot and the pointer. `Collect` or `SetInSlot` names the
 * slot, `MoveToSlot` takes the copy there, and `EnableDragging` then lets a press pick it up.
 * After a press, `Update` keeps the copy with the pointer, and the release either gives it to a
 * target or sends it home. `slot` must be set before a position is computed, since both
 * `SlotPoint` and `UiPoint` read it.
 */
#include "core/inventory/InventoryItem.h"

#include "core/OrvexUtils.h"
#include "core/inventory/Inventory.h"
#include "core/inventory/InventorySlot.h"
#include "core/level/GameCamera.h"
#include "core/pieces/Item.h"
#include "core/pieces/ItemTarget.h"
#include "core/settings/GameSettings.h"
#include "engine/input/Input.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RayCast.h"
#include "engine/render/Camera.h"
#include "engine/scene/Class.h"

namespace orvex {

using namespace engine;

namespace {

/// How far a resting copy stands before its slot, in metres.
constexpr float slotDepth = 1;
constexpr float dropReach = 100;
constexpr float pulseScale = 0.8f;
constexpr float pulseTime = 0.4f;
constexpr float settleTime = 0.2f;

/// Only the first thing along the line of sight counts, through the camera that the player looks through.
ItemTarget* TargetUnderPointer() {
    const Camera* camera = GameCamera::CurrentCamera ? GameCamera::CurrentCamera.Get() : Camera::Main();
    if (!camera) return nullptr;
    const LayerMask scenery{~LayerMask::Only(OrvexUtils::layerUi3d).bits};
    const std::optional<RayHit> hit = CastRay(camera->ScreenRay(The<Input>().Pointer()), {dropReach, scenery});
    if (!hit) return nullptr;
    const Object& object = hit->collider->GetObject();
    if (ItemTarget* target = object.Get<ItemTarget>()) return target;
    // The collider may belong to a child of the body, while the target is a component of the
    // body's own object.
    const Body* body = object.GetInParents<Body>();
    return body ? body->GetObject().Get<ItemTarget>() : nullptr;
}

}  // namespace

ENGINE_CLASS(InventoryItem);
void InventoryItem::Describe(Class<InventoryItem>&) {}

void InventoryItem::Init(Inventory& owner, Item& item) {
    inventory = &owner;
    pickable = &item;
}

void InventoryItem::Collect(InventorySlot& to, Vec3 startPosition, bool instant) {
    // The slot comes first, because `UiPoint` below takes its depth from the slot's place.
    slot = &to;
    GetObject().SetActive(true);
    if (const Camera* camera = Camera::Main()) GetObject().SetPosition(UiPoint(camera->WorldToScreen(startPosition)));
    MoveToSlot(true, instant);
}

void InventoryItem::SetInSlot(InventorySlot& to, bool collecting, bool instant) {
    slot = &to;
    MoveToSlot(collecting, instant);
}

void InventoryItem::MoveToSlot(bool collecting, bool instant) {
    if (!slot) return;
    StopMoving();
    if (instant) {
        UpdatePosition();
        return EnableDragging();
    }
    // Presses are ignored until the flight completes and `EnableDragging` sets this again.
    canDrag = false;
    const InventorySettings& settings = *inventory->settings;
    const float distance = glm::distance(GetObject().Position(), slot->GetObject().Position());
    // A collecting flight lasts `itemCollectTime` whatever the distance. A return is timed by the
    // distance: with an `itemReturnTime` of 0.05, a copy 6 units away takes 0.3 seconds.
    Animate(*this)
        .Move(SlotPoint(), collecting ? settings.itemCollectTime : distance * settings.itemReturnTime)
        .Ease(TweenEase::easeInOutCubic)
        .OnComplete([this, collecting] {
            if (collecting) slot->Open(true, inventory->settings->autoCloseDelay);
            EnableDragging();
        });
}

void InventoryItem::UpdatePosition() {
    if (slot) GetObject().SetPosition(SlotPoint());
}

void InventoryItem::EnableDragging() {
    canDrag = true;
    slot->ToggleShadow(true);
}

void InventoryItem::StopMoving() {
    // Ending the pulse starts a short tween back to full size. The next line completes that tween
    // at once, so that the copy is not left at, say, 0.9 of its size.
    Activate(false);
    if (activeTween.IsRunning()) activeTween.Cancel(Ending::Complete);
    CancelTweens(GetObject());
}

void InventoryItem::Remove() {
    // This must come before the slot is cleared: without a slot `Activate` returns early, and the
    // halo would stay lit.
    StopMoving();
    slot = nullptr;
    GetObject().SetActive(false);
}

void InventoryItem::Activate(bool flag) {
    if (flag == active || !slot) return;
    active = flag;
    activeTween.Cancel();
    slot->ToggleHalo(flag);
    if (!flag) {
        activeTween = Animate(*this).Scale(Vec3(1), settleTime).Ease(TweenEase::easeOutQuad);
        return;
    }
    const auto resize = [this](float scale) { GetObject().SetLocalScale(Vec3(scale)); };
    activeTween = Animate(*this).Value(1.f, pulseScale, pulseTime, resize).Ease(TweenEase::easeOutSine).PingPong();
    slot->SetState(SlotState::Active);
}

void InventoryItem::PointerPressed() {
    if (!canDrag || !inventory->isEnabled || OrvexUtils::IsPointerOverUIObject() > 1) return;
    // Keeps the grabbed spot under the pointer. A copy at x = 5 pressed at x = 4.7 has an offset
    // of 0.3, so with the pointer at x = 7 it stands at 7.3.
    dragOffset = GetObject().Position() - UiPoint(The<Input>().Pointer());
    dragging = true;
    outOfSlot = false;
    Activate(false);
    slot->Open(false, 0);
    inventory->ItemPickup(pickable, true);
}

void InventoryItem::Update() {
    if (!dragging) return;
    GetObject().SetPosition(UiPoint(The<Input>().Pointer()) + dragOffset);
    const float distance = glm::distance(GetObject().Position(), SlotPoint());
    // `outOfSlot` stays set until the next press, so the slot closes once per drag and coming back
    // near it does not reopen the bubble.
    if (outOfSlot || distance <= inventory->settings->descriptionDragThreshold) return;
    outOfSlot = true;
    slot->Close(0);
    slot->ToggleShadow(false);
}

void InventoryItem::PointerReleased() {
    // A release that follows `CancelDrag` finds `dragging` already false and does nothing.
    if (!std::exchange(dragging, false)) return;
    canDrag = false;
    ItemTarget* target = TargetUnderPointer();
    if (!target || !target->CanPlaceItem(pickable)) {
        MoveToSlot(false, false);
        // If the copy never left its slot's area, the bubble is still open, and the delay leaves
        // the name readable after a mere tap.
        slot->Close(inventory->settings->autoCloseDelay);
        return inventory->ItemPickup(pickable, false);
    }
    inventory->ItemPickup(pickable, false);
    if (target->removeUsedItem) {
        inventory->RemoveItem(*this);
    } else {
        ReturnAtOnce();
    }
}

void InventoryItem::CancelDrag() {
    if (!std::exchange(dragging, false)) return;
    ReturnAtOnce();
    // Or its targets would stay ready for it, in the way of every tap.
    inventory->ItemPickup(pickable, false);
}

void InventoryItem::ReturnAtOnce() {
    if (!slot) return;
    MoveToSlot(false, true);
    slot->Close(0);
}

Vec3 InventoryItem::SlotPoint() const {
    const Vec3 place = slot->GetObject().Position();
    return place + slotDepth * inventory->uiCamera->DirectionFrom(place);
}

Vec3 InventoryItem::UiPoint(Vec2 pixel) const {
    const Camera& camera = *inventory->uiCamera;
    return camera.ScreenToWorld({pixel, camera.WorldToScreen(SlotPoint()).z});
}

}  // namespace orvex
