/*
 * Renders small scenes into a 192 x 128 bitmap and compares single pixels, with x counted from the
 * left and y from the bottom. Show replaces the loaded scene, steps once and returns the picture;
 * calling Picture again after changing an object draws the same scene anew. Many probes sit just
 * either side of an expected edge, so a wrong size or position flips a colour. Draw calls are read
 * after a picture and count for that picture alone.
 */
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/render/Graphics.h"
#include "support/DrawingTest.h"

namespace engine {
namespace {

using support::Shows;

/// The screen is 192 x 128 pixels. Below `Pixels`, a unit is a pixel.
class CanvasTest : public support::DrawingTest {
protected:
    // The scale is 13.1875 canvas units to a pixel, so this rectangle of 192 x 128 spans 2532 x
    // 1688 units, the whole canvas on this screen.
    CanvasTest() {
        Write("Templates/Pixels.yaml", "{scale: 2532 / 192, rect: {size: [192, 128]}}");
        // The red edge is 4 wide inside slices of 8, so each corner slice holds some blue as well.
        Write("UI/Frame.svg", R"(<svg width="24" height="24" data-slice="8 8 8 8">
            <rect width="24" height="24" fill="#F00"/><rect x="4" y="4" width="16" height="16" fill="#00F"/></svg>)");
        Write("UI/Flag.svg", R"(<svg width="4" height="2">
            <rect width="4" height="2" fill="#F00"/><rect y="1" width="4" height="1" fill="#00F"/></svg>)");
    }

