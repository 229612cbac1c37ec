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
        /// The atlas starts small and moves into a taller texture when it is full. The old one stays as it is, for
        /// the triangles that have been made with it.
        TexturePtr texture;
        /// The box around the glyph's ink, in ems from the pen.
        Rect ink;
        /// The pen's place and an em's size, in texture coordinates.
        Vec2 origin{0};
        Vec2 em{0};
    };

    GlyphAtlas();

    Entry Get(const Font& font, unsigned glyph);

private:
    struct Place {
        Rect ink;
        /// In texels.
        Vec2 origin{0};
    };

    Place Add(const Font& font, unsigned glyph);
    /// The bottom left of a free place. The texture is filled in rows.
    Int2 Reserve(Int2 size);

    std::shared_ptr<Texture> texture;
    Int2 cursor{0};
    int rowHeight = 0;
    std::unordered_map<std::uint64_t, Place> places;
};

}  // namespace engine
