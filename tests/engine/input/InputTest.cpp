/*
 * Feeds raw touch events and checks what a frame-by-frame reader sees. Feed queues events, Step
 * moves to the next frame, and the queries then describe that frame.
 */
#include "engine/input/Input.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

using enum InputEvent::Type;

struct Touching : support::WorldTest {
    Input& input = The<Input>();
};

TEST_F(Touching, TapsWithinOneFrameAreSpreadOverSeveral) {
    for (const float x : {10, 20}) {
        input.Feed({Press, {x, 0}});
        input.Feed({Release, {x + 1, 0}});
    }
    std::string story;
    for (int frame = 0; frame < 5; ++frame) {
        Step();
        story += input.WasPointerPressed() ? " down" : input.WasPointerReleased() ? " up" : " idle";
        story += std::to_string(RoundToInt(input.Pointer().x));
    }
    // Four events fed at once take four frames, so a quick tap is not lost between two of them.
    EXPECT_EQ(story, " down10 up11 down20 up21 idle21");
}

TEST_F(Touching, ASecondFingerPinchesButNeverBecomesThePointer) {
    input.Feed({Press, {100, 100}, 4});
    input.Feed({Press, {200, 100}, 9});
    Step();
    EXPECT_EQ(PinchScale(input.Fingers()), 1);

    input.Feed({Move, {300, 100}, 9});
    Step();
    EXPECT_EQ(input.Pointer(), Vec2(100, 100));
    // The gap grows from 100 to 200, hence 2. The swipe is the mean of the moves, (0 + 100) / 2.
    EXPECT_FLOAT_EQ(PinchScale(input.Fingers()), 2);
    EXPECT_EQ(SwipeDelta(input.Fingers()), Vec2(50, 0));

    input.Feed({Release, {100, 100}, 4});
    Step(2);
    // Finger 9 is still down here, yet it does not take over.
    EXPECT_FALSE(input.IsPointerDown());
    input.ReleaseAll();
    Step();
    EXPECT_FALSE(input.WasPointerReleased());
    Step();
    EXPECT_TRUE(input.Fingers().empty());
}

}  // namespace
}  // namespace engine
