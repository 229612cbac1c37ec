#pragma once

#include <span>
#include <vector>

#include "engine/math/Geometry.h"

namespace orvex {

/// Where the cards of a chapter page go when one of them is picked out. The picked card is drawn larger, so it is kept
/// inside the page and pushes its neighbours aside, each along the axis on which it overlaps least; a neighbour pushed
/// out of the page is brought back and pushes in its turn. A plain value: the page animates what this works out.
struct ChapterLayout {
    struct Card {
        engine::Vec2 size{0};
        /// How much larger than its size it is drawn.
        float scale = 1;

        engine::Vec2 HalfExtents() const { return size * scale / 2.f; }
    };

    /// A resolution never takes more than this many further ones to bring escaped cards back.
    static constexpr int maxTries = 10;

    /// The page, in the same space as the positions.
    engine::Rect bounds;
    std::vector<Card> cards;

    /// From the authored positions, with `anchor` (-1 for none) picked out: the places of all the cards.
    std::vector<engine::Vec2> Resolve(std::span<const engine::Vec2> authored, int anchor) const;
    /// One pass of pushing out from the anchor. With -1 the positions come back as they are.
    std::vector<engine::Vec2> ResolveOverlap(std::span<const engine::Vec2> positions, int anchor) const;
    /// Brings back, one at a time, the cards that a resolution pushed off the page: each becomes the anchor of a new
    /// one, up to `maxTries` of them.
    std::vector<engine::Vec2> DoResolve(std::vector<engine::Vec2> lastResolved) const;

    /// How far card b must move so that it no longer overlaps card a; zero when they don't.
    static engine::Vec2 GetCardOverlapOffset(const Card& a, const Card& b, engine::Vec2 positionA,
                                             engine::Vec2 positionB);
    bool IsOutOfBounds(const Card& card, engine::Vec2 position) const;
    /// The lower limit wins for a card larger than the page.
    engine::Vec2 ClampToBounds(const Card& card, engine::Vec2 position) const;
};

}  // namespace orvex
