/*
 * Breaks marked-up text into lines, finds a font size and places the glyphs in a box. Shape turns
 * the text into pieces measured in ems, which do not depend on the final size; FittingSize can
 * therefore try several sizes on the same pieces through BreakLines. LayOutText then scales the
 * chosen lines into the box, while MeasureText stops after breaking them at full size. Lines are
 * views into the vector of pieces, which has to outlive them.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <span>

#include "engine/text/Unicode.h"

namespace engine {
namespace {

/// How far the edge of a bold glyph is pushed out, in ems.
constexpr float boldWeight = 0.018f;
/// In ems. Rounding must not wrap or shrink a text whose box was made to measure.
constexpr float slack = 0.001f;
// Each step halves the range, so ten leave 1/1024 of it: between sizes 20 and 60, about 0.04.
constexpr int shrinkSteps = 10;

enum class Role { Letter, Hyphen, Space, LineFeed };

/// A glyph that is not on a line yet, measured in ems of the text.
struct Piece {
    // Until LayOutText places it, the origin is relative to the pen and the size is a share of the
    // text's.
    PlacedGlyph glyph;
    float advance = 0;
    Role role = Role::Letter;

    bool IsInk() const { return role == Role::Letter || role == Role::Hyphen; }
};

struct Line {
    std::span<const Piece> pieces;
    float width = 0;
};

/// A text broken into lines, in ems.
struct Block {
    std::vector<Line> lines;
    Vec2 size{0};
    bool splitsWord = false;
};

// A no-break space counts as a letter, so no line breaks at it.
Role RoleOf(char32_t character) {
    switch (character) {
        case U'\n': return Role::LineFeed;
        case U' ': return Role::Space;
        case U'-':
        case U'–':
        case U'—': return Role::Hyphen;
        default: return Role::Letter;
    }
}

// The height of the line's middle above the baseline: an ascent of 0.9 and a descent of 0.3 give
// 0.3.
float Middle(const Font& font) {
    return (font.Ascent() - font.Descent()) / 2;
}

float LineHeight(const Font& font) {
    return font.Ascent() + font.Descent();
}

void ShapeInFont(std::u32string_view characters, const Font& font, const Emphasis& emphasis, const TextStyle& style,
                 std::vector<Piece>& pieces) {
    const float weight = emphasis.bold || style.fontStyle.bold ? boldWeight : 0;
    // Icons stand on the baseline in their own font; among letters they belong in the middle of the line.
    const Vec2 shift(weight, Middle(*style.font) - Middle(font));
    for (const Font::Glyph& glyph : font.Shape(characters)) {
        const Vec2 origin = (glyph.offset + shift) * emphasis.scale + Vec2(0, emphasis.lift);
        // Bold ink grows by the weight on both sides, hence twice the weight here and once in the
        // shift. Letter spacing is not scaled by the emphasis.
        const float advance = (glyph.advance + 2 * weight) * emphasis.scale + style.letterSpacing;
        // Keeps a plain pointer to the font, so the style's font and its fallbacks have to outlive
        // the layout. A glyph without advance, such as an accent, stays at 0 and gets no letter
        // spacing. A ligature takes the role of its first character.
        pieces.push_back({.glyph = {&font, glyph.id, origin, emphasis.scale, weight, emphasis.color},
                          .advance = glyph.advance == 0 ? 0 : advance,
                          .role = RoleOf(characters[glyph.character])});
    }
}

std::vector<Piece> Shape(std::string_view text, const TextStyle& style, const ColorLookup& findColor) {
    std::vector<Piece> pieces;
    for (auto& [characters, emphasis] : ParseMarkup(text, style.size, findColor)) {
        std::erase(characters, U'\r');
        std::ranges::replace(characters, U'\t', U' ');
        if (style.fontStyle.upperCase) {
            for (char32_t& character : characters) character = ToUpperCase(character);
        }
        for (auto start = characters.begin(); start != characters.end();) {
            const Font& font = style.font->FontFor(*start);
            // Neighbours that share a font are shaped together, as kerning and ligatures do not
            // reach across separate calls.
            const auto end =
                std::find_if(start, characters.end(), [&](char32_t c) { return &style.font->FontFor(c) != &font; });
            ShapeInFont({start, end}, font, emphasis, style, pieces);
            start = end;
        }
    }
    return pieces;
}

/// Moves the first line of `rest` to the block. Spaces at the end of a line take no room.
void TakeLine(std::span<const Piece>& rest, float maxWidth, float letterSpacing, Block& block) {
    Line line;
    // The line as it was before its latest word, to return to when that word does not fit.
    Line upToLastWord;
    float pen = 0;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        const Piece& piece = rest[i];
        const bool isInk = piece.IsInk();
        // A word may start after a space, or after a hyphen that follows a letter: "well-known"
        // can break, "-5" cannot.
        const bool startsWord =
            i > 0 && (rest[i - 1].role == Role::Space ||
                      (rest[i - 1].role == Role::Hyphen && i > 1 && rest[i - 2].role == Role::Letter));
        if (isInk && startsWord && line.width > 0) upToLastWord = line;
        pen += piece.advance;
        // With room for 3 and glyphs 1 wide, the "c" of "ab cd" brings the pen to 4, so the line
        // falls back to "ab " with a width of 2. The test on the line's width lets the first glyph
        // through however narrow the room, so each call takes at least one piece.
        if (isInk && piece.advance > 0 && line.width > 0 && pen - letterSpacing > maxWidth + slack) {
            if (upToLastWord.pieces.empty()) block.splitsWord = true;
            if (!upToLastWord.pieces.empty()) line = upToLastWord;
            break;
        }
        line.pieces = rest.first(i + 1);
        if (isInk) line.width = pen - letterSpacing;
        // The line feed stays on the line that it ends, so one at the very end of the text adds no
        // empty line.
        if (piece.role == Role::LineFeed) break;
    }
    rest = rest.subspan(line.pieces.size());
    block.lines.push_back(line);
    block.size.x = std::max(block.size.x, line.width);
}

Block BreakLines(std::span<const Piece> pieces, const TextStyle& style, float maxWidth) {
    Block block;
    // With no lines, the unsigned subtraction below would wrap around.
    if (pieces.empty()) return block;
    while (!pieces.empty()) TakeLine(pieces, style.wrap ? maxWidth : infinity, style.letterSpacing, block);
    block.size.y = LineHeight(*style.font) * (1 + (block.lines.size() - 1) * style.lineSpacing);
    return block;
}

/// The largest font size that the style allows and the room holds, with every word whole.
float FittingSize(std::span<const Piece> pieces, const TextStyle& style, Vec2 room) {
    const auto fits = [&](float size) {
        const Block block = BreakLines(pieces, style, room.x / size);
        return !block.splitsWord && block.size.x <= room.x / size + slack && block.size.y <= room.y / size + slack;
    };
    // A minimum that is not positive, or not below the full size, turns shrinking off.
    if (style.minSize <= 0 || style.minSize >= style.size || fits(style.size)) return style.size;
    // The minimum itself is not tried: it is the answer when no size tested fits, even if the text
    // then overflows.
    float small = style.minSize;
    float large = style.size;
    for (int step = 0; step < shrinkSteps; ++step) {
        const float size = (small + large) / 2;
        (fits(size) ? small : large) = size;
    }
    return small;
}

/// The share of the spare room that goes to the left of the text, and below it.
Vec2 Shares(TextAlign align) {
    // Relies on the alignments being numbered in rows of three from the top left: 0 gives (0, 1),
    // with all spare room below, and 5 gives (1, 0.5), right and halfway up.
    const int index = static_cast<int>(align);
    return Vec2(index % 3, 2 - index / 3) / 2.f;
}

}  // namespace

Rect PlacedGlyph::Quad() const {
    const Rect ink = font->InkBounds(id);
    return {origin + (ink.min - weight) * size, origin + (ink.max + weight) * size};
}

TextLayout LayOutText(std::string_view text, const TextStyle& style, const Rect& box, const ColorLookup& findColor) {
    if (!style.font || style.size <= 0) return {};
    const std::vector<Piece> pieces = Shape(text, style, findColor);
    const float size = FittingSize(pieces, style, box.Size());
    const Block block = BreakLines(pieces, style, box.Size().x / size);
    const Vec2 shares = Shares(style.align);
    // When the text is larger than the box the spare room is negative, and centred text sticks out
    // equally on both sides.
    const Vec2 corner = box.min + (box.Size() - block.size * size) * shares;

    TextLayout layout{.bounds = {corner, corner + block.size * size},
                      .lineCount = static_cast<int>(block.lines.size()),
                      .fontSize = size};
    // The first baseline lies one ascent below the block's top; y points up, so later lines
    // subtract.
    Vec2 pen(0, block.size.y - style.font->Ascent());
    for (const Line& line : block.lines) {
        pen.x = (block.size.x - line.width) * shares.x;
        for (const Piece& piece : line.pieces) {
            // Spaces and blank glyphs are left out of the layout but still move the pen.
            if (piece.IsInk() && piece.glyph.font->InkBounds(piece.glyph.id).Size().x > 0) {
                PlacedGlyph& glyph = layout.glyphs.emplace_back(piece.glyph);
                glyph.origin = corner + (pen + glyph.origin) * size;
                glyph.size *= size;
            }
            pen.x += piece.advance;
        }
        pen.y -= LineHeight(*style.font) * style.lineSpacing;
    }
    return layout;
}

// Ignores the minimum size. Its result can serve as a box for LayOutText, where the slack absorbs
// the rounding.
Vec2 MeasureText(std::string_view text, const TextStyle& style, float maxWidth, const ColorLookup& findColor) {
    if (!style.font || style.size <= 0) return Vec2(0);
    const std::vector<Piece> pieces = Shape(text, style, findColor);
    return BreakLines(pieces, style, maxWidth / style.size).size * style.size;
}

}  // namespace engine
