/*
 * Checks the easing curves as plain functions, then tweens running on an object in a stepped
 * world. The Tweening fixture holds a box, an Animate that both moves it and is bound to it, and a
 * story to which callbacks append words. The story thus shows which callbacks ran, how often and
 * in what order. Times are chosen so that expected positions can be worked out by hand.
 */
#include "engine/base/Names.h"
#include "engine/tween/Tween.h"
#include "support/LogCapture.h"
#include "support/Near.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

using namespace testing;
using enum TweenEase;
using support::IsWithin;
using support::Near;

TEST(Easing, FollowsTheWellKnownCurves) {
    struct Sample {
        TweenEase in, out, inOut;
        float inAtQuarter, inOutAtQuarter;
    };
    // Out curves mirror in curves, so out at 0.75 is 1 minus in at 0.25. For the power curves
    // inOut is in at twice the time, halved: easeInQuad at 0.5 is 0.25, giving 0.125. Back and
    // elastic need their own numbers, as halving easeInBack at 0.5 would give about -0.044, not
    // -0.0997. The last row holds names that act as linear.
    const Sample samples[] = {
        {easeInQuad, easeOutQuad, easeInOutQuad, 0.0625f, 0.125f},
        {easeInCubic, easeOutCubic, easeInOutCubic, 0.015625f, 0.0625f},
        {easeInQuart, easeOutQuart, easeInOutQuart, 0.003906f, 0.03125f},
        {easeInQuint, easeOutQuint, easeInOutQuint, 0.000977f, 0.015625f},
        {easeInSine, easeOutSine, easeInOutSine, 0.07612f, 0.146447f},
        {easeInExpo, easeOutExpo, easeInOutExpo, 0.005524f, 0.015625f},
        {easeInCirc, easeOutCirc, easeInOutCirc, 0.031754f, 0.066987f},
        {easeInBounce, easeOutBounce, easeInOutBounce, 0.027344f, 0.117188f},
        {easeInBack, easeOutBack, easeInOutBack, -0.064137f, -0.099682f},
        {easeInElastic, easeOutElastic, easeInOutElastic, -0.005524f, 0.011969f},
        {notUsed, pingPong, animationCurve, 0.25f, 0.25f},
    };
    for (const Sample& sample : samples) {
        SCOPED_TRACE(EnumName(sample.in));
        EXPECT_NEAR(Ease(sample.in, 0.25f), sample.inAtQuarter, 1e-5f);
        EXPECT_NEAR(Ease(sample.out, 0.75f), 1 - sample.inAtQuarter, 1e-5f);
        EXPECT_NEAR(Ease(sample.inOut, 0.25f), sample.inOutAtQuarter, 1e-5f);
        EXPECT_NEAR(Ease(sample.inOut, 0.75f), 1 - sample.inOutAtQuarter, 1e-5f);
    }
}

TEST(Easing, EveryCurveStartsAndEndsExactlyWithoutAJump) {
    // Content stores an easing as its number, so the names keep their places.
    const std::string_view names[] = {
        "notUsed",        "linear",           "easeOutQuad",    "easeInQuad",   "easeInOutQuad",  "easeInCubic",
        "easeOutCubic",   "easeInOutCubic",   "easeInQuart",    "easeOutQuart", "easeInOutQuart", "easeInQuint",
        "easeOutQuint",   "easeInOutQuint",   "easeInSine",     "easeOutSine",  "easeInOutSine",  "easeInExpo",
        "easeOutExpo",    "easeInOutExpo",    "easeInCirc",     "easeOutCirc",  "easeInOutCirc",  "easeInBounce",
        "easeOutBounce",  "easeInOutBounce",  "easeInBack",     "easeOutBack",  "easeInOutBack",  "easeInElastic",
        "easeOutElastic", "easeInOutElastic", "easeSpring",     "easeShake",    "punch",          "once",
        "clamp",          "pingPong",         "animationCurve",
    };
    // Comes first because the loop uses each enumerator's value as an index into names.
    ASSERT_EQ(Enumerators<TweenEase>().size(), std::size(names));
    for (const auto& [name, value] : Enumerators<TweenEase>()) {
        EXPECT_EQ(name, names[value]);
        const auto ease = static_cast<TweenEase>(value);
        const float end = ease == easeShake || ease == punch ? 0 : 1;
        EXPECT_EQ(Ease(ease, 0), 0) << name;
        EXPECT_EQ(Ease(ease, 1), end) << name;
        // The ends are compared exactly above; a point just inside them shows that no special case
        // for 0 or 1 hides a jump.
        EXPECT_NEAR(Ease(ease, 1e-6f), 0, 0.01f) << name;
        EXPECT_NEAR(Ease(ease, 1 - 1e-6f), end, 0.01f) << name;
    }
}

