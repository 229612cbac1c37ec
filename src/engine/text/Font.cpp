/*
 * Opens one font file in two libraries: FreeType supplies the line metrics and the outlines,
 * HarfBuzz the character lookup, the shaping and the ink boxes. The constructor fills Face with
 * both, and the const methods read from it. Both answer in the font's own units, which emsPerUnit
 * turns into ems. A glyph number from Shape belongs to the font that shaped it, so text is split
 * by FontFor first and the number goes back to that same font.
 */
#include "engine/text/Font.h"

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <hb.h>

#include "engine/assets/Read.h"
#include "engine/base/Hash.h"

namespace engine {
namespace {

/// How far a straight piece may stray from its curve, in ems: a tenth of a pixel in the largest text.
constexpr float curveTolerance = 0.0003f;

template <class T, auto release>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(release), release>>;

/// Collects the contours that FreeType walks along.
struct Tracer {
    float emsPerUnit = 0;
    std::vector<Contour> contours;

    // FreeType goes on only while these callbacks return 0. The contour has to be opened here,
    // since the other callbacks append to the last one and curves start from its last point.
    static int Move(const FT_Vector* to, void* self) {
        static_cast<Tracer*>(self)->contours.emplace_back();
        return Line(to, self);
    }

    static int Line(const FT_Vector* to, void* self) {
        auto& tracer = *static_cast<Tracer*>(self);
        tracer.contours.back().push_back(tracer.Point(to));
        return 0;
    }

    // A quadratic curve equals a cubic whose inner points lie two thirds of the way from each end
    // to the control point: from (0, 0) by (3, 3) to (6, 0) they are (2, 2) and (4, 2).
    static int Conic(const FT_Vector* control, const FT_Vector* to, void* self) {
        auto& tracer = *static_cast<Tracer*>(self);
        const Vec2 pull = tracer.Point(control);
        const Vec2 end = tracer.Point(to);
        tracer.Curve(Lerp(tracer.contours.back().back(), pull, 2 / 3.f), Lerp(end, pull, 2 / 3.f), end);
        return 0;
    }

    static int Cubic(const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* self) {
        auto& tracer = *static_cast<Tracer*>(self);
        tracer.Curve(tracer.Point(first), tracer.Point(second), tracer.Point(to));
        return 0;
    }

    Vec2 Point(const FT_Vector* units) const { return Vec2(units->x, units->y) * emsPerUnit; }

    void Curve(Vec2 b, Vec2 c, Vec2 d) {
        const Vec2 a = contours.back().back();
        const float bend = std::max(glm::length(a - 2.f * b + c), glm::length(b - 2.f * c + d));
        // A cubic cut into n equal steps strays by at most 0.75 * bend / n², solved here for n and
        // rounded up: a bend of 0.05 ems gives 1 + 11 = 12 pieces, a bend of 0 gives one.
        const int pieces = 1 + static_cast<int>(std::sqrt(0.75f * bend / curveTolerance));
        // Starts at 1 because the curve's first point is already in the contour; the last step, t
        // = 1, lands on d.
        for (int i = 1; i <= pieces; ++i) {
            const float t = static_cast<float>(i) / pieces;
            const Vec2 middle = Lerp(b, c, t);
            contours.back().push_back(Lerp(Lerp(Lerp(a, b, t), middle, t), Lerp(middle, Lerp(c, d, t), t), t));
        }
    }
};

}  // namespace

// Members are destroyed in reverse order, so the FreeType face goes before the library that it
// belongs to.
struct Font::Face {
    Owned<FT_LibraryRec_, FT_Done_FreeType> library;
    Owned<FT_FaceRec_, FT_Done_Face> outlines;
    Owned<hb_font_t, hb_font_destroy> shaper;
    float emsPerUnit = 0;
};

Asset<Font> Font::Load(const AssetFile& description) {
    Assets& assets = The<Assets>();
    const Value fields = assets.ReadYaml(description.address);
    fields.AllowKeys({"file", "fallback"});
    const auto fallback = fields["fallback"].Or(Asset<Font>());
    const Value file = fields.Need("file");
    Asset<Font> font;
    file.Blame([&] { font = std::make_shared<Font>(assets.Need(file.Text(), folder), fallback); });
    return font;
}

Font::Font(const AssetFile& file, Asset<Font> fallback)
    : face(std::make_unique<Face>()), fallback(std::move(fallback)), id(Hash(0, file.address)) {
    FT_Library library = nullptr;
    FT_Init_FreeType(&library);
    face->library.reset(library);
    FT_Face outlines = nullptr;
    FT_New_Face(library, file.path.c_str(), 0, &outlines);
    // The error codes are not read: after a failure the handle is still null, which the next test
    // catches. Handing it over first lets a throw release it.
    face->outlines.reset(outlines);
    if (!outlines || !FT_IS_SCALABLE(outlines)) throw ContentError(file.address + " is not a font");
    face->emsPerUnit = 1.f / outlines->units_per_EM;

    const Owned<hb_blob_t, hb_blob_destroy> bytes(hb_blob_create_from_file(file.path.c_str()));
    // HarfBuzz counts references: the font holds its face and the face its bytes, so these two
    // owners may let go when the constructor ends.
    const Owned<hb_face_t, hb_face_destroy> tables(hb_face_create(bytes.get(), 0));
    face->shaper.reset(hb_font_create(tables.get()));
}

Font::~Font() = default;

float Font::Ascent() const {
    return face->outlines->ascender * face->emsPerUnit;
}

float Font::Descent() const {
    return -face->outlines->descender * face->emsPerUnit;
}

bool Font::Has(char32_t character) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(face->shaper.get(), character, &glyph);
}

