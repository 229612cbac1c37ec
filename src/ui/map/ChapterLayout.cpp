/*
 * Works out card positions by spreading pushes outward from one anchored card. Resolve makes a
 * first pass with the picked card as anchor, then DoResolve repeats the pass around cards that
 * ended up off the page. Nothing is kept between calls.
 */
#include "ui/map/ChapterLayout.h"

#include <algorithm>
#include <deque>
#include <numeric>

namespace orvex {

using namespace engine;

namespace {

/// A push shorter than this is no push.
constexpr float leastPushSquared = 1e-10f;

/// Along one axis: how much two spans around the centres a and b overlap.
float Overlap(float a, float halfA, float b, float halfB) {
    // Spans of half-width 50 around 0 and 80 overlap by 20; around 0 and 120 the result is -20, a
    // gap.
    return std::min(a + halfA, b + halfB) - std::max(a - halfA, b - halfB);
}

}  // namespace

Vec2 ChapterLayout::GetCardOverlapOffset(const Card& a, const Card& b, Vec2 positionA, Vec2 positionB) {
    const Vec2 halfA = a.HalfExtents();
    const Vec2 halfB = b.HalfExtents();
    const float vertical = Overlap(positionA.y, halfA.y, positionB.y, halfB.y);
    const float horizontal = Overlap(positionA.x, halfA.x, positionB.x, halfB.x);
    if (vertical <= 0 || horizontal <= 0) return Vec2(0);
    // The shorter way out wins: with 20 across and 60 down, a card b to the right moves by 20 in
    // x. Equal overlaps go along y, and equal centres push in the positive direction.
    if (std::abs(horizontal) < std::abs(vertical)) {
        return {positionB.x - positionA.x < 0 ? -horizontal : horizontal, 0};
    }
    return {0, positionB.y - positionA.y < 0 ? -vertical : vertical};
}

bool ChapterLayout::IsOutOfBounds(const Card& card, Vec2 position) const {
    const Vec2 half = card.HalfExtents();
    return position.y < bounds.min.y + half.y || position.y > bounds.max.y - half.y ||
           position.x < bounds.min.x + half.x || position.x > bounds.max.x - half.x;
}

Vec2 ChapterLayout::ClampToBounds(const Card& card, Vec2 position) const {
    const Vec2 half = card.HalfExtents();
    // Not std::clamp, whose limits may not cross.
    const auto limit = [](float value, float low, float high) { return std::max(std::min(value, high), low); };
    // With limits of 60 and 40, for a card too wide for its page, this gives 60.
    return {limit(position.x, bounds.min.x + half.x, bounds.max.x - half.x),
            limit(position.y, bounds.min.y + half.y, bounds.max.y - half.y)};
}

std::vector<Vec2> ChapterLayout::ResolveOverlap(std::span<const Vec2> positions, int anchor) const {
    std::vector<Vec2> result(positions.begin(), positions.end());
    if (anchor < 0 || anchor >= std::ssize(result)) return result;
    result[anchor] = ClampToBounds(cards[anchor], result[anchor]);

    std::vector<int> nearest(result.size());
    std::iota(nearest.begin(), nearest.end(), 0);
    // Measured from the positions passed in to the clamped anchor. Cards at equal distance keep
    // their order.
    const auto distance = [&](int i) { return glm::length(positions[i] - result[anchor]); };
    std::ranges::stable_sort(nearest, {}, distance);

    std::vector<bool> marked(result.size());
    // A marked card is not pushed again. So the anchor stays put, each other card moves at most
    // once, and the queue is bound to empty.
    marked[anchor] = true;
    for (std::deque<int> queue{anchor}; !queue.empty(); queue.pop_front()) {
        const int i = queue.front();
        for (const int j : nearest) {
            if (j == i || marked[j]) continue;
            const Vec2 push = GetCardOverlapOffset(cards[i], cards[j], result[i], result[j]);
            if (glm::dot(push, push) < leastPushSquared) continue;
            result[j] += push;
            marked[j] = true;
            queue.push_back(j);
        }
    }
    return result;
}

std::vector<Vec2> ChapterLayout::Resolve(std::span<const Vec2> authored, int anchor) const {
    return DoResolve(ResolveOverlap(authored, anchor));
}

std::vector<Vec2> ChapterLayout::DoResolve(std::vector<Vec2> lastResolved) const {
    // Bringing one card back can push another out, so the search starts from the first card each
    // time. The limit also ends the loop for a card larger than the page, which is out of bounds
    // wherever it lies; the last positions then stand.
    for (int tries = 0; tries < maxTries; ++tries) {
        int escaped = -1;
        for (int i = 0; i < std::ssize(lastResolved) && escaped < 0; ++i) {
            if (IsOutOfBounds(cards[i], lastResolved[i])) escaped = i;
        }
        if (escaped < 0) break;
        // The escaped card is the anchor now, so even the card picked at first can be pushed.
        lastResolved = ResolveOverlap(lastResolved, escaped);
    }
    return lastResolved;
}

}  // namespace orvex
