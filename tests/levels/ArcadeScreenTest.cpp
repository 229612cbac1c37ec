#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "levels/props/LightProps.h"
#include "support/DrawingTest.h"

namespace orvex {
namespace {

using namespace engine;
using support::Shows;

/// A picture whose left half is one colour and whose right half another, so that a mirrored one shows.
Asset<Texture> Halves(Pixel left, Pixel right) {
    Bitmap bitmap({8, 8}, right);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 4; ++x) bitmap.At(x, y) = left;
    }
    return std::make_shared<Texture>(std::move(bitmap));
}

constexpr Pixel coral{232, 103, 74, 255}, teal{46, 139, 139, 255}, cream{255, 243, 214, 255}, night{29, 34, 71, 255};

/// A glass as the cabinet in the hub has one: a box of shapes, drawn unlit, seen from its front.
class ArcadeScreenTest : public support::DrawingTest {
protected:
    ArcadeScreenTest() {
        The<Graphics>().SetQuality(0);
        Load(R"(objects:
  Eye: {at: [0, 0, -10], Camera: {main: true, orthographic: true, orthographicSize: 4, clear: color}}
  Glass:
    shapes: [{box: [4, 3, .06], bevel: .04, paint: white}]
    MeshRenderer: {material: Materials/Unlit, castsShadows: false}
    ArcadeScreen: {timeBetweenTextures: .5}
  Ball: {active: false}
  Barrel: {active: false}
)");
        screen = Find("Glass").Get<ArcadeScreen>();
        screen->screenAnimations = {{{first, second}}, {{third}}};
        screen->arcadeGamesObjects = {&Find("Ball"), &Find("Barrel")};
    }

    /// The colours at the left and the right of the glass.
    std::pair<Pixel, Pixel> Shown() {
        const Bitmap picture = Picture();
        const auto at = [&](float x) {
            const Int2 pixel = Camera::Main()->WorldToScreen({x, 0, 0});
            return picture.At(pixel.x, pixel.y);
        };
        return {at(-1), at(1)};
    }

    const Asset<Texture> first = Halves(coral, teal);
    const Asset<Texture> second = Halves(teal, coral);
    const Asset<Texture> third = Halves(cream, night);
    ArcadeScreen* screen = nullptr;
};

TEST_F(ArcadeScreenTest, TheGlassLoopsTheChosenGamesPicturesTheRightWayRound) {
    screen->SetGame(0);
    auto [left, right] = Shown();
    EXPECT_THAT(left, Shows(0xE8674A));
    EXPECT_THAT(right, Shows(0x2E8B8B));
    EXPECT_TRUE(Find("Ball").IsActive());
    EXPECT_FALSE(Find("Barrel").IsActive());

    Wait(0.6f);
    std::tie(left, right) = Shown();
    EXPECT_THAT(left, Shows(0x2E8B8B)) << "the second picture of the loop";
    EXPECT_THAT(right, Shows(0xE8674A));
    Wait(0.5f);
    EXPECT_THAT(Shown().first, Shows(0xE8674A)) << "and round to the first";
}

TEST_F(ArcadeScreenTest, ChoosingTheShownGameAgainKeepsItsLoopGoingAndAnotherStartsAtOnce) {
    screen->SetGame(0);
    Wait(0.6f);
    screen->SetGame(0);
    EXPECT_EQ(screen->textureId, 1);
    Wait(0.5f);
    EXPECT_EQ(screen->textureId, 0) << "on its own time, not restarted";

    Wait(0.2f);
    screen->SetGame(1);
    EXPECT_THAT(Shown().first, Shows(0xFFF3D6));
    EXPECT_FALSE(Find("Ball").IsActive());
    EXPECT_TRUE(Find("Barrel").IsActive());
    // A game it has no loop for changes nothing.
    screen->SetGame(6);
    EXPECT_EQ(screen->currentGame, 1);
    EXPECT_THAT(Shown().second, Shows(0x1D2247));
}

}  // namespace
}  // namespace orvex