const Font& Font::FontFor(char32_t character) const {
    for (const Font* font = this; font; font = font->fallback.get()) {
        if (font->Has(character)) return *font;
    }
    return *this;
}

std::vector<Font::Glyph> Font::Shape(std::u32string_view characters) const {
    const Owned<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
    hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const std::uint32_t*>(characters.data()),
                        static_cast<int>(characters.size()), 0, -1);
    // Left to itself the shaper would ask the device's locale, and the same text would differ between machines.
    hb_buffer_set_language(buffer.get(), hb_language_from_string("und", -1));
    // Set before the guess, which fills in only what is still unset, such as the script.
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(face->shaper.get(), buffer.get(), nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    std::vector<Glyph> glyphs;
    glyphs.reserve(count);
    for (unsigned i = 0; i < count; ++i) {
        // After shaping, codepoint holds a glyph number and cluster the index of a source
        // character: if "fi" becomes one glyph, it has character 0 and the next glyph has 2.
        glyphs.push_back({.id = infos[i].codepoint,
                          .character = infos[i].cluster,
                          .offset = Vec2(places[i].x_offset, places[i].y_offset) * face->emsPerUnit,
                          .advance = places[i].x_advance * face->emsPerUnit});
    }
    return glyphs;
}

Rect Font::InkBounds(unsigned glyph) const {
    hb_glyph_extents_t ink{};
    hb_font_get_glyph_extents(face->shaper.get(), glyph, &ink);
    // HarfBuzz measures the height from the top down, so it is negative: a top of 700 and a height
    // of -900 put the bottom at -200.
    return {Vec2(ink.x_bearing, ink.y_bearing + ink.height) * face->emsPerUnit,
            Vec2(ink.x_bearing + ink.width, ink.y_bearing) * face->emsPerUnit};
}

std::vector<Contour> Font::Outline(unsigned glyph) const {
    // Overwrites the face's single glyph slot, so despite const two threads must not do this at
    // once. Loading without scale keeps the points in font units.
    if (FT_Load_Glyph(face->outlines.get(), glyph, FT_LOAD_NO_SCALE) != 0) return {};
    const FT_Outline_Funcs steps{Tracer::Move, Tracer::Line, Tracer::Conic, Tracer::Cubic, 0, 0};
    Tracer tracer{face->emsPerUnit};
    FT_Outline_Decompose(&face->outlines->glyph->outline, &steps, &tracer);
    return std::move(tracer.contours);
}

}  // namespace engine
