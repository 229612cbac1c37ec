/*
 * Keeps a target and a current angle for each of four symbols. While a wheel is held, `Steer` adds
 * its movement to one of the targets, and `Update` moves each symbol a fifth of the way towards
 * its target every frame. `DropWheel` rounds the targets to quarter turns and tests the whole
 * lock. Skipping takes the same path: `SymbolWheel` finds the lock among its parents, which sets
 * upright targets and then drops the wheel.
 */
#include "levels/scripts/Level52.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Value.h"
#include "engine/base/Random.h"
#include "engine/scene/Class.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "levels/drag/Rotator.h"

namespace orvex {

using namespace engine;

namespace {

constexpr std::size_t symbolCount = 4;
constexpr int symbolsPerWheel = 2;
constexpr int leftSymbols = 0;
constexpr int rightSymbols = 2;
constexpr float quarterTurn = 90;
constexpr int quartersInTurn = 4;
constexpr float wholeTurn = quarterTurn * quartersInTurn;
/// Of what is left, each frame.
constexpr float followShare = 1 / 5.f;

}  // namespace

ENGINE_CLASS(Level52);
void Level52::Describe(Class<Level52>& c) {
    c.Base<Level>()
        .Field("combinationSymbols", &Level52::combinationSymbols)
        .Field("leftWheel", &Level52::leftWheel)
        .Field("rightWheel", &Level52::rightWheel)
        .Callable("LeftWheelDropped", &Level52::LeftWheelDropped)
        .Callable("RightWheelDropped", &Level52::RightWheelDropped);
}

ENGINE_CLASS(SymbolWheel);
void SymbolWheel::Describe(Class<SymbolWheel>& c) {
    c.Base<LogicObject>().Callable("Skip", &SymbolWheel::Skip);
}

void SymbolWheel::Skip() {
    Rotator* wheel = GetObject().Get<Rotator>();
    Level52* lock = GetObject().GetInParents<Level52>();
    if (!wheel || !lock || !wheel->isEnabled) return;
    lock->SkipWheel(*wheel);
}

void Level52::Assemble(const Value& source) {
    Level::Assemble(source);
    // The code below indexes the four symbols without checking, so a wrong count is rejected here.
    if (combinationSymbols.size() != symbolCount) source.Fail("Level52 needs four combinationSymbols");
}

void Level52::Init() {
    Level::Init();
    targetAngles.assign(symbolCount, 0);
    currentAngles.assign(symbolCount, 0);
    snapPositions.assign(symbolCount, 0);
    for (std::size_t i = 0; i < symbolCount; ++i) {
        // The upper bound is excluded, so this gives 1 or 2, a target of 90 or 180 degrees. The
        // current angle stays 0, which leaves the turn for `Update` to show.
        snapPositions[i] = The<Random>().Range(1, 3);
        targetAngles[i] = quarterTurn * static_cast<float>(snapPositions[i]);
    }
    updateSymbols = true;
}

void Level52::LeftWheelDropped() {
    DropWheel(*leftWheel, leftSymbols);
}

void Level52::RightWheelDropped() {
    DropWheel(*rightWheel, rightSymbols);
}

void Level52::SkipWheel(Rotator& wheel) {
    const int first = FirstSymbolOf(&wheel);
    if (first < 0) return;
    // The first of the two only ever turns forwards, the second back.
    targetAngles[first] = std::ceil(targetAngles[first] / wholeTurn) * wholeTurn;
    // From 90 degrees the first symbol goes on to 360 and the second back to 0; one already at a
    // whole turn stays put.
    targetAngles[first + 1] = std::floor(targetAngles[first + 1] / wholeTurn) * wholeTurn;
    DropWheel(wheel, first);
}

int Level52::FirstSymbolOf(const Rotator* wheel) const {
    // The null test keeps a missing wheel from matching an unset reference.
    if (wheel && wheel == leftWheel.Get()) return leftSymbols;
    if (wheel && wheel == rightWheel.Get()) return rightSymbols;
    return -1;
}

void Level52::Update() {
    if (!updateSymbols) return;
    Steer(leftWheel, leftSymbols);
    Steer(rightWheel, rightSymbols);
    for (std::size_t i = 0; i < symbolCount; ++i) {
        // A share a frame, not a rate, as the lock has always turned.
        const float step = (targetAngles[i] - currentAngles[i]) * followShare;
        currentAngles[i] += step;
        Object& symbol = *combinationSymbols[i];
        // The step is applied on top of the symbol's present rotation, so the angles count from
        // its pose in the scene.
        symbol.SetLocalRotation(symbol.LocalRotation() * AngleAxis(step, axis::forward));
    }
}

void Level52::Steer(const Ref<Rotator>& wheel, int first) {
    if (!wheel || !wheel->pointerDown) return;
    const float change = wheel->angleDelta;
    // A positive change moves only the first symbol, a negative one only the second.
    targetAngles[first + (change > 0 ? 0 : 1)] += change;
}

void Level52::DropWheel(Rotator& wheel, int first) {
    bool turnedAway = false;
    for (int i = first; i < first + symbolsPerWheel; ++i) {
        const int quarters = RoundToInt(targetAngles[i] / quarterTurn);
        // The remainder of a negative count is negative in C++, hence the added turn. A target of
        // -100 rounds to -1 quarters, is stored as 3, and settles at -90.
        snapPositions[i] = (quarters % quartersInTurn + quartersInTurn) % quartersInTurn;
        targetAngles[i] += DeltaAngle(targetAngles[i], quarterTurn * static_cast<float>(quarters));
        turnedAway |= snapPositions[i] != 0;
    }
    wheel.EnableHint(turnedAway);
    // Looks at both wheels' symbols, so the drop of either wheel can complete the lock.
    if (std::ranges::all_of(snapPositions, [](int position) { return position == 0; }))
        DispatchAction(ActionEventType::Action);
}

}  // namespace orvex
