#pragma once

#include <vector>

#include "core/services/Sound.h"
#include "levels/mechanisms/Mechanism.h"

namespace orvex {

class Touchable;

/// Something to stack on a totem's rods. It shares their parent.
class TotemObject : public engine::Component {
public:
    static void Describe(engine::Class<TotemObject>&) {}

    /// Its index in the totem's `totemObjects`.
    int id = 0;
};

/// An upright rod with a stack on it. Its totem works it, through the `Touchable` on its object.
class TotemRod : public engine::Component {
public:
    static void Describe(engine::Class<TotemRod>& c);

    int capacity = 3;
    /// Bottom first, as `objects` is.
    std::vector<int> initialObjectIds;
    /// The height of the lowest row.
    float startPoint = 0;

    std::vector<engine::Ref<TotemObject>> objects;
    /// The height of a row, which the totem sets.
    float objectSizeY = 1;
    /// While one of its objects is moving.
    bool isBusy = false;

    /// Lifts the top object off, to hover above the rod. Empty when there is none.
    engine::Ref<TotemObject> PopObject();
    void PlaceObject(engine::Ref<TotemObject> totemObject, bool instant);
    bool CanPlaceObject() const { return std::ssize(objects) < capacity; }
    void Clear() { objects.clear(); }

private:
    void Assemble(const engine::Value& source) override;
    /// Within the rod's parent. Row `capacity` is where a lifted object hovers.
    engine::Vec3 Slot(int row) const;
};

/// A stacking puzzle: a tap on a rod lifts its top object, and the next drops it. Once one rod holds exactly the right
/// objects in the right order, the rods lock and it raises `Action`.
class Totem : public Mechanism, public ISkippable {
public:
    static void Describe(engine::Class<Totem>& c);

    std::vector<engine::Ref<TotemRod>> rods;
    std::vector<engine::Ref<TotemObject>> totemObjects;
    /// The ids that the rod `correctPole` must hold, bottom first. They may include objects that are added later.
    std::vector<int> correctOrder;
    int correctPole = 0;
    /// The height of a row.
    float objectSize = 1;
    Sound soundOnPopObject;
    Sound soundOnPlaceObject;

    void Init() override;
    void RodClicked(IntArgument rodId);
    /// Brings one more object into play, with the next id, unless that rod is full.
    void AddObject(engine::Ref<TotemObject> totemObject, IntArgument rodId);
    /// Puts the lifted object back where it came from.
    void DropPoppedObject();
    /// Restacks the goal's rod as it must be, the other objects going to the other rods. Nothing while the rods are
    /// dead, or when an object of the order is not yet in play or the others would not fit.
    void Skip() override;

private:
    void Assemble(const engine::Value& source) override;
    /// Empty, with an error, when there is no such rod.
    engine::Ref<TotemRod> RodAt(int rodId) const;
    void CheckSolution();
    bool solved = false;

    std::vector<engine::Ref<Touchable>> rodTouchables;
    engine::Ref<TotemObject> poppedObject;
    engine::Ref<TotemRod> lastClickedRod;
};

}  // namespace orvex