TEST(Easing, TheSpringOvershootsAndTheShakeAndPunchSwingBothWays) {
    struct Reach {
        TweenEase ease;
        float lowest, highest;
    };
    // The curve must go at least as low and as high as these values, while 1.6 bounds it from
    // above.
    const Reach reaches[] = {{easeSpring, 0, 1.05f}, {easeShake, -0.5f, 0.5f}, {punch, -0.3f, 0.8f}};
    for (const auto& [ease, lowest, highest] : reaches) {
        SCOPED_TRACE(EnumName(ease));
        float low = 0, high = 0;
        for (float t = 0; t <= 1; t += 1e-3f) {
            low = std::min(low, Ease(ease, t));
            high = std::max(high, Ease(ease, t));
        }
        EXPECT_LE(low, lowest);
        EXPECT_GE(high, highest);
        EXPECT_LT(high, 1.6f);
    }
}

struct Tweening : support::WorldTest {
    Object& box = Object::Create("Box");
    Animate animate{box, box};
    std::string story;

    auto Noting(const char* what) {
        // Keeps the pointer and not a copy of the text, so pass a string literal.
        return [this, what] { story += what; };
    }
};

TEST_F(Tweening, ADelayedTweenTakesItsStartWhenItBeginsAndEndsExactly) {
    const Vec3 goal{0.1f, 0.7f, 1e-3f};
    animate.LocalMove(goal, 1).Delay(0.5f).OnStart(Noting("start ")).OnComplete(Noting("end"));
    // At 60 steps a second this is one frame short of the delay. The box is then moved and
    // switched off, and after 60 frames the tween is halfway from 100.1 to 0.1, at 50.1. A start
    // taken at creation would give another position.
    Step(29);
    EXPECT_EQ(story, "");
    box.SetLocalPosition({100.1f, 0.7f, 0});
    box.SetActive(false);
    Step(31);
    EXPECT_THAT(box.Position(), Near(50.1f, 0.7f, 0));
    Step(30);
    // Compared exactly: interpolating from 100.1 could leave a rounding error, so the goal itself
    // must be set at the end.
    EXPECT_EQ(box.LocalPosition(), goal);
    EXPECT_EQ(story, "start end");
    EXPECT_FALSE(IsTweening(box));
}

TEST_F(Tweening, PingPongCountsLegsAndRepeatsStartOver) {
    float even = -1, odd = -1, repeated = -1;
    animate.Value(2.f, 6.f, 0.5f, [&](float value) { even = value; }).PingPong(6).OnComplete(Noting("6"));
    animate.Value(2.f, 6.f, 0.5f, [&](float value) { odd = value; }).PingPong(3).OnComplete(Noting("3"));
    const Tween endless = animate.Value(2.f, 6.f, 0.5f, [&](float value) { repeated = value; }).Repeat();
    // 0.1 s into the second leg is a fifth of it: ping-pong has come back from 6 to 5.2, while the
    // repeat has started again from 2 and reached 2.8. Six legs end where they began and three at
    // the far end, after 1.5 s, so "3" is noted before "6".
    Wait(0.6f);
    EXPECT_NEAR(even, 5.2f, 1e-3f);
    EXPECT_NEAR(repeated, 2.8f, 1e-3f);
    Wait(2.4f);
    EXPECT_EQ(even, 2);
    EXPECT_EQ(odd, 6);
    EXPECT_EQ(story, "36");
    EXPECT_TRUE(endless.IsRunning());
}

