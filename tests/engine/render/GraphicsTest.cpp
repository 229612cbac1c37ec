/*
 * Draws small stages and reads single pixels back to check cameras, layers, smoothing, lines,
 * overlays and render textures. Show sets up a stage and Draw or Picture renders it again after a
 * change, so a test must redraw before it looks at the picture. At takes a place in the world,
 * while the picture itself is read by pixel. Where the result could depend on the quality, tests
 * run through the qualities in turn. Others count draw calls or the requests made to a mesh
 * source.
 */
#include <algorithm>

#include "StageTest.h"
#include "engine/input/Screen.h"
#include "engine/render/DrawList.h"
#include "engine/render/Drawable.h"
#include "engine/render/LineRenderer.h"

namespace engine {
namespace {

using support::Shows;

// An overlay that hands over a fixed list of quads in the order they were added, each time it is
// drawn. This lets tests feed the draw list directly, without any interface on top.
class Sheet : public Component, public Overlay {
public:
    void AddQuad(const DrawList::Style& style, Rect rect, DrawList::Vertex look) {
        const auto corner = [&](Vec2 uv) {
            // The texture coordinate doubles as the weight between the rectangle's corners, per
            // axis, so (0, 1) picks the left and upper edges.
            look.position = {glm::mix(rect.min, rect.max, uv), 0};
            look.uv = uv;
            return look;
        };
        // The corners go round the rectangle; in a crossing order the quad would be folded.
        quads.push_back({style, {corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})}});
    }

    void DrawOverlay(DrawList& list) override {
        for (const auto& [style, corners] : quads) list.AddQuad(style, corners);
    }
    int OverlayOrder() const override { return order; }

    int order = 0;

private:
    std::vector<std::pair<DrawList::Style, std::array<DrawList::Vertex, 4>>> quads;
};

/// Hands out one square at every quality, and remembers the last that was asked for.
class Recorder : public MeshSource {
public:
    Bounds LocalBounds() const override { return square->bounds; }
    std::shared_ptr<const Mesh> MeshAt(int quality) const override {
        asked = quality;
        return square;
    }

    std::shared_ptr<const Mesh> square = Square();
    // Mutable because MeshAt is const; -1 means that no mesh has been asked for yet.
    mutable int asked = -1;
};

class GraphicsTest : public StageTest {};

TEST_F(GraphicsTest, LaterCamerasDrawTheirOwnLayersOnTop) {
    Show(R"(
  Front: {at: [0, 0, -10], Camera: {order: 1, clear: depth, layers: [UI3D], orthographic: true, orthographicSize: 4}}
  Effects: {PostProcessVolume: {colorFilter: [.5, .5, .5]}}
  Wall: {scale: 3, MeshRenderer: {material: Unlit}}
  Item: {at: [0, 0, 5], layer: UI3D, MeshRenderer: {material: Unlit, properties: {color: [1, 0, 0]}}}
  Corner: {at: [-4.5, 2.5, 5], scale: .5, layer: UI3D, MeshRenderer: {material: Unlit, properties: {color: [0, 0, 1]}}}
  Unseen: {at: [5, 0, 0], layer: UI, MeshRenderer: {material: Unlit}}
)");
    // The main camera keeps to the default layer, so the red and blue squares can only come from
    // the front camera, and Unseen, on a layer of neither, stays dark.
    Camera::Main()->layers = LayerMask::Only(0);
    for (int quality = 0; quality < Graphics::qualityCount; ++quality) {
        SCOPED_TRACE(quality);
        The<Graphics>().SetQuality(quality);
        Draw();
        // The front camera touches only the pixels round what it draws, and all of those.
        for (const Vec2 place : {Vec2(0, 0), Vec2(.95f, -.95f), Vec2(-.95f, .95f)}) {
            // The item is farther off than the wall, yet covers it, because the front camera
            // clears the depth first. Its red is also not halved by the colour filter.
            EXPECT_THAT(At(place.x, place.y), Shows(0xFF0000)) << place.x << ", " << place.y;
        }
        for (const Vec2 place : {Vec2(-4.5f, 2.5f), Vec2(-4.05f, 2.95f), Vec2(-4.95f, 2.05f)}) {
            EXPECT_THAT(At(place.x, place.y), Shows(0x0000FF)) << place.x << ", " << place.y;
        }
        // White through the filter of 0.5.
        EXPECT_THAT(At(2, 0), Shows(0x808080));
        EXPECT_THAT(At(-2.5f, 1.5f), Shows(0x808080));
        EXPECT_THAT(At(5, 0), Shows(0));
    }

    // Now the main camera comes after the front one, and its wall covers the item.
    Camera::Main()->order = 2;
    Draw();
    EXPECT_THAT(At(0, 0), Shows(0x808080));

    Find("Eye").SetActive(false);
    EXPECT_THAT(Picture().At(128, 64), Shows(0)) << "the last frame must not linger";
}

