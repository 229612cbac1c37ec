/*
 * Builds small scenes from text, drives one widget at a time by calls, touches or waiting, and
 * checks the resulting positions, sizes and labels. The list tests share one fixture: LoadList
 * builds the scene and keeps its snapping list in `list`, and Scrolled reads the offset back
 * through it, so LoadList has to come first. Rows repeat every 120 units and the view is 300 high,
 * and the expected offsets follow from these two numbers.
 */
#include <fmt/core.h>

#include "engine/canvas/Image.h"
#include "engine/canvas/ScrollView.h"
#include "engine/canvas/SliderBar.h"
#include "engine/text/Text.h"
#include "support/Near.h"
#include "ui/CanvasTest.h"
#include "ui/widgets/GameProgressTotalUI.h"
#include "ui/widgets/GameTimer.h"
#include "ui/widgets/RectCollapse.h"
#include "ui/widgets/ScreenSpaceRotator.h"
#include "ui/widgets/ScrollRectSnap.h"

namespace orvex {
namespace {

using namespace engine;
using support::Near;

class WidgetsTest : public support::CanvasTest {
protected:
    /// Rows that are 100 high and 20 apart, in a view that is 300 high.
    ScrollRectSnap& LoadList(int elements, int perRow = 1) {
        // The text goes through fmt, so doubled braces come out as single ones; {0} is the number
        // of elements and {1}, used twice, the number per row for both the snapping and the
        // layout.
        Object& scene = Load(fmt::format(R"(
Canvas: {{}}
objects:
  Bar: {{rect: {{size: [50, 300], offset: [400, 0]}}, SliderBar: {{direction: down}}}}
  List:
    rect: {{size: [400, 300]}}
    ScrollView: {{content: Rows}}
    ScrollRectSnap: {{scrollSlider: Bar, elementsPerRow: {1}}}
    objects:
      Rows:
        rect: {{anchor: top, pivot: top}}
        Layout: {{flow: grid, columns: {1}, spacing: 20, fit: height}}
        objects:
          Row: {{copies: {0}, rect: {{size: 100}}}}
)",
                                         elements, perRow));
        list = scene.GetInTree<ScrollRectSnap>();
        list->Init();
        return *list;
    }

    /// In units from the top.
    float Scrolled() const { return list->GetObject().Get<ScrollView>()->content->AnchoredPosition().y; }

