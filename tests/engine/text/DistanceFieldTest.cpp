/*
 * Checks a distance field of 32 by 32 texels against distances measured by hand, positive inside
 * the outline and negative outside.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/text/DistanceField.h"

namespace engine {
namespace {

constexpr int side = 32;
constexpr float reach = 4;

Contour Square(Vec2 min, Vec2 max) {
    return {min, {min.x, max.y}, max, {max.x, min.y}};
}

float DistanceAt(const std::vector<Contour>& contours, Int2 texel) {
    // Maps a byte of 0 to -4 and 255 to 4, so one step is about 0.03.
    return (MakeDistanceField(contours, Int2(side), reach)[texel.y * side + texel.x] / 255.f - 0.5f) * 2 * reach;
}

TEST(DistanceField, MeasuresToEdgesCornersAndHoles) {
    Contour hole = Square({14, 14}, {18, 18});
    std::ranges::reverse(hole);
    const std::vector frame{Square({6, 6}, {26, 24}), hole};
    // Measured from the texel's centre: 7.5 lies 1.5 inside the edge at 6.
    EXPECT_NEAR(DistanceAt(frame, {7, 16}), 1.5f, 0.03f);
    EXPECT_NEAR(DistanceAt(frame, {16, 26}), -2.5f, 0.03f);
    EXPECT_NEAR(DistanceAt(frame, {4, 4}), -1.5f * std::sqrt(2.f), 0.03f);
    EXPECT_NEAR(DistanceAt(frame, {15, 15}), -1.5f, 0.03f);
    EXPECT_NEAR(DistanceAt(frame, {0, 31}), -reach, 0.03f);
}

TEST(DistanceField, OverlappingStrokesLeaveNoSeam) {
    // The inner edges at 15 and 17 must not count.
    EXPECT_NEAR(DistanceAt({Square({4, 4}, {17, 28}), Square({15, 4}, {28, 28})}, {16, 16}), reach, 0.03f);
}

}  // namespace
}  // namespace engine
