/*
 * Checks where rectangles end up, by comparing local, anchored and world positions and sizes with
 * values worked out by hand. Canvas and parent sizes flow down into anchored and filling children,
 * while a Layout places its children and may take its own size from them. Most tests step or wait
 * after a change so that the layout catches up, but one calls Rebuild itself on an inactive box.
 */
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Layout.h"
#include "engine/input/Screen.h"
#include "support/Near.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

using support::Near;

class LayoutTest : public support::WorldTest {
protected:
    // This makes the screen 1266 x 585, so a canvas unit is half a pixel and the canvas measures
    // 2532 x 1170.
    LayoutTest() { The<Screen>().size = Screen::referenceSize / 2; }

    Rectangle& RectOf(std::string_view path) const { return *Find(path).Get<Rectangle>(); }
    Vec2 PlaceOf(std::string_view path) const { return Find(path).LocalPosition(); }
};

TEST_F(LayoutTest, AnchoredLocalAndWorldPositionsAgreeOnAnyScreen) {
    Load(R"(
      Canvas: {}
      objects:
        Corner: {active: false, rect: {anchor: topRight, size: 100, offset: [-66, -85]}}
        Group: {objects: {Band: {rect: {anchor: bottom, pivot: bottomLeft, size: [fill, 80], inset: [10, 0, 30, 5]}}}})");
    // The top right anchor is at (1266, 585), and the offset takes it to (1200, 500). Halved and
    // moved to the screen's centre, that is (633 + 600, 292.5 + 250) in the world. An inactive
    // object is placed as well.
    EXPECT_EQ(PlaceOf("Corner"), Vec2(1200, 500));
    EXPECT_THAT(Find("Corner").Position(), Near(1233, 542.5f, 0));
    // The insets of 10 on the left and 5 at the bottom give -1266 + 10 and -585 + 5, and the width
    // is 2532 - 10 - 30.
    EXPECT_EQ(PlaceOf("Band"), Vec2(-1256, -580));
    EXPECT_EQ(RectOf("Band").Size(), Vec2(2492, 80));

    Find("Corner").SetPosition({1216, 535, 0});
    EXPECT_EQ(RectOf("Corner").AnchoredPosition(), Vec2(-100, -100));
    The<Screen>().size = {1266, 1000};
    Step();
    // The scale is the smaller of the width and height ratios, so it stays .5 on both new screens.
    // Here the corner keeps 50 pixels from the top and right edges.
    EXPECT_THAT(Find("Corner").Position(), Near(1216, 950, 0));
    The<Screen>().size = {2000, 585};
    Step();
    EXPECT_EQ(RectOf("Band").Size(), Vec2(3960, 80));
}

TEST_F(LayoutTest, ANewParentKeepsEitherTheAnchoredOrTheWorldPosition) {
    Load(R"(objects:
      Small: {rect: {size: 100}, objects: {Pin: {at: [5, 0, 0], rect: {anchor: right, size: 10, offset: [5, 0]}}}}
      Large: {rect: {size: 400}})");
    Object& copy = Find("Pin").Clone(&Find("Large"));
    // The pin keeps its anchored x of 10, now counted from Large's right edge at 200. Going back
    // with its world pose, it stays at 210, which is 160 from Small's edge at 50.
    EXPECT_EQ(copy.LocalPosition(), Vec3(210, 0, 0));
    copy.SetParent(&Find("Small"), Keep::WorldPose);
    EXPECT_EQ(copy.Position(), Vec3(210, 0, 0));
    EXPECT_EQ(copy.Get<Rectangle>()->AnchoredPosition(), Vec2(160, 0));
}

TEST_F(LayoutTest, TweensMoveResizeAndFade) {
    Object& box = Load("{rect: {size: 100}, CanvasGroup: {}, label: Hi, objects: {Inner: {rect: {inset: 10}}}}");
    TweenSize(box, *box.Get<Rectangle>(), {300, 100}, 1);
    TweenAnchoredPosition(box, RectOf("Inner"), {40, 0}, 1);
    TweenAlpha(box, *box.Get<CanvasGroup>(), 0, 1);
    TweenColor(box, *box.Get<Label>(), colors::black, 0.5f);
    // The delay starts this fade after the colour tween has ended at 0.5, as both write the
    // label's colour.
    TweenAlpha(box, *box.Get<Label>(), 0.25f, 0.2f).Delay(0.6f);
    Wait(0.5f);
    EXPECT_NEAR(box.Get<CanvasGroup>()->alpha, 0.5f, 0.02f);
    Wait(0.6f);
    // Inner follows its parent: 300 - 2 * 10 wide and 100 - 2 * 10 high.
    EXPECT_EQ(RectOf("Inner").Size(), Vec2(280, 80));
    EXPECT_EQ(PlaceOf("Inner"), Vec2(40, 0));
    EXPECT_EQ(box.Get<Label>()->color, colors::black.WithAlpha(0.25f));
}

TEST_F(LayoutTest, PlacesRowsColumnsAndGrids) {
    // In the first case three items of 40 and two gaps of 10 take 140, so the first centre is at
    // -70 + 20 = -50. In the fourth, two cells of 90 and a gap fit into 200, so the third item
    // starts a second row.
    const struct {
        std::string layout;
        Vec2 first, last, size;
    } cases[] = {
        {"spacing: 10", {-50, 0}, {50, 0}, {200, 100}},
        {"flow: column, align: topLeft, padding: [5, 10]", {-75, 30}, {-75, -10}, {200, 100}},
        {"flow: column, spacing: 10, padding: 5, fit: height", {0, 30}, {0, -30}, {200, 90}},
        {"flow: grid, cellSize: [90, 30], spacing: 10", {-50, 20}, {-50, -20}, {200, 100}},
        {"flow: grid, columns: 2, fit: both", {-20, 10}, {-20, -10}, {80, 40}},
    };
    for (const auto& [layout, first, last, size] : cases) {
        SCOPED_TRACE(layout);
        const Object& box = Load("{active: false, rect: {size: [200, 100]}, Layout: {" + layout + R"(}, objects: {
            Hidden: {active: false, rect: {size: 500}}, Item: {copies: 3, rect: {size: [40, 20]}}}})");
        // The hidden child of 500 must take no room, or the places and fitted sizes would change.
        box.Get<Layout>()->Rebuild();
        EXPECT_EQ(Vec2(box.FindChild("Item0")->LocalPosition()), first);
        EXPECT_EQ(Vec2(box.FindChild("Item2")->LocalPosition()), last);
        EXPECT_EQ(box.Get<Rectangle>()->Size(), size);
    }
}

TEST_F(LayoutTest, ABubbleGrowsRoundItsTextAndLeavesASettledChildAlone) {
    Load("objects: {Bubble: {use: UI/Bubble, with: {text: Hi, maxWidth: 400}}}");
    Step();
    const Vec2 small = RectOf("Bubble").Size();
    Label& label = *Find("Text").Get<Label>();
    EXPECT_EQ(label.Layout().lineCount, 1);

    label.text = "A good deal more than fits on one line";
    Step();
    EXPECT_GT(label.Layout().lineCount, 1);
    EXPECT_LE(RectOf("Text").Size().x, 400);
    EXPECT_GT(RectOf("Bubble").Size().x, small.x + 200);
    EXPECT_GT(RectOf("Bubble").Size().y, small.y + 50);

    // Nothing that the layout depends on has changed, so it must not put the text back.
    Find("Text").SetLocalPosition({7, 7, 0});
    Step();
    EXPECT_EQ(PlaceOf("Text"), Vec2(7, 7));
}

}  // namespace
}  // namespace engine
