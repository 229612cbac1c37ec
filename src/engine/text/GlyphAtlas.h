#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/render/Texture.h"
#include "engine/text/Font.h"

namespace engine {

/// The distance fields of the glyphs that have been drawn so far, each made when it is first asked for. One field
/// serves every size, weight and outline.
class GlyphAtlas {
public:
    /// How far a field reaches to each side of a glyph's edge, in ems.
    static constexpr float reach = 1 / 6.f;

    struct Entry {
        /// A page holds some 700 letters; in the unlikely event that it fills up, another is begun.
        TexturePtr page;
        /// The box around the glyph's ink, in ems from the pen.
        Rect ink;
        /// The pen's place on the page, and an em's size there, in texture coordinates.
        Vec2 origin{0};
        float em = 0;
    };

    explicit GlyphAtlas(int pageSide = 2048) : pageSide(pageSide) {}

    const Entry& Get(const Font& font, unsigned glyph);

private:
    Entry Add(const Font& font, unsigned glyph);
    /// The bottom left of a free place on the current page, which is filled in rows.
    Int2 Reserve(Int2 size);

    int pageSide;
    std::shared_ptr<Texture> page;
    Int2 cursor{0};
    int rowHeight = 0;
    std::unordered_map<std::uint64_t, Entry> entries;
};

}  // namespace engine
