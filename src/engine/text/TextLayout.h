#pragma once

#include <string_view>
#include <vector>

#include "engine/text/Font.h"
#include "engine/text/Markup.h"

namespace engine {

template <class T>
class Class;

enum class TextAlign { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// As if the whole text stood in `<b>` or `<uppercase>`.
struct FontStyle {
    static void Describe(Class<FontStyle>& c);

    bool bold = false;
    bool upperCase = false;

    bool operator==(const FontStyle&) const = default;
};

/// Everything that decides where glyphs go. Sizes are in the units of the box.
struct TextStyle {
    Asset<Font> font;
    FontStyle fontStyle;
    /// The height of an em.
    float size = 48;
    /// Above 0, a text that doesn't fit its box shrinks until it does, but no further than this.
    float minSize = 0;
    TextAlign align = TextAlign::Center;
    /// Breaks lines at the box's width: after a space or a hyphen, or within a word that is too long by itself.
    bool wrap = true;
    /// A multiple of the font's own.
    float lineSpacing = 1;
    /// In ems.
    float letterSpacing = 0;

    bool operator==(const TextStyle&) const = default;
};

struct PlacedGlyph {
    /// The style's font or one of its fallbacks.
    const Font* font = nullptr;
    unsigned id = 0;
    /// The pen's place, and the height of an em.
    Vec2 origin{0};
    float size = 0;
    /// How far its edge is pushed out to make it bold, in ems.
    float weight = 0;
    /// Set within a `color` tag.
    std::optional<Color> color;

    /// The box around its ink.
    Rect Quad() const;
};

struct TextLayout {
    /// In reading order, without the blanks.
    std::vector<PlacedGlyph> glyphs;
    /// The block of lines. It overflows the box when the text doesn't fit.
    Rect bounds;
    int lineCount = 0;
    /// The style's size, or less after shrinking.
    float fontSize = 0;
};

/// Sets a text, which may hold tags (see `ParseMarkup`) and line feeds, in a box.
TextLayout LayOutText(std::string_view text, const TextStyle& style, const Rect& box,
                      const ColorLookup& findColor = {});

/// The size of the box that the text would like at its full font size, given no more than `maxWidth` to wrap in.
Vec2 MeasureText(std::string_view text, const TextStyle& style, float maxWidth = infinity,
                 const ColorLookup& findColor = {});

}  // namespace engine