    // Empty until LoadList has run, and replaced by each further call.
    Ref<ScrollRectSnap> list;
};

TEST_F(WidgetsTest, AGaugeCountsUpAndRoundsDown) {
    Load(R"(
use: Interface/Text
GameProgressTotalUI: {fillImage: Ring, textFieldProgressPercentage: self, imageBlur: Ring, circleRadius: 100}
objects: {Ring: {Image: {}}}
)");
    auto& gauge = On<GameProgressTotalUI>("Scene0");
    // 0.999 must read 99% at the end, since rounding to the nearest would claim 100% too early.
    gauge.SetProgress(0.999f, true);
    Wait(0.1f);
    EXPECT_NEAR(On<Image>("Ring").fillAmount, 0.49f, 0.02f);
    Wait(0.3f);
    EXPECT_EQ(On<Text>("Scene0").text, "99%");
    gauge.SetProgress(0.25f, false);
    // A quarter of the way round a circle of radius 100, starting at the top and going clockwise,
    // is (100, 0).
    EXPECT_THAT(On<Rectangle>("Ring").AnchoredPosition(), Near(100, 0));
}

TEST_F(WidgetsTest, ATimerShowsWholeHoursAndNeverLooksOverEarly) {
    Load(R"(
objects:
  Long:  {use: Interface/Text, GameTimer: {timerText: self}}
  Short: {use: Interface/Text, GameTimer: {timerText: self, useSeconds: false}, active: false}
)");
    // 3725 is 1 h, 2 min and 5 s. Without seconds those 5 s are dropped, yet 30 s reads as one
    // minute and not as zero. Negative time shows as zero, and 108000 s is 30 hours, which must
    // not wrap at 24.
    const std::tuple<float, const char*, const char*> cases[] = {{3725, "01:02:05", "01:02"},
                                                                 {30, "00:00:30", "00:01"},
                                                                 {-4, "00:00:00", "00:00"},
                                                                 {108000, "30:00:00", "30:00"}};
    for (const auto& [seconds, withSeconds, without] : cases) {
        // The short timer is updated while inactive, so its text has to be right as soon as it is
        // shown.
        Find("Short").SetActive(false);
        On<GameTimer>("Long").UpdateTimer(seconds);
        On<GameTimer>("Short").UpdateTimer(seconds);
        Find("Short").SetActive(true);
        EXPECT_EQ(On<Text>("Long").text, withSeconds);
        EXPECT_EQ(On<Text>("Short").text, without);
    }
}

TEST_F(WidgetsTest, AnAreaCanBeCollapsedBeforeItIsFirstShown) {
    Object& area = Load(R"(
active: false
rect: {size: 200}
RectCollapse: {costObjects: Cost, collapsedScale: [1, .5]}
objects: {Cost: {}}
)");
    area.Get<RectCollapse>()->Collapse(true);
    area.SetActive(true);
    // The height is halved by the scale of .5: 200 becomes 100.
    EXPECT_THAT(area.Get<Rectangle>()->Size(), Near(200, 100));
    EXPECT_FALSE(Find("Cost").IsShown());
    area.Get<RectCollapse>()->Collapse(false);
    EXPECT_THAT(area.Get<Rectangle>()->Size(), Near(200, 200));
}

TEST_F(WidgetsTest, AShineSweepsOnlyWhileItIsShown) {
    Object& shine = Load("ImageShine: {endPos: [100, 0], repeatInterval: 2}");
    // After 2.5 s the second round is 0.5 s old, a quarter of the interval of 2, hence x near 25.
    Wait(2.5f);
    EXPECT_NEAR(shine.LocalPosition().x, 25, 3);
    shine.SetActive(false);
    Wait(5);
    EXPECT_EQ(shine.LocalPosition().x, 0);
}

TEST_F(WidgetsTest, AListComesToRestOnTheNearestRowWithItsSliderInStep) {
    // Five rows take 5 * 100 + 4 * 20 = 580, so the list can scroll 580 - 300 = 280.
    LoadList(5);
    const Vec2 from = Find("List").Position();
    Feed(Touch::Press, from);
    Feed(Touch::Move, from + Vec2(0, 20));
    // Whether the first 20 units count or not, the drag ends at 200 or 220, and the nearest row is
    // at 240.
    Feed(Touch::Move, from + Vec2(0, 220));
    Wait(1);
    Feed(Touch::Release, from + Vec2(0, 220));
    Wait(0.3f);
    EXPECT_NEAR(Scrolled(), 240, 0.01f);
    EXPECT_NEAR(On<SliderBar>("Bar").GetValue(), 240 / 280.f, 0.001f);

    // Halfway along the bar is 140, which is nearer to the row at 120 than to the one at 240.
    Tap("Bar");
    Wait(0.3f);
    EXPECT_NEAR(Scrolled(), 120, 0.01f);
}

TEST_F(WidgetsTest, AListScrollsJustFarEnoughToShowAnElement) {
    ScrollRectSnap& grid = LoadList(15, 3);
    // Each step starts where the last one ended. Element 5 is in row 1 (120 to 220) and already
    // visible; 6 is in row 2 (240 to 340) and needs the next stop, 120; 14 needs the very end,
    // 280. An index of -1 moves nothing.
    const std::pair<int, float> steps[] = {{5, 0}, {6, 120}, {3, 120}, {14, 280}, {-1, 280}, {2, 0}};
    for (const auto& [element, expected] : steps) {
        grid.OnElementSelected(element, true, true);
        EXPECT_NEAR(Scrolled(), expected, 0.01f) << element;
    }
}

TEST_F(WidgetsTest, AListWithNothingToScrollStaysAtTheTop) {
    // Even two rows are just 220 high, so the scrollable length is zero and must not spoil the
    // position; a NaN would fail the comparison too.
    for (const int rows : {0, 1, 2}) {
        LoadList(rows).SetSnapPos(1, false);
        list->CalculateClosestSnap();
        Wait(0.3f);
        EXPECT_EQ(Scrolled(), 0) << rows;
    }
}

TEST_F(WidgetsTest, ARotatorTurnsTheShortWayAndSnapsWhereTheDragWasHeading) {
    Object& model = Load("ScreenSpaceRotator: {snapAngles: [0, 90, 180, 270]}");
    auto& rotator = *model.Get<ScreenSpaceRotator>();
    rotator.SetRotation(350);
    // From 350 to 10 is 20 degrees forwards through 360; the long way would make the angle fall at
    // once.
    rotator.SetTarget(10);
    Step(3);
    EXPECT_GT(model.Euler().y, 350);

    rotator.SetRotation(100);
    // A negative delta turns towards larger angles. From 100 the nearest snap angle is 90, but the
    // drag was heading for 180, which has index 2.
    rotator.OnDelta(-100);
    rotator.Snap();
    Wait(1.5f);
    EXPECT_NEAR(model.Euler().y, 180, 0.05f);
    EXPECT_EQ(rotator.SnapPosition(), 2);
}

}  // namespace
}  // namespace orvex
