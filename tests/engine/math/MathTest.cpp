/*
 * Pins down the conventions that other code relies on: the handedness and order of rotations, the
 * ranges of angles, rounding, damping, noise and ray hits on a plane.
 */
#include "engine/math/Geometry.h"
#include "engine/math/Math.h"
#include "support/Near.h"

namespace engine {
namespace {

using support::IsWithin;
using support::Near;

TEST(Math, SpaceIsLeftHandedAndTurnsAboutZThenXThenY) {
    EXPECT_THAT(FromEuler({0, 90, 0}) * axis::forward, Near(1, 0, 0));
    EXPECT_THAT(FromEuler({90, 0, 0}) * axis::forward, Near(0, -1, 0));
    // About Z, right turns to up; about X, up turns to forward; about Y, forward turns to right.
    // Another order would end elsewhere.
    EXPECT_THAT(FromEuler({90, 90, 90}) * axis::right, Near(1, 0, 0));
    EXPECT_THAT(ToEuler(LookRotation({1, -1, 0})), Near(45, 90, 0));
    EXPECT_THAT(LookRotation(-axis::up) * axis::forward, Near(0, -1, 0));
    EXPECT_FLOAT_EQ(SignedAngle(axis::forward, -axis::right, axis::up), -90);
}

TEST(Math, EulerAnglesReadBackInAFullTurn) {
    // Angles read back from 0 up to 360. At a pitch of 90 the other two turn about the same line,
    // so 50 and 20 merge into 50 - 20 = 30 with a roll of 0.
    const std::pair<Vec3, Vec3> cases[] = {
        {{10, 20, 30}, {10, 20, 30}}, {{-10, -90, 400}, {350, 270, 40}}, {{0, 360, 0}, {0, 0, 0}},
        {{90, 50, 20}, {90, 30, 0}},  {{120, 0, 0}, {60, 180, 180}},
    };
    for (const auto& [set, read] : cases) EXPECT_THAT(ToEuler(FromEuler(set)), IsWithin(1e-3f, read));
}

TEST(Math, RoundingAndWrapping) {
    // Halves go to the even neighbour, and a value too large for an int stops at the largest one.
    const std::pair<float, int> cases[] = {{0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {-1.5f, -2}, {1e20f, 2147483647}};
    for (const auto& [value, rounded] : cases) EXPECT_EQ(RoundToInt(value), rounded);
    // Adding 360 to so small a negative float rounds to 360 itself, which has to wrap to 0.
    EXPECT_EQ(Wrap(-1e-9f, 360), 0);
    EXPECT_EQ(DeltaAngle(350, 10), 20);
    EXPECT_EQ(DeltaAngle(180, 0), 180);
}

TEST(Math, DampingFollowsItsCurveKeepsItsSpeedLimitAndNeverOvershoots) {
    float velocity = 0;
    EXPECT_NEAR(Damp(0, 10, velocity, 0.5f, 0.1f), 0.6157f, 1e-3f);
    EXPECT_NEAR(velocity, 10.725f, 1e-2f);

    velocity = 0;
    // A limit of 2 over a smoothing time of 0.5 leaves a distance of 1 to work on instead of 10,
    // so the step is a tenth of the one above.
    EXPECT_NEAR(Damp(0, 10, velocity, 0.5f, 0.1f, 2), 0.06157f, 1e-4f);

    Vec3 rushing{500, 0, 0};
    // At 500 a second the value would shoot past, so it stops on the target and loses its speed.
    EXPECT_EQ(Damp(Vec3(0), axis::right, rushing, 0.5f, 0.1f), axis::right);
    EXPECT_EQ(rushing, Vec3(0));
}

TEST(Math, NoiseIsSmoothAndVariesAlongGridLines) {
    float lowest = 1;
    float highest = 0;
    for (float x = -20; x < 20; x += 0.01f) {
        const float value = Noise(x, 7);
        ASSERT_NEAR(value, Noise(x + 0.01f, 7), 0.02f);
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
    }
    EXPECT_LT(lowest, 0.3f);
    EXPECT_GT(highest, 0.7f);
}

TEST(Geometry, APlaneIsHitOnlyAhead) {
    EXPECT_EQ(Plane().Cast({{0, 2, 0}, -axis::up}), 2);
    EXPECT_EQ(Plane().Cast({{0, 2, 0}, axis::up}), std::nullopt);
    EXPECT_EQ(Plane().Cast({{0, 2, 0}, axis::right}), std::nullopt);
}

}  // namespace
}  // namespace engine
