/*
 * Keeps one distance field per font and glyph in a shared texture. Get looks a glyph up and, the
 * first time, has Add draw its field into a place from Reserve. Places are remembered in texels,
 * which stay true when the texture grows, and become texture coordinates on the way out.
 */
#include "engine/text/GlyphAtlas.h"

#include <utility>

#include "engine/base/Hash.h"
#include "engine/text/DistanceField.h"

namespace engine {
namespace {

constexpr float texelsPerEm = 72;
/// Room for about thirty letters.
constexpr Int2 firstSize{2048, 128};

}  // namespace

GlyphAtlas::GlyphAtlas() : texture(std::make_shared<Texture>(Bitmap(firstSize))) {}

GlyphAtlas::Entry GlyphAtlas::Get(const Font& font, unsigned glyph) {
    const std::uint64_t key = Hash(font.Id(), glyph);
    auto place = places.find(key);
    if (place == places.end()) place = places.emplace(key, Add(font, glyph)).first;
    // Read after Add, which may have swapped in a taller texture: a place at y = 64 is 0.5 of 128
    // texels but 0.25 of 256.
    const Vec2 size = texture->Size();
    return {texture, place->second.ink, place->second.origin / size, texelsPerEm / size};
}

GlyphAtlas::Place GlyphAtlas::Add(const Font& font, unsigned glyph) {
    const Rect ink = font.InkBounds(glyph);
    // One texel more than the reach, so that filtering at its limit never meets a neighbour.
    const float border = reach * texelsPerEm + 1;
    // The border is 12 + 1 texels, so ink of 0.5 by 0.7 ems takes 62 by 77.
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
    texture->Write(corner, patch);
    return {ink, Vec2(corner) + origin};
}

Int2 GlyphAtlas::Reserve(Int2 size) {
    // A row that is too full is closed, and the next one starts above its tallest patch.
    if (cursor.x + size.x > texture->Size().x) cursor = {0, cursor.y + std::exchange(rowHeight, 0)};
    while (cursor.y + size.y > texture->Size().y) {
        // Only the height doubles and the old pixels keep their corner, so the stored places
        // remain valid.
        auto taller = std::make_shared<Texture>(Bitmap(texture->Size() * Int2(1, 2)));
        taller->Write(Int2(0), texture->Pixels());
        texture = std::move(taller);
    }
    rowHeight = std::max(rowHeight, size.y);
    return std::exchange(cursor, cursor + Int2(size.x, 0));
}

}  // namespace engine
