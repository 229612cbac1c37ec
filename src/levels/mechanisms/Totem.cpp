/*
 * Objects move between rods by being lifted and dropped, and the goal rod is compared with the
 * required order after each change. A rod updates its list of objects at once and lets tweens
 * catch up, with isBusy blocking taps on all rods until they end. The totem holds at most one
 * lifted object, which is then in no rod's list, and lastClickedRod remembers where it goes back
 * to. Init has to run before play, as it sets row heights, fills the rods and numbers the objects.
 */
#include "levels/mechanisms/Totem.h"

#include <algorithm>
#include <set>

#include "core/pieces/Touchable.h"
#include "core/services/Sounds.h"
#include "engine/base/Log.h"
#include "engine/scene/Class.h"
#include "engine/tween/Tween.h"

namespace orvex {

using namespace engine;

namespace {

/// Seconds for a lift or a drop, and for each unit of the way to another rod.
constexpr float popTime = 0.2f;
constexpr float moveTime = 0.1f;
// Extra height that keeps a lifted object clear of a full stack.
constexpr float hoverGap = 0.35f;

}  // namespace

ENGINE_CLASS(TotemObject);

ENGINE_CLASS(TotemRod);
void TotemRod::Describe(Class<TotemRod>& c) {
    c.Field("capacity", &TotemRod::capacity)
        .Field("initialObjectIds", &TotemRod::initialObjectIds)
        .Field("startPoint", &TotemRod::startPoint);
}

void TotemRod::Assemble(const Value& source) {
    if (std::ssize(initialObjectIds) > capacity) source.Fail("a rod starts with more objects than its capacity");
}

// With a startPoint of 0, an objectSizeY of 1 and a capacity of 3, rows 0 to 2 lie at heights 0, 1
// and 2, and the hover row 3 at 3.35.
Vec3 TotemRod::Slot(int row) const {
    const float height = startPoint + objectSizeY * row + (row == capacity ? hoverGap : 0);
    return GetObject().LocalPosition() + axis::up * height;
}

Ref<TotemObject> TotemRod::PopObject() {
    if (objects.empty()) return nullptr;
    const Ref<TotemObject> top = objects.back();
    // The object leaves the list before it has moved, so CanPlaceObject already counts its row as
    // free.
    objects.pop_back();
    isBusy = true;
    CancelTweens(top->GetObject());
    Animate(*this, top->GetObject()).LocalMove(Slot(capacity), popTime).Ease(TweenEase::easeOutQuad).OnComplete([this] {
        isBusy = false;
    });
    return top;
}

void TotemRod::PlaceObject(Ref<TotemObject> totemObject, bool instant) {
    Object& object = totemObject->GetObject();
    // Taken before the push, while the size is still the index of the first free row.
    const Vec3 slot = Slot(std::ssize(objects));
    objects.push_back(totemObject);
    if (instant) {
        CancelTweens(object);
        return object.SetLocalPosition(slot);
    }
    isBusy = true;
    // Time follows distance, so speed stays the same: 2 units take 0.2 seconds. The drop is
    // delayed by just as long, so that it starts when the object is above the rod, and isBusy
    // clears only after the drop.
    const float travelTime = glm::distance(object.LocalPosition(), Slot(capacity)) * moveTime;
    const Animate animate(*this, object);
    animate.LocalMove(Slot(capacity), travelTime).Ease(TweenEase::easeOutQuad);
    animate.LocalMove(slot, popTime).Ease(TweenEase::easeInBack).Delay(travelTime).OnComplete([this] {
        isBusy = false;
    });
}

ENGINE_CLASS(Totem);
void Totem::Describe(Class<Totem>& c) {
    c.Base<Mechanism>()
        .Field("rods", &Totem::rods)
        .Field("totemObjects", &Totem::totemObjects)
        .Field("correctOrder", &Totem::correctOrder)
        .Field("correctPole", &Totem::correctPole)
        .Field("objectSize", &Totem::objectSize)
        .Field("soundOnPopObject", &Totem::soundOnPopObject)
        .Field("soundOnPlaceObject", &Totem::soundOnPlaceObject)
        .Callable("RodClicked", &Totem::RodClicked)
        .Callable("AddObject", &Totem::AddObject)
        .Callable("DropPoppedObject", &Totem::DropPoppedObject)
        .Callable("Skip", &Totem::Skip);
}

void Totem::Assemble(const Value& source) {
    // Checked first, since the next check indexes rods with correctPole.
    if (correctPole < 0 || correctPole >= std::ssize(rods)) source.Fail("its correctPole is none of its rods");
    if (std::ssize(correctOrder) > rods[correctPole]->capacity) source.Fail("its correctOrder does not fit on the rod");
    // One set for all the rods, so an object can't start on two of them either.
    std::set<int> stacked;
    for (const Ref<TotemRod>& rod : rods) {
        // A rod that took one tap could never take the lifted object back.
        const Touchable* touchable = rod->GetObject().Get<Touchable>();
        if (touchable && touchable->disableOnTouch) source.Fail("its rods' Touchables need disableOnTouch: false");
        for (const int id : rod->initialObjectIds) {
            if (id < 0 || id >= std::ssize(totemObjects)) source.Fail(fmt::format("it has no object {}", id));
            if (!stacked.insert(id).second) source.Fail(fmt::format("object {} is stacked twice", id));
        }
    }
}

void Totem::Init() {
    Mechanism::Init();
    for (int rodId = 0; rodId < std::ssize(rods); ++rodId) {
        TotemRod& rod = *rods[rodId];
        Touchable* touchable = rod.GetObject().Get<Touchable>();
        if (!touchable) continue;
        rodTouchables.push_back(touchable);
        Wire(*touchable, ActionEventType::PointerUp, "RodClicked", {.intArgument = rodId});
        // Set before the objects are placed, because Slot needs it to work out their heights.
        rod.objectSizeY = objectSize;
        for (const int id : rod.initialObjectIds) rod.PlaceObject(totemObjects[id], true);
    }
    // The ids equal the indices, which lets Skip look up an id from correctOrder directly in
    // totemObjects.
    for (int id = 0; const Ref<TotemObject>& totemObject : totemObjects) totemObject->id = id++;
}

void Totem::RodClicked(IntArgument rodId) {
    const Ref<TotemRod> rod = RodAt(rodId);
    if (!rod || std::ranges::any_of(rods, [](const Ref<TotemRod>& other) { return other->isBusy; })) return;
    // The rod that the object came from needs no check for room, as lifting it freed its row. If
    // another rod is full, the object goes home and the top of that full rod is lifted instead.
    if (poppedObject && (rod == lastClickedRod || rod->CanPlaceObject())) {
        rod->PlaceObject(std::exchange(poppedObject, nullptr), false);
        Sounds::Instance()->PlaySound(soundOnPlaceObject);
    } else {
        DropPoppedObject();
        poppedObject = rod->PopObject();
        Sounds::Instance()->PlaySound(soundOnPopObject);
    }
    lastClickedRod = rod;
    // Runs after a lift too, since taking a surplus object off the goal rod can also leave it
    // matching.
    CheckSolution();
}

void Totem::AddObject(Ref<TotemObject> totemObject, IntArgument rodId) {
    const Ref<TotemRod> rod = RodAt(rodId);
    if (!rod || !rod->CanPlaceObject()) return;
    DropPoppedObject();
    rod->PlaceObject(totemObject, false);
    // The size before the push is the index that the object is about to get: with 4 objects in
    // play, the new one becomes 4.
    totemObject->id = std::ssize(totemObjects);
    totemObjects.push_back(totemObject);
    Sounds::Instance()->PlaySound(soundOnPlaceObject);
    CheckSolution();
}

void Totem::DropPoppedObject() {
    // The exchange empties poppedObject, so a second call does nothing.
    if (poppedObject && lastClickedRod) lastClickedRod->PlaceObject(std::exchange(poppedObject, nullptr), false);
}

// Everything that could stop it is checked before anything changes, so it either restacks all the
// objects or leaves the puzzle as it was.
void Totem::Skip() {
    const auto isLive = [](const Ref<Touchable>& touchable) { return touchable->isEnabled; };
    if (solved || rodTouchables.empty() || !std::ranges::all_of(rodTouchables, isLive)) return;
    if (!std::ranges::all_of(correctOrder, [this](int id) { return id >= 0 && id < std::ssize(totemObjects); })) return;
    std::vector<Ref<TotemObject>> others;
    for (const Ref<TotemObject>& totemObject : totemObjects) {
        if (std::ranges::count(correctOrder, totemObject->id) == 0) others.push_back(totemObject);
    }
    // Counts whole capacities, as all rods are emptied first. Three rods of 3 leave room for 6
    // objects beside the goal rod.
    int room = 0;
    for (int rodId = 0; rodId < std::ssize(rods); ++rodId) room += rodId == correctPole ? 0 : rods[rodId]->capacity;
    if (std::ssize(others) > room) return;

    // The lifted object isn't lost: it is still in totemObjects, so it is restacked with the rest.
    poppedObject = nullptr;
    for (const Ref<TotemRod>& rod : rods) {
        rod->Clear();
        rod->isBusy = false;
    }
    // Tweens still running would pull the objects away from their new places and clear isBusy too
    // early.
    for (const Ref<TotemObject>& totemObject : totemObjects) CancelTweens(totemObject->GetObject());
    for (const int id : correctOrder) rods[correctPole]->PlaceObject(totemObjects[id], false);
    for (int rodId = 0; const Ref<TotemObject>& totemObject : others) {
        while (rodId == correctPole || !rods[rodId]->CanPlaceObject()) ++rodId;
        rods[rodId]->PlaceObject(totemObject, false);
    }
    Sounds::Instance()->PlaySound(soundOnPlaceObject);
    // It compares lists and not positions, so the puzzle counts as solved while the objects are
    // still travelling.
    CheckSolution();
}

Ref<TotemRod> Totem::RodAt(int rodId) const {
    if (rodId >= 0 && rodId < std::ssize(rods)) return rods[rodId];
    log::Error("{} has no rod {}", GetObject().Path(), rodId);
    return nullptr;
}

void Totem::CheckSolution() {
    const auto idOf = [](const Ref<TotemObject>& totemObject) { return totemObject->id; };
    // The lengths must match too: an order of 2, 0 is not met by a stack of 2, 0, 1.
    if (!std::ranges::equal(rods[correctPole]->objects, correctOrder, {}, idOf)) return;
    solved = true;
    for (const Ref<Touchable>& touchable : rodTouchables) touchable->Enable(false);
    DispatchAction(ActionEventType::Action);
}

}  // namespace orvex