TEST_F(GraphicsTest, ThingsAreDrawnWhereThePerspectiveCameraSaysTheyAre) {
    Show("\n  Mark: {at: [2, 1, 0], scale: .2, MeshRenderer: {material: Unlit}}");
    Camera::Main()->orthographic = false;
    Find("Eye").SetLocalPose({{-3, 4, -6}, FromEuler({20, 25, 10})});
    Draw();
    // At asks the camera where the world point falls, so this fails if drawing and conversion
    // disagree about the projection. The mark reaches only 0.2 to each side, which leaves 2.5
    // dark.
    EXPECT_THAT(At(2, 1), Shows(0xFFFFFF));
    EXPECT_THAT(At(2.5f, 1), Shows(0));

    // Turned away from the mark, the camera must cause no draw call at all, not just an empty
    // picture.
    Find("Eye").SetEuler({0, 180, 0});
    Draw();
    EXPECT_EQ(The<Graphics>().DrawCalls(), 0);
}

TEST_F(GraphicsTest, HigherQualitiesSmoothEdges) {
    Show("\n  Tile: {turn: [0, 0, 20], scale: 2, MeshRenderer: {material: Unlit}}");
    for (int quality = 0; quality < Graphics::qualityCount; ++quality) {
        The<Graphics>().SetQuality(quality);
        // White on black gives in-between greys only along smoothed edges. The tile is tilted by
        // 20 degrees so that its edges cut across the pixels.
        const auto greys = std::ranges::count_if(Picture().pixels, [](Pixel p) { return p.r > 30 && p.r < 225; });
        EXPECT_EQ(greys > 50, quality > 0) << greys << " at quality " << quality;
    }
}

