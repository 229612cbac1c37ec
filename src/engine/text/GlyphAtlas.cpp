#include "engine/text/GlyphAtlas.h"

#include <utility>

#include "engine/base/Hash.h"
#include "engine/text/DistanceField.h"

namespace engine {
namespace {

constexpr float texelsPerEm = 72;

}  // namespace

const GlyphAtlas::Entry& GlyphAtlas::Get(const Font& font, unsigned glyph) {
    const std::uint64_t key = Hash(font.Id(), glyph);
    auto entry = entries.find(key);
    if (entry == entries.end()) entry = entries.emplace(key, Add(font, glyph)).first;
    return entry->second;
}

GlyphAtlas::Entry GlyphAtlas::Add(const Font& font, unsigned glyph) {
    const Rect ink = font.InkBounds(glyph);
    // One texel more than the reach, so that filtering at its limit never meets a neighbour.
    const float border = reach * texelsPerEm + 1;
    const Int2 size = glm::ceil(ink.Size() * texelsPerEm + 2 * border);
    const Vec2 origin = border - ink.min * texelsPerEm;

    std::vector<Contour> contours = font.Outline(glyph);
    for (Contour& contour : contours) {
        for (Vec2& point : contour) point = origin + point * texelsPerEm;
    }
    const std::vector<std::uint8_t> field = MakeDistanceField(contours, size, reach * texelsPerEm);
    Bitmap patch(size, Pixel(255));
    for (std::size_t i = 0; i < field.size(); ++i) patch.pixels[i].a = field[i];

    const Int2 corner = Reserve(size);
    page->Write(corner, patch);
    return {page, ink, (Vec2(corner) + origin) / float(pageSide), texelsPerEm / pageSide};
}

Int2 GlyphAtlas::Reserve(Int2 size) {
    if (cursor.x + size.x > pageSide) cursor = {0, cursor.y + std::exchange(rowHeight, 0)};
    if (!page || cursor.y + size.y > pageSide) {
        page = std::make_shared<Texture>(Bitmap(Int2(pageSide)));
        cursor = Int2(0);
        rowHeight = 0;
    }
    rowHeight = std::max(rowHeight, size.y);
    return std::exchange(cursor, cursor + Int2(size.x, 0));
}

}  // namespace engine
