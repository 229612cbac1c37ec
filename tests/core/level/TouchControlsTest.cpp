/*
 * Feeds raw pointer events to TouchControls, one a frame, and reads back what it raises as a line
 * of text: swipes by their x, pinches, and the end of a gesture.
 */
#include <fmt/core.h>

#include "core/level/TouchControls.h"
#include "support/WorldTest.h"

namespace orvex {
namespace {

using namespace engine;
using enum InputEvent::Type;

struct Gesturing : support::WorldTest, Referent {
    Gesturing() {
        TouchControls::OnTouch.Add(this, [this](auto, const TouchControls::TouchData& data) {
            const auto* delta = std::get_if<Vec2>(&data);
            const auto* pinch = std::get_if<float>(&data);
            story += delta   ? fmt::format("swipe {:g} ", delta->x)
                     : pinch ? fmt::format("pinch {:g} ", *pinch)
                             : "done ";
        });
        Load("Canvas:\nobjects: {Corner: {rect: {anchor: bottomLeft, size: 400}, Image: }}");
    }
    /// One a frame.
    std::string After(std::initializer_list<InputEvent> events) {
        for (const InputEvent& event : events) {
            The<Input>().Feed(event);
            Step();
        }
        return std::exchange(story, {});
    }

    std::string story;
};

TEST_F(Gesturing, FingersSwipeAndPinchUntilTheFirstOneLifts) {
    Load("TouchControls:");
    EXPECT_EQ(After({{Press, {400, 300}}, {Move, {400, 300}}, {Move, {410, 300}}}), "swipe 10 ");
    // Two fingers swipe by their centre and pinch by their distance. From 410 and 510 to 410 and
    // 610 the centre goes from 460 to 510, and the distance doubles from 100 to 200.
    EXPECT_EQ(After({{Press, {510, 300}, 1}, {Move, {610, 300}, 1}}), "swipe 50 pinch 2 ");
    EXPECT_EQ(After({{Release, {410, 300}}, {Move, {700, 300}, 1}, {Release, {700, 300}, 1}}), "done ");
    EXPECT_EQ(After({{.type = Wheel, .wheel = -4}}), "pinch 0.5 ");
}

TEST_F(Gesturing, AFingerThatBeganOnTheInterfaceOnlyReportsItsEnd) {
    Load("TouchControls:");
    // Where a finger began decides, not where it is now: one from the corner image stays silent on
    // its way out, one from outside goes on swiping over it.
    EXPECT_EQ(After({{Press, {20, 20}}, {Move, {600, 300}}, {Release, {600, 300}}}), "done ");
    EXPECT_EQ(After({{Press, {600, 300}}, {Move, {20, 20}}, {.type = Wheel, .wheel = 1}}), "swipe -580 ");
}

TEST_F(Gesturing, ItsSettingsChooseTheFingersAndTheUnits) {
    Load("TouchControls: {RequiredFingerCount: 2, DeltaCoordinates: Scaled, Scale: PinchShift}");
    EXPECT_EQ(After({{Press, {400, 300}}, {Move, {500, 300}}}), "");
    // The centre goes from 580 to 540, which is -65 in scaled coordinates; the distance is halved,
    // and PinchShift reports that as .5 - 1.
    EXPECT_EQ(After({{Press, {660, 300}, 1}, {Move, {580, 300}, 1}}), "swipe -65 pinch -0.5 ");
}

}  // namespace
}  // namespace orvex
