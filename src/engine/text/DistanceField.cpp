/*
 * Turns outlines into bytes that tell how far each texel's middle is from the edge, and on which
 * side. The contours become segments, which serve twice: all of them decide what is ink, while the
 * distances are measured to those stretches that don't lie buried in ink. Each row's crossings are
 * found once and then shared by its texels.
 */
#include "engine/text/DistanceField.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// In texels. A piece counts as buried or bare as a whole, so pieces are short.
constexpr float longestPiece = 1.5f;
/// How far to each side of a piece to look for ink, in texels.
constexpr float sideStep = 0.02f;

struct Segment {
    Vec2 from;
    Vec2 to;
};

/// Where the edge passes a level line, and whether upwards (1) or downwards (-1).
struct Crossing {
    float x;
    int direction;
};

std::vector<Segment> Segments(const std::vector<Contour>& contours) {
    std::vector<Segment> segments;
    for (const Contour& contour : contours) {
        for (std::size_t i = 0; i < contour.size(); ++i) {
            // The last point joins back to the first. Segments without length are left out, as
            // their direction and the division by their squared length would be undefined.
            const Segment segment{contour[i], contour[(i + 1) % contour.size()]};
            if (segment.from != segment.to) segments.push_back(segment);
        }
    }
    return segments;
}

void FindCrossings(const std::vector<Segment>& segments, float y, std::vector<Crossing>& crossings) {
    crossings.clear();
    for (const auto& [from, to] : segments) {
        // An end exactly on the line counts as below it, so an edge passing through a shared point
        // is counted once. For y = 2, the segment from 0 to 2 is skipped and the one from 2 to 4
        // counts. Level segments are skipped too, which keeps the division below from being by
        // zero.
        if ((from.y <= y) == (to.y <= y)) continue;
        crossings.push_back({from.x + (to.x - from.x) * (y - from.y) / (to.y - from.y), to.y > from.y ? 1 : -1});
    }
}

bool IsInk(const std::vector<Crossing>& crossings, float x) {
    int winding = 0;
    // Sums the crossings to the left. Two overlapping strokes in the same direction give 2, which
    // is still ink, and a hole running the other way brings the sum back to 0.
    for (const Crossing& crossing : crossings) winding += crossing.x < x ? crossing.direction : 0;
    return winding != 0;
}

/// The edge without the stretches that have ink on both sides, which would show as seams where strokes overlap.
std::vector<Segment> BareEdge(const std::vector<Segment>& segments) {
    std::vector<Crossing> crossings;
    const auto isInk = [&](Vec2 point) {
        FindCrossings(segments, point.y, crossings);
        return IsInk(crossings, point.x);
    };
    std::vector<Segment> bare;
    for (const auto& [from, to] : segments) {
        const Vec2 along = to - from;
        const Vec2 side = Normalized(Vec2(-along.y, along.x)) * sideStep;
        // A length of 4 gives 3 pieces of 1.33 each.
        const float pieces = std::ceil(glm::length(along) / longestPiece);
        bool continues = false;
        for (float i = 0; i < pieces; ++i) {
            const Segment piece{Lerp(from, to, i / pieces), Lerp(from, to, (i + 1) / pieces)};
            const Vec2 middle = (piece.from + piece.to) / 2.f;
            const bool isBare = !isInk(middle + side) || !isInk(middle - side);
            // Neighbouring bare pieces are joined again, so that cutting the edge up doesn't leave
            // more segments to measure than needed.
            if (isBare && continues) bare.back().to = piece.to;
            if (isBare && !continues) bare.push_back(piece);
            continues = isBare;
        }
    }
    return bare;
}

std::vector<float> SquaredDistances(const std::vector<Segment>& edge, Int2 size, float reach) {
    // Starting at the square of `reach` caps every distance there, so texels far from any segment
    // need no visit.
    std::vector<float> nearest(std::size_t(size.x) * size.y, reach * reach);
    for (const auto& [from, to] : edge) {
        const Int2 low = glm::max(Int2(glm::min(from, to) - reach), Int2(0));
        const Int2 high = glm::min(Int2(glm::max(from, to) + reach), size - 1);
        const Vec2 along = to - from;
        // Dividing by the squared length makes the product below a share of the segment, from 0 at
        // its start to 1 at its end.
        const Vec2 gradient = along / glm::dot(along, along);
        for (int y = low.y; y <= high.y; ++y) {
            float* row = &nearest[std::size_t(y) * size.x];
            const float dy = y + 0.5f - from.y;
            for (int x = low.x; x <= high.x; ++x) {
                const float dx = x + 0.5f - from.x;
                // Past either end the nearest point is the end itself. From (0, 0) to (4, 0), the
                // texel centred on (5.5, 1.5) gets 1.375, clamped to 1, and a squared distance of
                // 4.5.
                const float t = Clamp01(dx * gradient.x + dy * gradient.y);
                const float gapX = dx - along.x * t;
                const float gapY = dy - along.y * t;
                row[x] = std::min(row[x], gapX * gapX + gapY * gapY);
            }
        }
    }
    return nearest;
}

}  // namespace

std::vector<std::uint8_t> MakeDistanceField(const std::vector<Contour>& contours, Int2 size, float reach) {
    const std::vector<Segment> segments = Segments(contours);
    const std::vector<float> squares = SquaredDistances(BareEdge(segments), size, reach);
    std::vector<std::uint8_t> field;
    field.reserve(squares.size());
    std::vector<Crossing> crossings;
    for (int y = 0; y < size.y; ++y) {
        FindCrossings(segments, y + 0.5f, crossings);
        for (int x = 0; x < size.x; ++x) {
            // The field's size so far is the number of the texel about to be added, so these loops
            // must go row by row as the distances do.
            const float share = std::sqrt(squares[field.size()]) / reach;
            // The cast cuts off fractions, so the extremes 255.5 and 0.5 become 255 and 0. With a
            // reach of 4, 2 texels inside gives 191 and 2 outside gives 64.
            field.push_back(static_cast<std::uint8_t>(128 + 127.5f * (IsInk(crossings, x + 0.5f) ? share : -share)));
        }
    }
    return field;
}

}  // namespace engine
