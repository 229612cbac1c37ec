/*
 * Checks that Hover swings about the place where it was started, stays put when stopped and
 * returns when disabled.
 */
#include "levels/props/Hover.h"
#include "support/Near.h"
#include "support/WorldTest.h"

namespace orvex {
namespace {

using namespace engine;
using support::IsWithin;
using HoverTest = support::WorldTest;

TEST_F(HoverTest, BobsAboutWhereItWasStartedAndGoesBackThereWhenDisabled) {
    Object& buoy = Load("Hover: {doHover: false, hoverAmount: [0, .3, 0], hoverSpeed: 1.5708}");
    Hover& hover = *buoy.Get<Hover>();
    buoy.SetPosition({1, 2, 3});
    hover.StartHover();
    // At a quarter turn (1.5708 radians) a second, 1 s gives the top, 2 + 0.3, and 3 s the bottom,
    // 2 - 0.3.
    Wait(1);
    EXPECT_THAT(buoy.Position(), IsWithin(.01f, Vec3(1, 2.3f, 3)));
    Wait(2);
    hover.StopHover();
    Wait(1);
    EXPECT_THAT(buoy.Position(), IsWithin(.01f, Vec3(1, 1.7f, 3)));
    hover.SetEnabled(false);
    EXPECT_EQ(buoy.Position(), Vec3(1, 2, 3));
}

}  // namespace
}  // namespace orvex
