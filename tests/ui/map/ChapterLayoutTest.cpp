#include <gmock/gmock.h>

#include "ui/map/ChapterLayout.h"

namespace orvex {
namespace {

using engine::Rect;
using engine::Vec2;
using Card = ChapterLayout::Card;

constexpr Card small{{100, 100}, 1};
constexpr Card picked{{100, 100}, 2};

TEST(ChapterLayoutTest, ACardIsPushedOutAlongTheAxisOfLeastOverlapAndTiesPushUpOrDown) {
    struct Case {
        Vec2 a, b, push;
    };
    for (const auto& [a, b, push] : std::vector<Case>{
             {{0, 0}, {90, 20}, {10, 0}},    // mostly beside it: sideways
             {{0, 0}, {-90, 20}, {-10, 0}},  // on the left: to the left
             {{0, 0}, {20, 90}, {0, 10}},    // mostly above: up
             {{0, 0}, {20, -90}, {0, -10}},  // below: down
             {{0, 0}, {50, 50}, {0, 50}},    // equal overlaps: vertically
             {{0, 0}, {100, 0}, {0, 0}},     // edge to edge is no overlap
             {{0, 0}, {150, 150}, {0, 0}},
         }) {
        EXPECT_EQ(ChapterLayout::GetCardOverlapOffset(small, small, a, b), push) << b.x << ", " << b.y;
    }
    // A picked card is larger, and pushes further.
    EXPECT_EQ(ChapterLayout::GetCardOverlapOffset(picked, small, {0, 0}, {120, 0}), Vec2(30, 0));
}

TEST(ChapterLayoutTest, ACardIsKeptInsideThePageAtItsDrawnSize) {
    const ChapterLayout page{.bounds = Rect{{-500, -200}, {500, 200}}};
    EXPECT_FALSE(page.IsOutOfBounds(small, {440, 140}));
    EXPECT_TRUE(page.IsOutOfBounds(picked, {440, 140}));
    EXPECT_EQ(page.ClampToBounds(picked, {440, 140}), Vec2(400, 100));
    EXPECT_EQ(page.ClampToBounds(picked, {-900, -900}), Vec2(-400, -100));
    // Larger than the page: the lower limit wins.
    const Card huge{{100, 100}, 5};
    EXPECT_EQ(page.ClampToBounds(huge, {0, 0}), Vec2(0, 50));
}

TEST(ChapterLayoutTest, PickingACardNearTheEdgeClampsItAndPushesItsNeighboursInTurn) {
    // Three cards in a row along the bottom of the page, the first one in the corner.
    ChapterLayout page{.bounds = Rect{{-400, -200}, {400, 200}}, .cards = {picked, small, small}};
    const std::vector<Vec2> authored{{-340, -140}, {-200, -140}, {-60, -140}};

    const std::vector<Vec2> resolved = page.Resolve(authored, 0);
    EXPECT_EQ(resolved[0], Vec2(-300, -100));
    // The first neighbour is pushed right, and pushes the next one in its turn.
    EXPECT_EQ(resolved[1], Vec2(-150, -140));
    EXPECT_EQ(resolved[2], Vec2(-50, -140));
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(page.IsOutOfBounds(page.cards[i], resolved[i])) << i;

    // Without a pick every card goes back to its authored place.
    page.cards[0] = small;
    EXPECT_EQ(page.Resolve(authored, -1), authored);
}

TEST(ChapterLayoutTest, ANeighbourPushedOffThePageIsBroughtBackAndPushesTheOthers) {
    // The picked card in the middle of a narrow page pushes its right neighbour out of it.
    ChapterLayout page{.bounds = Rect{{-250, -300}, {250, 300}}, .cards = {small, picked, small}};
    const std::vector<Vec2> authored{{-140, 0}, {80, 0}, {200, 0}};

    const std::vector<Vec2> once = page.ResolveOverlap(authored, 1);
    EXPECT_TRUE(page.IsOutOfBounds(page.cards[2], once[2]));

    const std::vector<Vec2> resolved = page.Resolve(authored, 1);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(page.IsOutOfBounds(page.cards[i], resolved[i])) << i;
    EXPECT_EQ(resolved[2], Vec2(200, 0));
    // Brought back, it pushed the picked card out of its way.
    EXPECT_EQ(resolved[1], Vec2(50, 0));
    EXPECT_EQ(resolved[0], authored[0]);
}

}  // namespace
}  // namespace orvex