    // Takes the inside of a YAML flow mapping. Unloading first keeps the objects of an earlier
    // call out of the picture and out of reach of Find.
    Bitmap Show(const std::string& objects) {
        The<Scenes>().UnloadAll();
        Load("{Canvas: {}, objects: {Pixels: {use: Pixels, objects: {" + objects + "}}}}");
        Step();
        return Picture();
    }
};

TEST_F(CanvasTest, DrawsInSiblingOrderWithGroupsAndMasks) {
    const Bitmap picture = Show(R"(
        Back: {Image: {color: "#FF0000"}},
        Faded: {CanvasGroup: {alpha: .5}, rect: {anchor: left, pivot: left, size: [40, fill]},
                objects: {Inner: {CanvasGroup: {alpha: .5}, Image: {}}}},
        Hole: {Mask: {}, rect: {size: 20}, objects: {Big: {rect: {size: 100}, Image: {color: "#0000FF"}}}})");
    // The nested groups multiply to .5 * .5 = .25, and a quarter of white over red leaves 255 *
    // .25 = 64, or 0x40, in green and blue.
    EXPECT_THAT(picture.At(20, 64), Shows(0xFF4040));
    // The mask spans 86 to 106 across, so 105 is inside it and 107 outside, though Big itself
    // reaches 146.
    EXPECT_THAT(picture.At(105, 64), Shows(0x0000FF));
    EXPECT_THAT(picture.At(107, 64), Shows(0xFF0000));
    // A group that is not maskable is drawn whole.
    Find("Big").Add<CanvasGroup>().maskable = false;
    EXPECT_THAT(Picture().At(107, 64), Shows(0x0000FF));
    Find("Big").Get<CanvasGroup>()->maskable = true;

    // As the last sibling, Back now covers the hole too.
    Find("Back").SetSiblingIndex(2);
    EXPECT_THAT(Picture().At(96, 64), Shows(0xFF0000));
}

TEST_F(CanvasTest, SpritesStaySharpKeepTheirShapeAndSliceTheirBorders) {
    // A 2:1 flag fits into the 120 square as 120 x 60, from y 34 to 94. Its colours meet at 64,
    // and 96 lies above it.
    Bitmap picture = Show("Flag: {rect: {size: 120}, image: Flag}");
    EXPECT_THAT(picture.At(96, 65), Shows(0xFF0000));
    EXPECT_THAT(picture.At(96, 62), Shows(0x0000FF));
    EXPECT_THAT(picture.At(96, 96), Shows(0x000000));

    picture = Show("Frame: {image: Frame}");
    for (const Int2 at : {Int2(2, 64), Int2(189, 64), Int2(96, 2), Int2(96, 125)}) {
        EXPECT_THAT(picture.At(at.x, at.y), Shows(0xFF0000));
    }
    // Stretched without slices, the border would be 4 * 192 / 24 = 32 pixels wide and this pixel
    // red.
    EXPECT_THAT(picture.At(5, 5), Shows(0x0000FF));
    EXPECT_THAT(picture.At(186, 122), Shows(0x0000FF));
}

TEST_F(CanvasTest, FillsShowTheirShare) {
    // A share of .3 is 57.6 pixels across or 38.4 up, so "left" begins at 192 - 57.6 = 134.4.
    // Clockwise from the top, the radial points lie at about 96 and 109 degrees, either side of .3
    // * 360 = 108.
    const struct {
        std::string fill;
        Int2 lit;
        Int2 dark;
    } cases[] = {{"right", {55, 64}, {60, 64}},
                 {"left", {137, 64}, {132, 64}},
                 {"up", {96, 36}, {96, 41}},
                 {"down", {96, 92}, {96, 87}},
                 {"radial", {180, 55}, {150, 45}}};
    for (const auto& [fill, lit, dark] : cases) {
        const Bitmap picture = Show("Bar: {Image: {fillAmount: .3, fill: " + fill + "}}");
        EXPECT_THAT(picture.At(lit.x, lit.y), Shows(0xFFFFFF)) << fill;
        EXPECT_THAT(picture.At(dark.x, dark.y), Shows(0x000000)) << fill;
    }
}

TEST_F(CanvasTest, APictureCoversItsRoundedRectangle) {
    EXPECT_THAT(Show("Photo: {Picture: {cornerRadius: 40}}").At(96, 64), Shows(0x000000));
    // The type needs its namespace here because the fixture's Picture() hides the plain name.
    Find("Photo").Get<engine::Picture>()->texture = std::make_shared<Texture>(Bitmap({4, 4}, {0, 255, 0, 255}));
    const Bitmap picture = Picture();
    EXPECT_THAT(picture.At(2, 64), Shows(0x00FF00));
    // The corner's centre is (40, 40). This pixel is about 37 from it, within the radius of 40,
    // and (8, 8) is about 45 away.
    EXPECT_THAT(picture.At(14, 14), Shows(0x00FF00));
    EXPECT_THAT(picture.At(8, 8), Shows(0x000000));

    const int drawCalls = The<Graphics>().DrawCalls();
    // A shift of 200 pixels clears the 192 wide screen, and what is off the screen must cost no
    // draw call.
    Find("Photo").SetLocalPosition({200, 0, 0});
    Picture();
    EXPECT_EQ(The<Graphics>().DrawCalls(), drawCalls - 1);
}

TEST_F(CanvasTest, ACameraCanvasFollowsItsCameraUnderAnOverlay) {
    Load(R"(objects:
      Eye: {at: [3, 4, 5], turn: [20, 70, 0], Camera: {main: true, clear: color}}
      Top: {Canvas: {}, objects: {Dot: {rect: {size: 200}, Image: {color: "#0000FF"}}}}
      Near:
        Canvas: {space: camera, order: 5}
        objects: {Half: {rect: {anchor: left, pivot: left, size: [1266, fill]}, Image: {color: "#FF0000"}}})");
    // Turning the camera after loading shows that the canvas keeps up with it. Half is 1266 of
    // 2532 units wide, so it ends at pixel 96, and its canvas stays under the overlay in spite of
    // order 5.
    Find("Eye").SetEuler({-40, 10, 0});
    Step();
    const Bitmap picture = Picture();
    EXPECT_THAT(picture.At(94, 126), Shows(0xFF0000));
    EXPECT_THAT(picture.At(97, 126), Shows(0x000000));
    EXPECT_THAT(picture.At(94, 64), Shows(0x0000FF));
}

TEST_F(CanvasTest, TwoHundredSpritesAndFiftyLabelsTakeFewDrawCalls) {
    Load(R"(
      Canvas: {}
      objects:
        Tile:
          grid: {count: [10, 5, 1], step: [240, 220, 0], centered: true}
          rect: {size: 200}
          image: {pick: [Kit/Panel, Kit/ButtonCoral, Kit/ButtonTeal]}
          objects:
            Icon:
              row: {count: 3, step: [60, 0, 0], centered: true}
              rect: {size: 40..60}
              image: {pick: [Icons/Star, Icons/Coin, Icons/Battery, pause, home]}
            Caption: {label: "No. $i"})");
    Step();
    // The grid makes 10 * 5 = 50 tiles, each with its own image, three icons and a caption: 50 * 4
    // = 200 images and 50 labels.
    ASSERT_EQ(FindAll<Image>().size(), 200);
    ASSERT_EQ(FindAll<Label>().size(), 50);
    EXPECT_THAT(Picture().At(105, 64), testing::Not(Shows(0x000000)));
    const int drawCalls = The<Graphics>().DrawCalls();
    RecordProperty("drawCalls", drawCalls);
    EXPECT_LE(drawCalls, 10);
}

TEST_F(CanvasTest, AnUnknownSpriteIsAMistake) {
    EXPECT_THAT(MistakeIn("image: Kit/Pannel"), testing::HasSubstr("Kit/Panel.svg"));
    EXPECT_THAT(MistakeIn("image: pauze"), testing::HasSubstr("no symbol 'pauze'"));
}

}  // namespace
}  // namespace engine
