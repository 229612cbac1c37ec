/*
 * Enters a small room with three views, reports the robot's destruction to the level script and
 * checks what that changes. The two views listed in bikeViews must close at once, while the
 * unlisted CrateView shows that others are left alone.
 */
#include "ScriptTest.h"
#include "core/level/View.h"
#include "core/services/Achievements.h"
#include "levels/scripts/Level23.h"

namespace orvex {
namespace {

using testing::Contains;
using testing::Not;
using testing::Optional;

constexpr const char* room = R"(
  Bike: {shapes: [{box: [2, 1, 1]}]}
  Crate: {at: [4, 0, 0], shapes: [{box: 1}]}
  SeatView: {use: Rooms/View, with: {of: Bike}}
  BarsView: {use: Rooms/View, with: {of: Bike, from: [25, 90]}}
  CrateView: {use: Rooms/View, with: {of: Crate}}
)";

using Level23Test = support::ScriptTest;

TEST_F(Level23Test, TheRobotsFallClosesTheBikesViewsForGoodAndEarnsTheTrophy) {
    Enter(23, "{bikeViews: [SeatView, BarsView]}", room);
    // Checked beforehand, as a trophy left from earlier would let the last expectation pass
    // without the script.
    ASSERT_THAT(Achievements::ShowAchievements(), Optional(Not(Contains(Achievements::tentacleRobotAchievement))));

    Script<Level23>().TentacleRobotDestroyed();
    EXPECT_FALSE(Get<View>("SeatView").isEnabled);
    EXPECT_FALSE(Get<View>("BarsView").isEnabled);
    EXPECT_TRUE(Get<View>("CrateView").isEnabled);
    Step();
    EXPECT_THAT(Achievements::ShowAchievements(), Optional(Contains(Achievements::tentacleRobotAchievement)));
}

}  // namespace
}  // namespace orvex