TEST_F(Tweening, TurnsMayExceedACircleWhileRotationsGoTheShortWay) {
    // 810 degrees are two turns and 90, so halfway is 405, seen as 45. The rotation from 90 to 330
    // goes back through 0, 120 degrees in all, and is at 30 halfway; the long way would pass 210.
    animate.LocalTurn(axis::up, 810, 1);
    Wait(0.5f);
    EXPECT_THAT(box.Euler(), IsWithin(0.01f, Vec3(0, 45, 0)));
    Wait(0.5f);
    animate.Rotate({0, 330, 0}, 1);
    Wait(0.5f);
    EXPECT_THAT(box.Euler(), IsWithin(0.01f, Vec3(0, 30, 0)));
}

TEST_F(Tweening, SeveralShareAPropertyAndAPathIsFollowedEvenly) {
    animate.MoveAxis(0, 4, 1);
    animate.MoveAxis(1, 2, 0.5f);
    Wait(1);
    EXPECT_EQ(box.Position(), Vec3(4, 2, 0));

    // The first and last points only shape the curve, so the box travels from 0 to 4. Half the
    // time is half the length, x = 2, although the middle point lies at 1.
    animate.MoveAlong({{-1, 0, 0}, {0, 0, 0}, {1, 0, 0}, {4, 0, 0}, {7, 0, 0}}, 1);
    Wait(0.5f);
    EXPECT_THAT(box.Position(), IsWithin(0.01f, Vec3(2, 0, 0)));
    Wait(0.5f);
    EXPECT_EQ(box.Position(), Vec3(4, 0, 0));
}

TEST_F(Tweening, CancellingIsSilentUnlessAskedToComplete) {
    animate.Move({6, 0, 0}, 1).OnComplete(Noting("moved "));
    Tween unbound = Animate::Unbound(box).Wait(2).OnComplete(Noting("waited "));
    Wait(0.5f);
    CancelTweens(box);
    Wait(1);
    EXPECT_THAT(box.Position(), Near(3, 0, 0));
    EXPECT_TRUE(unbound.IsRunning());

    // Completing skips the delay of 5 s. The callback cancels the box's tweens again from within
    // that cancelling, which must neither loop nor complete the tween twice.
    animate.Scale(Vec3(3), 1).Delay(5).OnComplete([&] { CancelTweens(box, Ending::Complete); });
    CancelTweens(box, Ending::Complete);
    unbound.Cancel(Ending::Complete);
    // A second cancel of an ended tween does nothing, so "waited " is noted once.
    unbound.Cancel(Ending::Complete);
    EXPECT_EQ(box.LocalScale(), Vec3(3));
    EXPECT_EQ(story, "waited ");
}

TEST_F(Tweening, ItEndsWithItsObjectOrWithItsFirstFailure) {
    Object& other = Object::Create("Other");
    // Moves box but is bound to other, and so ends with other without calling OnComplete.
    const Tween orphaned = Animate(box, other).Move({1, 0, 0}, 1).OnComplete(Noting("arrived"));
    animate.Wait(1).OnUpdate([] { throw std::runtime_error("jammed"); });
    other.Destroy();
    support::LogCapture log;
    Wait(2);
    EXPECT_FALSE(orphaned.IsRunning());
    EXPECT_EQ(story, "");
    // One entry after 2 s of frames: the first exception ends the tween.
    EXPECT_THAT(log.errors, ElementsAre("Box: jammed"));
}

}  // namespace
}  // namespace engine
