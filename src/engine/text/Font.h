#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/math/Geometry.h"

namespace engine {

/// A closed loop of points.
using Contour = std::vector<Vec2>;

/// A typeface in one weight: an asset in Fonts/ that names its `file`, and perhaps a `fallback` for the characters that
/// it lacks. Every measure is in ems, from the pen's place on the baseline, y up.
class Font {
public:
    struct Glyph {
        /// The font's own number for the shape.
        unsigned id = 0;
        /// The index of the first character that it stands for.
        std::size_t character = 0;
        Vec2 offset{0};
        float advance = 0;
    };

    static constexpr const char* folder = "Fonts";
    static Asset<Font> Load(const AssetFile& description);

    /// Throws `ContentError` when the file is not a font.
    Font(const AssetFile& file, Asset<Font> fallback);
    ~Font();

    /// The same for every font that is made from one file.
    std::uint64_t Id() const { return id; }

    /// How far a line reaches above its baseline, and below.
    float Ascent() const;
    float Descent() const;

    /// This font or the nearest fallback that has the character; this font when none has.
    const Font& FontFor(char32_t character) const;
    /// Picks and spaces the glyphs for a run of characters, with ligatures, kerning and accents.
    std::vector<Glyph> Shape(std::u32string_view characters) const;
    /// The box around a glyph's ink; of no size for a blank.
    Rect InkBounds(unsigned glyph) const;
    /// The glyph's edge, with its curves cut into straight pieces.
    std::vector<Contour> Outline(unsigned glyph) const;

private:
    struct Face;

    bool Has(char32_t character) const;

    std::unique_ptr<Face> face;
    Asset<Font> fallback;
    std::uint64_t id;
};

}  // namespace engine
