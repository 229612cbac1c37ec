/*
 * Connects a Text component's fields to the layout and drawing code. Layout keeps its last result
 * and repeats the work only when the text, the style or the box has changed, and AddGlyphs paints
 * that result from the shared atlas. PreferredSize and PlainText work from the fields directly and
 * leave the kept layout alone.
 */
#include "engine/text/Text.h"

#include "engine/scene/Class.h"
#include "engine/text/TextDrawing.h"
#include "engine/text/Unicode.h"

namespace engine {
namespace {

std::optional<Color> FindColor(std::string_view name) {
    if (name.starts_with('#')) return Color::Parse(name);
    const Value named = The<Assets>().ReadYaml("Settings/Palette")[name];
    // Without a result for a name, the markup parser leaves the tag in the text as plain
    // characters.
    return named ? std::optional(named.As<Color>()) : std::nullopt;
}

}  // namespace

ENGINE_CLASS(Text);

void FontStyle::Describe(Class<FontStyle>& c) {
    c.Field("bold", &FontStyle::bold).Field("upperCase", &FontStyle::upperCase);
}

void Text::Describe(Class<Text>& c) {
    c.Field("text", &Text::text)
        .Field("color", &Text::color)
        .Field("material", &Text::material)
        .Field("font", &Text::font)
        .Field("fontStyle", &Text::fontStyle)
        .Field("size", &Text::size)
        .Field("minSize", &Text::minSize)
        .Field("align", &Text::align)
        .Field("wrap", &Text::wrap)
        .Field("lineSpacing", &Text::lineSpacing)
        .Field("letterSpacing", &Text::letterSpacing);
}

Text::Text() {
    font = The<Assets>().Load<Font>("Bold");
}

const TextLayout& Text::Layout() const {
    const TextStyle& style = *this;
    const Rect box = Box();
    // The text's own colour and material are missing here because they matter only in painting.
    // Colours from tags are part of the layout, so a changed palette does not show until one of
    // these three changes.
    if (last.text != text || last.style != style || last.box != box) {
        last = {text, style, box, LayOutText(text, style, box, FindColor)};
    }
    return last.layout;
}

Vec2 Text::PreferredSize(float maxWidth) const {
    return MeasureText(text, *this, maxWidth, FindColor);
}

std::string Text::PlainText() const {
    std::string plain;
    // The colour lookup is needed even here, since it decides whether a colour tag is a tag or
    // visible text.
    for (const TextRun& run : ParseMarkup(text, size, FindColor)) plain += EncodeUtf8(run.characters);
    return fontStyle.upperCase ? ToUpperCase(plain) : plain;
}

void Text::AddGlyphs(DrawList& list, const Mat4& matrix, float alpha, std::optional<Rect> clip) const {
    const TextPaint paint{color.WithAlpha(color.a * alpha), material ? *material : FontMaterial(), matrix, clip};
    DrawText(list, The<GlyphAtlas>(), Layout(), paint);
}

}  // namespace engine
