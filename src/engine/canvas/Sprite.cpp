/*
 * Turns SVG text into bitmaps at a requested density. The text comes from a file or, for a symbol,
 * is written from the outline of a glyph in the icon font and kept by name. The constructor reads
 * size, borders and effects from the `<svg>` tag, since Rasterize() needs them to choose the pixel
 * size and the rim before it draws, blurs and adds the shadow. Bitmap rows run from the bottom up,
 * unlike those of SVG and SDL.
 */
#include "engine/canvas/Sprite.h"

#include <cstring>
#include <map>
#include <sstream>

#include <SDL_image.h>
#include <fmt/core.h>

#include "engine/canvas/Blur.h"
#include "engine/scene/Class.h"
#include "engine/text/Font.h"

namespace engine {
namespace {

constexpr float symbolSize = 96;
/// A round pen along their edges makes the font's symbols as plump as the lettering.
constexpr float symbolPen = 2.5f;
constexpr Color shadowColor = Color::FromHex(0x120E2A);

// Shares one sprite between all requests for the same symbol. The transparent comparison lets a
// `string_view` be looked up without building a string.
struct Symbols {
    Asset<Font> font = The<Assets>().Load<Font>("Icons");
    std::map<std::string, Asset<Sprite>, std::less<>> made;
};

/// The first numbers in an attribute of the `<svg>` tag; zeros for those that it lacks.
Vec4 Attribute(std::string_view svg, std::string_view name) {
    // Without an `<svg` the tag is empty and the result is all zeros. The space before the key
    // keeps `width` from matching inside `stroke-width`. Reading stops at the first thing that is
    // not a number, so "12 8" gives (12, 8, 0, 0).
    const std::size_t start = std::min(svg.find("<svg"), svg.size());
    const std::string_view tag = svg.substr(start, svg.find('>', start) - start);
    const std::string key = fmt::format(" {}=\"", name);
    Vec4 numbers(0);
    if (const std::size_t at = tag.find(key); at != tag.npos) {
        std::istringstream(std::string(tag.substr(at + key.size()))) >> numbers.x >> numbers.y >> numbers.z >>
            numbers.w;
    }
    return numbers;
}

std::string SymbolDrawing(const std::vector<Contour>& contours) {
    std::string path;
    for (const Contour& contour : contours) {
        path += 'M';
        // Pairs after the first following an `M` are read as lines. SVG's y points down, hence the
        // flip: (0.5, 0.25) becomes "48.00 72.00".
        for (const Vec2 point : contour)
            path += fmt::format("{:.2f} {:.2f} ", point.x * symbolSize, (1 - point.y) * symbolSize);
        path += 'Z';
    }
    return fmt::format(R"(<svg width="{0}" height="{0}"><path d="{1}" fill="#fff" stroke="#fff" stroke-width="{2}")"
                       R"( stroke-linejoin="round"/></svg>)",
                       symbolSize, path, symbolPen);
}

/// With `rim` clear pixels on every side.
Bitmap Draw(const std::string& svg, Int2 size, int rim) {
    SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> drawn(IMG_LoadSizedSVG_RW(source, size.x, size.y),
                                                                         SDL_FreeSurface);
    // The loader leaves the source open, so it is closed here, before the check that may throw.
    SDL_RWclose(source);
    if (!drawn) throw ContentError(fmt::format("cannot draw a sprite: {}", SDL_GetError()));

    Bitmap bitmap(size + 2 * rim);
    for (int y = 0; y < std::min(drawn->h, size.y); ++y) {
        // Flips the rows, and copies only the overlap because the surface may differ from the size
        // asked for. `pitch` is in bytes and may include padding.
        std::memcpy(&bitmap.At(rim, rim + size.y - 1 - y), static_cast<std::byte*>(drawn->pixels) + y * drawn->pitch,
                    std::min(drawn->w, size.x) * sizeof(Pixel));
    }
    return bitmap;
}

}  // namespace

Asset<Sprite> Sprite::Load(const AssetFile& file) {
    return std::make_shared<Sprite>(file.Contents());
}

Asset<Sprite> Sprite::Symbol(std::string_view name) {
    Symbols& symbols = The<Symbols>();
    if (const auto known = symbols.made.find(name); known != symbols.made.end()) return known->second;
    // The font has each symbol as the ligature of its name.
    const std::vector<Font::Glyph> glyphs = symbols.font->Shape(std::u32string(name.begin(), name.end()));
    // A name that the font does not know stays a run of separate letters instead of joining into
    // one glyph.
    if (glyphs.size() != 1) throw ContentError(fmt::format("the icon font has no symbol '{}'", name));
    return symbols.made[std::string(name)] =
               std::make_shared<Sprite>(SymbolDrawing(symbols.font->Outline(glyphs[0].id)));
}

Sprite::Sprite(std::string drawing) : svg(std::move(drawing)) {
    size = {Attribute(svg, "width").x, Attribute(svg, "height").x};
    // Rasterize() divides by the shorter side, so neither may be zero.
    if (size.x <= 0 || size.y <= 0) throw ContentError("a sprite's <svg> tag needs a width and a height");
    const Vec4 slice = Attribute(svg, "data-slice");
    const Vec4 cast = Attribute(svg, "data-shadow");
    borders = {slice.x, slice.y, slice.z, slice.w};
    shadow = {cast.x, cast.y, cast.z};
    blur = Attribute(svg, "data-blur").x;
}

float Sprite::Bleed() const {
    return blur + shadow.blur + std::abs(shadow.drop);
}

Sprite::Raster Sprite::Rasterize(float density) const {
    // The shorter side gets a whole number of pixels, so that both its edges are equally crisp.
    const float shorter = std::min(size.x, size.y);
    // For 24 by 60 at 1.3, the shorter side rounds from 31.2 to 31 and the density becomes 31 /
    // 24. The longer side is then 77.5, drawn in 78 pixels; the 0.01 below keeps rounding errors
    // from adding a pixel to the 31.
    density = std::max(std::round(shorter * density), 1.f) / shorter;
    const Int2 pixels = glm::ceil(size * density - 0.01f);
    const int rim = static_cast<int>(std::ceil(Bleed() * density)) + 2;

    Bitmap bitmap = Draw(svg, pixels, rim);
    // The blur comes first, so the shadow is cast by the blurred drawing and is not itself blurred
    // twice.
    if (blur > 0) Blur(bitmap, blur * density);
    if (shadow.opacity > 0) {
        AddShadow(bitmap, RoundToInt(shadow.drop * density), shadow.blur * density,
                  shadowColor.WithAlpha(shadow.opacity));
    }
    const Vec2 topLeft(rim, rim + pixels.y);
    // Measured down from the top edge, so the part of a pixel left over on the longer side stays
    // outside the body.
    return {std::move(bitmap), {topLeft - Vec2(0, size.y * density), topLeft + Vec2(size.x * density, 0)}};
}

void Read(const Value& value, Asset<Sprite>& out) {
    out = nullptr;
    if (value.Is("none")) return;
    const std::string name = value.Text();
    const bool isSymbol = name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_") == name.npos;
    value.Blame([&] { out = isSymbol ? Sprite::Symbol(name) : The<Assets>().Load<Sprite>(name); });
}

}  // namespace engine
