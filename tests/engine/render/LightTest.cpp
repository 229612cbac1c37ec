/*
 * Draws small scenes of squares on the black stage and reads single pixels back, to pin down how
 * light, shadow, glow, sky, fog and post-processing change a picture. Show loads a scene and draws
 * it; what a test alters afterwards needs another Draw before At can see it. LightTest runs at
 * every quality level, so it mostly compares bright with dark. Two shadow tests also read
 * DrawCalls, where the caching of casters shows.
 */
#include "StageTest.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"

namespace engine {
namespace {

using support::Shows;

/// At each quality level, as they shade in different ways.
class LightTest : public StageTest, public testing::WithParamInterface<int> {
protected:
    // StageTest's constructor runs first and sets quality 0, so the level under test has to be set
    // here, before a test body draws.
    LightTest() { The<Graphics>().SetQuality(GetParam()); }
};

INSTANTIATE_TEST_SUITE_P(Qualities, LightTest, testing::Range(0, Graphics::qualityCount));

// With the fill black, what is seen comes from the two lights. Item shares layer 6 with the blue
// one; Near, on the default layers, gets the red lamp from 1 m away. Far's centre is sqrt(4.5 *
// 4.5 + 1) = 4.6 m from the lamp, beyond its range of 3.5.
TEST_P(LightTest, LightsReachTheirOwnLayersWithinTheirRange) {
    Show(R"(
  Night: {Environment: {fillAbove: [0, 0, 0], fillBelow: [0, 0, 0]}}
  Item: {at: [-4, 0, 0], MeshRenderer: {lightLayers: 6}}
  Near: {MeshRenderer: {}}
  Far: {at: [4.5, 0, 0], MeshRenderer: {}}
  ItemLight: {Light: {kind: directional, color: [0, 0, 1], lightLayers: 6}}
  Lamp: {at: [0, 0, -1], Light: {color: [1, 0, 0], intensity: 4, range: 3.5}}
)");
    EXPECT_GT(At(-4, 0).b, 150);
    EXPECT_LT(At(-4, 0).r, 30);
    EXPECT_GT(At(0, 0).r, 150);
    EXPECT_LT(At(0, 0).b, 60);
    EXPECT_THAT(At(4.5f, 0), Shows(0));
}

TEST_P(LightTest, LampsThatAreOutTakeTheirBakedLightAndGlowWithThem) {
    Show(R"(
  Night: {Environment: {fillAbove: [0, 0, 0], fillBelow: [0, 0, 0]}}
  On: {at: [-4, 0, 0], MeshRenderer: {}}
  Out: {MeshRenderer: {properties: {lamps: 0}}}
)");
    // Square hands out a const mesh, so the vertices are changed in a copy. Both objects share it,
    // and differ in light by the lamps property alone.
    const auto lit = std::make_shared<Mesh>(*Square());
    for (Vertex& vertex : lit->vertices) {
        vertex.bakedLight = {1, 0, 0};
        vertex.glow = {0, 0, 1};
    }
    for (const char* name : {"On", "Out"}) On<MeshRenderer>(name).SetMesh(lit);
    Draw();
    EXPECT_GT(At(-4, 0).r, 150);
    EXPECT_GT(At(-4, 0).b, 150);
    EXPECT_THAT(At(0, 0), Shows(0));
}

TEST_P(LightTest, ShadowsFollowTheirCasters) {
    // The sun shines at 45 degrees, so a shadow falls three metres to the right of its caster.
    Show(R"(
  Sun: {turn: [0, 45, 0], Light: {kind: directional, castsShadows: true}}
  Wall: {scale: [6, 4, 1], MeshRenderer: {}}
  Small: {at: [-3, 2, -3], scale: .5, MeshRenderer: {}}
  Large: {at: [-3, -2, -3], scale: .5, MeshRenderer: {}}
)");
    const auto isShaded = [&](float x, float y) { return At(x, y).r < At(5, 0).r - 30; };
    // Large in vertices, not in size: 40 cells a side make 41 * 41 = 1681 of them, against the 4
    // of Small.
    On<MeshRenderer>("Large").SetMesh(Square(40));
    Find("Large").SetActive(false);
    Draw();
    EXPECT_TRUE(isShaded(0, 2));
    EXPECT_FALSE(isShaded(0, -2));

    Find("Large").SetActive(true);
    Draw();
    // The draw after Large appears has to put the casters into the shadow map. The next one can
    // reuse that map, which saves a call for each of the three renderers: Wall, Small and Large.
    const int callsWithShadows = The<Graphics>().DrawCalls();
    Draw();
    EXPECT_EQ(The<Graphics>().DrawCalls(), callsWithShadows - 3) << "while nothing moves, no caster is redrawn";
    EXPECT_TRUE(isShaded(0, -2));

    // On its way the small one clears a patch of the map over the large one's shadow.
    Find("Small").SetPosition({-1.5f, -3, -3});
    Draw();
    EXPECT_FALSE(isShaded(0, 2));
    EXPECT_TRUE(isShaded(1.5f, -3));
    EXPECT_TRUE(isShaded(0, -2));

    Find("Large").SetPosition({-3, 0, -3});
    Draw();
    EXPECT_FALSE(isShaded(0, -2));
    EXPECT_TRUE(isShaded(0, 0));
    EXPECT_TRUE(isShaded(1.5f, -3));

    On<MeshRenderer>("Small").castsShadows = false;
    Draw();
    EXPECT_FALSE(isShaded(1.5f, -3));

    // At 30 degrees the shift is 3 * tan 30 = 1.73 m, so Large's shadow lands at -3 + 1.73 =
    // -1.27. No caster has moved, yet the kept map no longer holds.
    Find("Sun").SetEuler({0, 30, 0});
    Draw();
    EXPECT_FALSE(isShaded(0, 0));
    EXPECT_TRUE(isShaded(-1.3f, 0));
}

// The shadow map is read only where it may change what is seen, and where its first taps agree they stand for all:
// the light round a shadow is as bright as on a wall that takes none.
TEST_P(LightTest, AShadowLeavesTheLightAroundItAsIfNothingCastIt) {
    Show(R"(
  Sun: {turn: [0, 45, 0], Light: {kind: directional, castsShadows: true}}
  Wall: {scale: [6, 4, 1], MeshRenderer: {}}
  Post: {at: [-3, 0, -3], scale: [.5, 6, .5], MeshRenderer: {}}
)");
    // The post is one metre wide, so its shadow covers x from -0.5 to 0.5. The place in the shadow
    // must stay last, since the loop below stops short of it.
    const Vec2 places[] = {{-1.5f, 1}, {1.5f, -1}, {2.5f, 0}, {0, 0}};
    std::vector<Pixel> shadowed;
    for (const Vec2 place : places) shadowed.push_back(At(place.x, place.y));
    On<MeshRenderer>("Wall").receivesShadows = false;
    Draw();
    for (std::size_t i = 0; i + 1 < std::size(places); ++i) {
        const Pixel unshadowed = At(places[i].x, places[i].y);
        EXPECT_THAT(shadowed[i], Shows(unshadowed.r << 16 | unshadowed.g << 8 | unshadowed.b)) << places[i].x;
    }
    EXPECT_LT(shadowed.back().r, At(0, 0).r - 30) << "in the shadow";
}

TEST_P(LightTest, ALargeCasterThatMovedIsCachedAgainOnceItRests) {
    Show(R"(
  Sun: {turn: [0, 45, 0], Light: {kind: directional, castsShadows: true}}
  Floor: {scale: [6, 4, 1], MeshRenderer: {}}
  Moth: {at: [-2, 0, -1], scale: .3, MeshRenderer: {}}
)");
    On<MeshRenderer>("Floor").SetMesh(Square(40));
    float x = -2;
    // The moth flutters over the floor, and only it is redrawn in the patch that it clears.
    const auto flutter = [&] {
        Find("Moth").SetPosition({x += .01f, 0, -1});
        Draw();
        return The<Graphics>().DrawCalls();
    };
    // Sixty frames are enough for the resting floor to be cached; the count taken after them is
    // the cheap case that later ones are held against.
    for (int frame = 0; frame < 60; ++frame) flutter();
    const int withFloorCached = flutter();

    Find("Floor").SetPosition({0, 0, .01f});
    EXPECT_GT(flutter(), withFloorCached) << "a floor that has just moved is drawn with the moth";
    for (int frame = 0; frame < 60; ++frame) flutter();
    EXPECT_EQ(flutter(), withFloorCached);
}

TEST_P(LightTest, OnlyWhatGlowsBloomsAndOnlyWithPostProcessing) {
    Show(R"(
  Effects: {PostProcessVolume: {bloom: {}}}
  Lamp: {at: [-4, 0, 0], MeshRenderer: {material: Unlit, properties: {emission: [1, 1, 1], emissionStrength: 5}}}
  Paper: {at: [4, 0, 0], MeshRenderer: {material: Unlit}}
)");
    // The squares end at y = 1, so a quarter of a metre above them the stage is black unless bloom
    // has spread there.
    EXPECT_GT(At(-4, 1.25f).r, 40);
    EXPECT_THAT(At(4, 1.25f), Shows(0));

    Camera::Main()->postProcessing = false;
    Draw();
    EXPECT_THAT(At(-4, 1.25f), Shows(0));
}

class EnvironmentTest : public StageTest {};

TEST_F(EnvironmentTest, TheActiveSceneSetsTheSkyAndFogHazesWhatIsFar) {
    Show(R"(
  Day:
    Environment:
      sky: {top: "#0000FF", middle: "#0000FF", bottom: "#0000FF", clouds: 0, stars: 0, moon: 0}
      fog: {color: "#FF0000", start: 5, end: 10, density: .5, skyBlend: 0}
  Room: {MeshRenderer: {material: Unlit}}
  Islet: {at: [3, 0, 20], MeshRenderer: {material: Unlit}}
)");
    Camera::Main()->clear = Camera::Clear::Sky;
    Object& dusk = Load("Environment: {}");
    // Day was loaded first and stays active, so its sky still shows: half of 0xFF blue is 0x80. On
    // Islet the fog's density of .5 mixes white and red evenly to 0xFF8080.
    On<Environment>("Day").skyIntensity = 0.5f;
    Draw();
    EXPECT_THAT(At(-4, 3), Shows(0x000080));
    EXPECT_THAT(At(0, 0), Shows(0xFFFFFF));
    EXPECT_THAT(At(3, 0), Shows(0xFF8080));

    The<Scenes>().SetActive(*dusk.GetScene());
    Draw();
    EXPECT_THAT(At(-4, 3.95f), Shows(0x1B1F3F));

    dusk.Get<Environment>()->sky.top = Color::FromHex(0x404040);
    Draw();
    EXPECT_THAT(At(-4, 3.95f), Shows(0x404040));
}

TEST_F(EnvironmentTest, AVeilOverTheSkyShowsAsFarAsItsAlphaAndTheFogTakesItOn) {
    Show(R"(
  Day:
    Environment:
      sky: {top: "#0000FF", middle: "#0000FF", bottom: "#0000FF", clouds: 0, stars: 0, moon: 0}
      skyVeil: "#00FF0080"
      fog: {color: "#FF0000", start: 5, end: 10, density: 1, skyBlend: 1}
  Islet: {at: [3, 0, 20], MeshRenderer: {material: Unlit}}
)");
    Camera::Main()->clear = Camera::Clear::Sky;
    Draw();
    // The veil's alpha of 0x80 is about one half, so green over blue gives 0x80 of both. With
    // density and skyBlend at 1, Islet vanishes into that colour and none of the fog's red is
    // left.
    EXPECT_THAT(At(-4, 3), Shows(0x008080));
    EXPECT_THAT(At(3, 0), Shows(0x008080)) << "what is lost in the fog takes the veiled sky's colour";

    On<Environment>("Day").skyVeil.a = 0;
    Draw();
    EXPECT_THAT(At(-4, 3), Shows(0x0000FF));
    EXPECT_THAT(At(3, 0), Shows(0x0000FF));
}

TEST_F(EnvironmentTest, TheFilterTintsThePictureAndTheVignetteItsCorners) {
    Show(R"(
  Effects: {PostProcessVolume: {colorFilter: [1, .5, 1], vignette: {intensity: .6, color: [1, 0, 0]}}}
  Wall: {scale: 10, MeshRenderer: {material: Unlit}}
)");
    EXPECT_THAT(At(0, 0), Shows(0xFF80FF));
    EXPECT_THAT(At(5.9f, 3.9f), Shows(0xFF0000));
}

}  // namespace
}  // namespace engine
