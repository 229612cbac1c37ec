/*
 * Tests the combination lock of level 52, whose four symbols are shared between two wheels: the
 * left has symbols 0 and 1, the right 2 and 3. Turning or skipping a wheel changes targetAngles,
 * the shown angles follow frame by frame, and a drop rounds the targets to quarters and writes
 * snapPositions. Tests set targetAngles directly where the way there does not matter, then call
 * the drop handlers as a released wheel would.
 */
#include <fmt/core.h>

#include "ScriptTest.h"
#include "engine/math/Math.h"
#include "levels/drag/Rotator.h"
#include "levels/scripts/Level52.h"
#include "support/Near.h"

namespace orvex {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;

constexpr const char* room = R"(
  Symbol: {copies: 4, at: ["$i - 1.5", 2, 0], shapes: [{box: .3}]}
  LeftWheel: {at: [-1, 0, 0], shapes: [{box: .6}], Rotator: {}, SymbolWheel: {}}
  RightWheel: {at: [1, 0, 0], shapes: [{box: .6}], Rotator: {}, SymbolWheel: {}}
)";

class Level52Test : public support::ScriptTest {
protected:
    Level52Test() {
        Enter(52, "{combinationSymbols: [Symbol], leftWheel: LeftWheel, rightWheel: RightWheel}", room);
        lock = &Script<Level52>();
    }

    /// One frame of the wheel held and turned by so many degrees.
    void Turn(std::string_view wheelName, float degrees) {
        // Leaves angleDelta as it was set; letting go of the pointer is what keeps later frames
        // from adding it again.
        Rotator& wheel = Get<Rotator>(wheelName);
        wheel.pointerDown = true;
        wheel.angleDelta = degrees;
        Step();
        wheel.pointerDown = false;
    }

    /// How far the symbol stands from upright, about its forward axis, within the turn.
    float Shown(int symbol) const {
        const Quat rotation = Find(fmt::format("Symbol{}", symbol)).LocalRotation();
        // SignedAngle gives -180 to 180, so a symbol at 200 degrees comes back as -160. Wrapping
        // makes it comparable with angles counted round the turn.
        return Wrap(SignedAngle(axis::up, rotation * axis::up, axis::forward), 360);
    }

    Level52* lock = nullptr;
};

TEST_F(Level52Test, TheSymbolsTurnOutAsTheRoomOpensAndEachWheelSteersOneOfItsTwoEachWay) {
    ASSERT_EQ(lock->snapPositions.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        // Either start is allowed, so the checks further down are relative to the angles found
        // here.
        EXPECT_TRUE(lock->snapPositions[i] == 1 || lock->snapPositions[i] == 2);
        EXPECT_EQ(lock->targetAngles[i], 90.f * lock->snapPositions[i]);
        EXPECT_THAT(lock->currentAngles[i], FloatNear(lock->targetAngles[i], .01f));
        EXPECT_THAT(Shown(i), FloatNear(lock->targetAngles[i], .05f));
    }

    // A copy, since the turns below change the vector itself.
    const std::vector<float> before = lock->targetAngles;
    Turn("LeftWheel", 20);
    Turn("LeftWheel", -30);
    Turn("RightWheel", 5);
    // A forward turn goes to a wheel's first symbol and a backward one to its second. The right
    // wheel was not turned back, so symbol 3 keeps its angle.
    EXPECT_THAT(lock->targetAngles, ElementsAre(before[0] + 20, before[1] - 30, before[2] + 5, before[3]));
    // Nothing moves a wheel that is not held.
    Get<Rotator>("LeftWheel").angleDelta = 40;
    Step(3);
    EXPECT_EQ(lock->targetAngles[0], before[0] + 20);

    // A symbol closes a fifth of the way each frame, and its object turns by as much.
    const float from = lock->currentAngles[3];
    const float shownFrom = Shown(3);
    lock->targetAngles[3] = from + 100;
    Step();
    EXPECT_THAT(lock->currentAngles[3], FloatNear(from + 20, .01f));
    EXPECT_THAT(Shown(3), FloatNear(Wrap(shownFrom + 20, 360), .05f));
}

