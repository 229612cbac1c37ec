#pragma once

#include <vector>

#include "core/level/Level.h"
#include "core/level/LogicObject.h"

namespace orvex {

class Rotator;

/// The symbol lock. Two wheels turn four symbols, each wheel two of them: turning it one way turns the first, the
/// other way the second. A dropped wheel lets its symbols settle on the nearest quarter turn, and hints itself while
/// one of them is not upright. Whenever all four stand upright after a drop, it raises `Action`.
class Level52 : public Level {
public:
    static void Describe(engine::Class<Level52>& c);

    /// The left wheel turns the first two, the right wheel the others.
    std::vector<engine::Ref<engine::Object>> combinationSymbols;
    engine::Ref<Rotator> leftWheel;
    engine::Ref<Rotator> rightWheel;

    // For each symbol: degrees about its own forward axis, and the quarter turn that it was last left at, 0 upright.
    std::vector<float> targetAngles;
    std::vector<float> currentAngles;
    std::vector<int> snapPositions;
    bool updateSymbols = false;

    /// The symbols start a quarter or a half turn out, and visibly turn there as the room opens.
    void Init() override;

    void LeftWheelDropped();
    void RightWheelDropped();
    /// Turns the wheel's two symbols upright, each the way that the wheel turns it, and drops the wheel.
    void SkipWheel(Rotator& wheel);
    /// The first of the two symbols that the wheel turns, or -1 for a rotator that is no wheel of this lock.
    int FirstSymbolOf(const Rotator* wheel) const;

protected:
    void Assemble(const engine::Value& source) override;
    void Update() override;

private:
    void Steer(const engine::Ref<Rotator>& wheel, int first);
    void DropWheel(Rotator& wheel, int first);
};

/// Goes on each wheel of the symbol lock, so that the wheel can be skipped like a mechanism: its symbols stand upright
/// at once. It does nothing while the wheel is switched off.
class SymbolWheel : public LogicObject, public ISkippable {
public:
    static void Describe(engine::Class<SymbolWheel>& c);

    void Skip() override;
};

}  // namespace orvex