// The edges are followed only where something is drawn, so each corner of the screen and each kind of thing must
// still get them: a mesh, a line far from any mesh, and a mesh edge that lies on the border of the work's cells.
TEST_F(GraphicsTest, EdgesAreSmoothedWhereverTheyAreDrawn) {
    struct Case {
        const char* objects;
        // The place in the world round which the pixels are examined.
        Vec2 edge;
    };
    // The line's place is its midpoint: from (3, -3) to (-2, -1.5). For the last tile, a corner
    // turned by 20 degrees reaches cos 20 + sin 20 = 1.282 to the left, which puts it at x = 0;
    // the place examined is a little way down the edge from there.
    const Case cases[] = {
        {"\n  Tile: {at: [-4.6, -2.6, 0], turn: [0, 0, 20], scale: .8, MeshRenderer: {material: Unlit}}",
         {-4.6f, -2.6f}},
        {"\n  Tile: {at: [4.6, 2.6, 0], turn: [0, 0, 20], scale: .8, MeshRenderer: {material: Unlit}}", {4.6f, 2.6f}},
        {"\n  Line: {at: [3, -3, 0], LineRenderer: {points: [0, [-5, 1.5, 0]], width: .3, startColor: [1, 1, 1]}}",
         {0.5f, -2.25f}},
        // Its leftmost corner lies on the middle of the screen, the border between two columns of cells.
        {"\n  Tile: {at: [1.282, 0, 0], turn: [0, 0, 20], scale: 1, MeshRenderer: {material: Unlit}}", {.07f, .41f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.objects);
        Show(c.objects);
        const Int2 middle = Camera::Main()->WorldToScreen({c.edge, 0});
        const auto greysNear = [&] {
            int greys = 0;
            // Looks at 25 by 25 pixels. Near the picture's border the coordinates are clamped, so
            // a border pixel can be counted more than once.
            for (int y = middle.y - 12; y <= middle.y + 12; ++y) {
                for (int x = middle.x - 12; x <= middle.x + 12; ++x) {
                    const Pixel pixel =
                        picture.At(std::clamp(x, 0, picture.size.x - 1), std::clamp(y, 0, picture.size.y - 1));
                    greys += pixel.r > 30 && pixel.r < 225;
                }
            }
            return greys;
        };
        EXPECT_LT(greysNear(), 4) << "unsmoothed";
        The<Graphics>().SetQuality(1);
        Draw();
        EXPECT_GT(greysNear(), 8);
        // The next case starts with an unsmoothed picture again.
        The<Graphics>().SetQuality(0);
    }
}

// The last pass covers the screen in rectangles of the cells with edges and of those without, and must leave out none.
TEST_F(GraphicsTest, TheLastPassLeavesNoPixelAsTheFrameBeforeLeftIt) {
    const auto whites = [&](int quality) {
        The<Graphics>().SetQuality(quality);
        // Fills the whole screen with white, so that a pixel left out in the next picture would
        // stay white and raise the count.
        Show("\n  Wall: {scale: 20, MeshRenderer: {material: Unlit}}");
        Show(R"(
  A: {at: [-4, 2, 0], turn: [0, 0, 20], scale: .5, MeshRenderer: {material: Unlit}}
  B: {at: [1, -3, 0], turn: [0, 0, 40], scale: .7, MeshRenderer: {material: Unlit}}
  C: {at: [4.5, 0, 0], turn: [0, 0, 10], scale: .4, MeshRenderer: {material: Unlit}})");
        return std::ranges::count_if(picture.pixels, [](Pixel p) { return p.r > 225; });
    };
    const auto drawnStraight = whites(0);
    // Makes sure that the tiles are seen at all, or the comparison below would prove nothing.
    EXPECT_GT(drawnStraight, 100);
    // Smoothing can only turn white edge pixels grey, so more white than at quality 0 must be left
    // over from the wall.
    EXPECT_LE(whites(1), drawnStraight);
}

TEST_F(GraphicsTest, AMeshOfManyTrianglesIsDrawnWholeAtEveryQuality) {
    Show("\n  Tile: {scale: 2, MeshRenderer: {material: Unlit, properties: {color: [1, 0, 0]}}}");
    constexpr int cells = 90;
    On<MeshRenderer>("Tile").SetMesh(Square(cells));
    for (int quality = 0; quality < Graphics::qualityCount; ++quality) {
        SCOPED_TRACE(quality);
        The<Graphics>().SetQuality(quality);
        Draw();
        // Twenty places along each axis, from -1.9 to 1.9, all inside the tile, which reaches from
        // -2 to 2. A batch of triangles gone missing would show as a hole.
        for (float x = -1.9f; x < 2; x += .2f) {
            for (float y = -1.9f; y < 2; y += .2f) EXPECT_THAT(At(x, y), Shows(0xFF0000)) << x << ", " << y;
        }
        EXPECT_THAT(At(2.2f, 0), Shows(0));
    }
}

TEST_F(GraphicsTest, OnlyAScreenWithPixelsToSpareGetsTheFinestMeshes) {
    Show("\n  Tile: {MeshRenderer: {material: Unlit}}");
    const auto recorder = std::make_shared<Recorder>();
    On<MeshRenderer>("Tile").SetSource(recorder);
    // Kept to be put back at the end, as the cases overwrite the shared screen size.
    const Int2 testScreen = The<Screen>().size;
    struct Case {
        Int2 screen;
        int quality;
        int meshes;
    };
    // The mesh quality stays one below the graphics quality on the 720-line screens, but not below
    // 0, and holding the screen upright makes no difference. The larger screens get the full 2.
    for (const Case& c : {Case{{1280, 720}, 2, 1}, Case{{1280, 720}, 1, 0}, Case{{1280, 720}, 0, 0},
                          Case{{720, 1280}, 2, 1}, Case{{1920, 1080}, 2, 2}, Case{{2532, 1170}, 2, 2}}) {
        The<Screen>().size = c.screen;
        The<Graphics>().SetQuality(c.quality);
        // Only the request to the recorder matters here, so no picture is read back.
        The<Graphics>().Draw();
        EXPECT_EQ(recorder->asked, c.meshes) << c.screen.x << "x" << c.screen.y << " at quality " << c.quality;
        EXPECT_EQ(The<Graphics>().MeshQuality(), c.meshes);
    }
    The<Screen>().size = testScreen;
}

TEST_F(GraphicsTest, ACameraDrawsIntoATextureBeforeItIsShown) {
    Show(R"(
  Lens: {at: [50, 0, -5], Camera: {order: 9, orthographic: true, orthographicSize: 2, background: [0, 0, 0, 0]}}
  Sitter: {at: [50, 1, 0], scale: [2, 1, 1], MeshRenderer: {material: Unlit, properties: {color: coral}}}
  Portrait: {scale: 2, MeshRenderer: {material: {shading: unlit, blending: transparent}}}
  Wall: {at: [0, 0, 1], scale: 3, MeshRenderer: {material: Unlit, properties: {color: teal}}}
)");
    Camera& lens = On<Camera>("Lens");
    // The lens has order 9 and would come after the main camera, but the portrait needs its
    // texture in the same picture, so a camera with a target must be drawn first.
    lens.target = std::make_shared<Texture>(Bitmap({32, 32}));
    On<MeshRenderer>("Portrait").properties.SetTexture("_Shape2Tex", lens.target);
    Draw();
    // The lens sees 2 up and 2 down, and the sitter fills the upper half. The lower half has a
    // background of alpha 0, through which the teal wall shows.
    EXPECT_THAT(At(0, 1), Shows(0xE8674A));
    EXPECT_THAT(At(0, -1), Shows(0x2E8B8B));

    The<Graphics>().SetQuality(2);
    On<MeshRenderer>("Sitter").properties.SetFloat(property::alpha, 0.5f);
    // Capture takes its own size instead of the target's. With 20 rows, row 15 lies in the
    // sitter's upper half and row 5 in the empty one.
    const Bitmap photo = The<Graphics>().Capture(lens, {40, 20});
    EXPECT_THAT(photo.At(20, 15), Shows(0xE8674A));
    // The alpha is kept as 0.5 * 255, while the colour above is not darkened by it.
    EXPECT_NEAR(photo.At(20, 15).a, 128, 1);
    EXPECT_EQ(photo.At(20, 5).a, 0);
}

TEST_F(GraphicsTest, ALineRunsBetweenItsColoursBehindSolidThings) {
    Show(R"(
  Line:
    at: [-4, 0, 0]
    LineRenderer: {points: [0, [4, 0, 0], [4, 0, 0], [4, 4, 0]], width: 1, startColor: [1, 0, 0], endColor: [0, 0, 1]}
  Post: {at: [-3, 0, -1], scale: .3, MeshRenderer: {material: Unlit}}
)");
    // The line is 8 long over its two legs. This place is 2 along, so 3/4 of the red is left, 191;
    // the next is 6 along and has 1/4 red and 3/4 blue. The doubled point has no length and must
    // upset neither colours nor direction.
    EXPECT_NEAR(At(-2, 0).r, 190, 10);
    EXPECT_NEAR(At(0, 2).r, 63, 10);
    EXPECT_NEAR(At(0, 2).b, 192, 10);
    // The line is 1 wide, so it ends 0.5 from its middle.
    EXPECT_THAT(At(-2, 0.7f), Shows(0));
    // This place is outside the bend, beyond the rectangles of both legs, and is covered only if
    // they are joined.
    EXPECT_GT(At(0.4f, -0.4f).r, 100) << "the corner is filled";
    EXPECT_THAT(At(-3, 0), Shows(0xFFFFFF));
}

TEST_F(GraphicsTest, OverlaysAreOrderedClippedAndUntouchedByEffects) {
    Show("\n  Effects: {PostProcessVolume: {colorFilter: [0, 0, 0]}}");
    // Made before Under but with the higher order, so that only the order can put it on top.
    Sheet& top = Object::Create("Top").Add<Sheet>();
    top.order = 1;
    top.AddQuad({.clip = Rect{{10, 0}, {20, 50}}}, {{0, 0}, {50, 10}}, {.color = {255, 0, 0, 128}});
    top.AddQuad({.additive = true}, {{30, 0}, {50, 10}}, {.color = {0, 255, 0, 128}});
    Object::Create("Under").Add<Sheet>().AddQuad({}, {{0, 0}, {50, 10}}, {.color = {0, 0, 255, 255}});
    Draw();

    // The clip runs from 10 up to but not including 20, so pixels 9 and 20 keep the plain blue.
    EXPECT_THAT(picture.At(9, 5), Shows(0x0000FF));
    // Red at 128 of 255 over blue leaves 0x7F of the blue.
    EXPECT_THAT(picture.At(10, 5), Shows(0x80007F));
    EXPECT_THAT(picture.At(20, 5), Shows(0x0000FF));
    // Added, not blended: the blue stays whole and half the green comes on top. The black colour
    // filter touches none of this.
    EXPECT_THAT(picture.At(40, 9), Shows(0x0080FF));
    EXPECT_THAT(picture.At(40, 10), Shows(0));
}

TEST_F(GraphicsTest, SpritesAndGlyphsShareABatchDrawnInRunsAndAtlasesCanChange) {
    Show("");
    const auto atlas = std::make_shared<Texture>(Bitmap({8, 8}, {255, 0, 0, 255}));
    Bitmap ramp({64, 1});
    // The alpha climbs from 0 to 252 from left to right, so along a quad 100 wide the pixel's x is
    // roughly the cover in percent.
    for (int x = 0; x < 64; ++x) ramp.At(x, 0).a = x * 4;
    const auto glyphs = std::make_shared<Texture>(ramp);
    using enum DrawList::Mode;
    Sheet& sheet = Object::Create("Sheet").Add<Sheet>();
    // Sprites, glyphs and plain squares are mixed on purpose, so that the textures in use change
    // along the way.
    sheet.AddQuad({.image = atlas}, {{0, 0}, {40, 40}}, {.mode = Image});
    sheet.AddQuad({}, {{60, 0}, {80, 20}}, {.color = {0, 0, 255, 255}});
    sheet.AddQuad({.glyphs = glyphs}, {{0, 50}, {100, 60}}, {.mode = Glyph});
    sheet.AddQuad({.glyphs = glyphs}, {{0, 60}, {100, 70}}, {.mode = Glyph, .edge = 0.3f});
    sheet.AddQuad({}, {{80, 0}, {100, 20}}, {.color = {0, 255, 0, 255}});
    sheet.AddQuad({.glyphs = glyphs}, {{0, 70}, {100, 80}}, {.mode = Glyph, .softness = 0.3f});
    sheet.AddQuad({.image = atlas}, {{40, 0}, {60, 40}}, {.color = {255, 255, 255, 128}, .mode = Image});
    Draw();

    // A run of the sprite and a plain square, one of the glyphs and the other square, and one of the last sprite.
    EXPECT_EQ(The<Graphics>().DrawCalls(), 3);
    EXPECT_THAT(picture.At(30, 30), Shows(0xFF0000));
    EXPECT_THAT(picture.At(70, 10), Shows(0x0000FF));
    EXPECT_THAT(picture.At(90, 10), Shows(0x00FF00));
    EXPECT_THAT(picture.At(50, 30), Shows(0x800000));
    // By default a glyph starts where the cover reaches one half, between 47 and 53. With an edge
    // of 0.3, pixel 35 is already inside.
    EXPECT_THAT(picture.At(47, 55), Shows(0));
    EXPECT_THAT(picture.At(53, 55), Shows(0xFFFFFF));
    EXPECT_THAT(picture.At(35, 65), Shows(0xFFFFFF));
    // Softness spreads the edge out, so a cover of 0.4 gives a dark grey instead of nothing.
    EXPECT_NEAR(picture.At(40, 75).r, 65, 15);

    // Changes one quarter of the atlas: the sprite is 40 wide over 8 texels, so pixel (30, 30)
    // reads texel (6, 6), now green, while (30, 10) reads (6, 2), still red.
    atlas->Write({4, 4}, Bitmap({4, 4}, {0, 255, 0, 255}));
    Draw();
    EXPECT_THAT(picture.At(30, 30), Shows(0x00FF00));
    EXPECT_THAT(picture.At(30, 10), Shows(0xFF0000));
    // 5 + 4 is one more than the width of 8.
    EXPECT_THROW(atlas->Write({5, 4}, Bitmap({4, 4})), std::out_of_range);

    // The new bitmap has another size, but the sheet still holds the same texture and needs no
    // change.
    atlas->Replace(Bitmap({16, 16}, {0, 0, 255, 255}));
    EXPECT_THAT(Picture().At(30, 10), Shows(0x0000FF));
}

TEST_F(GraphicsTest, SpritesAndGlyphsThatTakeManyTurnsStayOneDrawCall) {
    Show("");
    const auto atlas = std::make_shared<Texture>(Bitmap({8, 8}, {255, 0, 0, 255}));
    const auto glyphs = std::make_shared<Texture>(Bitmap({8, 8}, {255, 255, 255, 255}));
    using enum DrawList::Mode;
    // A labelled button after another, as on a map: sixty turns between the atlases.
    constexpr int buttons = 30;
    // The quads alternate between sprite and glyph, so a draw call for each change of texture
    // would make sixty of them.
    Sheet& sheet = Object::Create("Sheet").Add<Sheet>();
    for (int i = 0; i < buttons; ++i) {
        const float x = i * 3.f;
        sheet.AddQuad({.image = atlas}, {{x, 0}, {x + 3, 10}}, {.mode = Image});
        sheet.AddQuad({.glyphs = glyphs}, {{x, 10}, {x + 3, 20}}, {.mode = Glyph});
    }
    Draw();

    EXPECT_EQ(The<Graphics>().DrawCalls(), 1);
    EXPECT_THAT(picture.At(1, 5), Shows(0xFF0000));
    // The last button covers 87 to 90, so this shows that the batch is drawn to its end.
    EXPECT_THAT(picture.At(88, 5), Shows(0xFF0000));
    EXPECT_THAT(picture.At(88, 15), Shows(0xFFFFFF));
}

TEST_F(GraphicsTest, DrawingKeepsNoMeshOrTextureAlive) {
    // The light casts shadows so that the shadow pass also gets a chance to hold on to the mesh.
    Show("\n  Sun: {Light: {kind: directional, castsShadows: true}}\n  Tile: {MeshRenderer: {}}");
    MeshRenderer& tile = On<MeshRenderer>("Tile");
    tile.properties.SetTexture(property::texture, std::make_shared<Texture>(Bitmap({2, 2})));
    Draw();
    // Weak pointers, as the test itself must not keep either alive. They are taken after drawing,
    // when the graphics have already used both.
    const std::weak_ptr mesh = tile.MeshAt(0);
    const std::weak_ptr texture = tile.GetTexture(property::texture);

    Find("Tile").Destroy();
    // After this frame the tile's own references are gone, so whatever has not expired is being
    // held elsewhere.
    Step();
    EXPECT_TRUE(mesh.expired());
    EXPECT_TRUE(texture.expired());
}

}  // namespace
}  // namespace engine
