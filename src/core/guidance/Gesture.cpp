#include "core/guidance/Gesture.h"

#include "core/guidance/HintLocation.h"
#include "core/inventory/Inventory.h"
#include "core/inventory/InventoryItem.h"
#include "core/inventory/InventorySlot.h"
#include "core/pieces/Item.h"
#include "core/pieces/ItemTarget.h"
#include "core/pieces/ThrowableGroup.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "levels/drag/DragOnPlane.h"
#include "levels/drag/Rotator.h"
#include "levels/drag/Slider.h"

namespace orvex {

using namespace engine;
using enum TutorialPointer::PointerType;

namespace {

constexpr float longestTurn = 300;
/// Keeps the hand within reach of a slider that is seen end on.
constexpr float leastGearing = 0.25f;
/// As shares of the screen.
constexpr float swipeReach = 0.14f;
constexpr float swipeHeight = 0.42f;

Gesture Carry(const ItemTarget& target, const Inventory* inventory) {
    const Vec3 aim = HintLocation::On(target.GetObject());
    if (!inventory || target.itemsData.empty()) return {Tap, aim, aim};
    const Ref<InventoryItem> copy = inventory->GetCollectedItem(target.itemsData.front().item);
    if (!copy) return {Tap, aim, aim};
    const Vec2 slot = inventory->uiCamera->WorldToScreen(copy->slot->GetObject().Position());
    return {Use, {slot, 0}, aim};
}

Gesture Wind(const Rotator& rotator) {
    const Vec3 center = rotator.GetObject().Position();
    const Vec3 grip = HintLocation::On(rotator.GetObject());
    const Gesture::Turn turn{center, rotator.Axis(), std::clamp(rotator.AngleToGo(), -longestTurn, longestTurn)};
    if (rotator.gesture == RotateGesture::Rotate) return {Rotate, grip, grip, turn};
    return {Slide, grip, center + AngleAxis(turn.degrees, turn.axis) * (grip - center)};
}

Gesture Pull(const Slider& slider) {
    const Object& object = slider.GetObject();
    const Vec3 grip = HintLocation::On(object);
    const Vec3 way = object.Parent()->ToWorld(slider.endPosition) - object.Position();
    // The finger moves flat on the screen, so along a track that points at the player it must go further than the
    // piece.
    const Vec3 sight = Camera::Main()->GetObject().Forward();
    const Vec3 flat = way - sight * glm::dot(way, sight);
    const float gearing = glm::dot(Normalized(way), Normalized(flat));
    return {Slide, grip, grip + flat / std::max(gearing * gearing, leastGearing)};
}

/// A throw that knows where it comes down is a flick there, so that a player tries the gesture that it looks like.
Gesture Flick(const ThrowableGroup& group, const Object& landing) {
    return {Slide, HintLocation::On(group.GetObject()), landing.Position()};
}

/// From the plug to its socket, so that the arrow acts out the drag that plugs it in.
Gesture Plug(const CableHandle& handle) {
    const Vec3 grip = HintLocation::On(handle.GetObject());
    const Ref<Object>& socket = handle.Target();
    return {Slide, grip, socket ? socket->Position() : grip};
}

}  // namespace

Gesture Gesture::For(const BaseComponent& piece, const Inventory* inventory) {
    if (const auto* target = dynamic_cast<const ItemTarget*>(&piece)) return Carry(*target, inventory);
    if (const auto* rotator = dynamic_cast<const Rotator*>(&piece)) return Wind(*rotator);
    if (const auto* slider = dynamic_cast<const Slider*>(&piece)) return Pull(*slider);
    if (const auto* group = dynamic_cast<const ThrowableGroup*>(&piece); group && group->NextLanding()) {
        return Flick(*group, *group->NextLanding());
    }
    if (const auto* handle = dynamic_cast<const CableHandle*>(&piece)) return Plug(*handle);
    const Vec3 aim = HintLocation::On(piece.GetObject());
    return {dynamic_cast<const Draggable*>(&piece) ? Slide : Tap, aim, aim};
}

Gesture Gesture::SwipeAcross(bool leftward) {
    const Camera& camera = *Camera::Main();
    const float depth = camera.WorldToViewport(Vec3(0)).z;
    const float reach = leftward ? -swipeReach : swipeReach;
    return {Swipe, camera.ViewportToWorld({0.5f - reach, swipeHeight, depth}),
            camera.ViewportToWorld({0.5f + reach, swipeHeight, depth})};
}

}  // namespace orvex