TEST_F(Level52Test, ADroppedWheelSettlesItsSymbolsOnTheNearestQuarterHalvesToEven) {
    struct Case {
        float angle;
        int position;
        float settled;
    };
    // The angle over 90 is rounded, ties to even, and the position is that quarter within the
    // turn. 135 is 1.5 quarters and goes to 2; 225 is 2.5 and goes to 2 as well. Whole turns stay
    // in the angle: 400 settles at 360, position 0, and -90 at position 3.
    const Case cases[] = {
        {135, 2, 180}, {-90, 3, -90}, {44, 0, 0}, {45, 0, 0}, {225, 2, 180}, {-135, 2, -180}, {400, 0, 360},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.angle);
        lock->targetAngles[0] = test.angle;
        // Keeps the second symbol upright, so that the hint depends on the first alone.
        lock->targetAngles[1] = 0;
        lock->LeftWheelDropped();
        EXPECT_EQ(lock->snapPositions[0], test.position);
        EXPECT_EQ(lock->snapPositions[1], 0);
        EXPECT_EQ(lock->targetAngles[0], test.settled);
        EXPECT_EQ(Get<Rotator>("LeftWheel").hintEnabled, test.position != 0);
    }
    Wait(1);
    // The last case settled on 360, which looks the same as upright.
    EXPECT_THAT(Shown(0), FloatNear(0, .05f));
}

TEST_F(Level52Test, TheLockOpensAfterEachDropThatLeavesAllFourUpright) {
    // The left pair rounds to 0 and 0, the right pair to 0 and 90, so one symbol keeps the lock
    // shut and hints at its wheel.
    lock->targetAngles = {10, -20, 30, 100};
    lock->LeftWheelDropped();
    lock->RightWheelDropped();
    EXPECT_THAT(Actions(), IsEmpty());
    EXPECT_TRUE(Get<Rotator>("RightWheel").hintEnabled);
    EXPECT_FALSE(Get<Rotator>("LeftWheel").hintEnabled);

    lock->targetAngles[3] = 20;
    lock->RightWheelDropped();
    EXPECT_THAT(Actions(), ElementsAre("Action"));
    EXPECT_FALSE(Get<Rotator>("RightWheel").hintEnabled);
    // Nothing has moved since the last drop, yet the action comes again: opening does not latch.
    lock->LeftWheelDropped();
    EXPECT_THAT(Actions(), ElementsAre("Action"));
}

TEST_F(Level52Test, ASkippedWheelTurnsItsTwoSymbolsUprightEachItsOwnWayUnlessItIsSwitchedOff) {
    Get<Rotator>("RightWheel").isEnabled = false;
    lock->targetAngles = {90, 180, 270, 90};
    Get<SymbolWheel>("RightWheel").Skip();
    EXPECT_THAT(lock->targetAngles, ElementsAre(90, 180, 270, 90));

    Get<SymbolWheel>("LeftWheel").Skip();
    // Forwards to a whole turn for the first, back to none for the second.
    EXPECT_THAT(lock->targetAngles, ElementsAre(360, 0, 270, 90));
    EXPECT_EQ(lock->snapPositions[0], 0);
    EXPECT_EQ(lock->snapPositions[1], 0);
    EXPECT_FALSE(Get<Rotator>("LeftWheel").hintEnabled);
    // The right pair still stands at 270 and 90.
    EXPECT_THAT(Actions(), IsEmpty());

    Get<Rotator>("RightWheel").isEnabled = true;
    Get<SymbolWheel>("RightWheel").Skip();
    EXPECT_THAT(lock->targetAngles, ElementsAre(360, 0, 360, 0));
    // The skip alone opens the lock, with no drop after it.
    EXPECT_THAT(Actions(), ElementsAre("Action"));
}

}  // namespace
}  // namespace orvex
