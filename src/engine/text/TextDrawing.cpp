#include "engine/text/TextDrawing.h"

namespace engine {
namespace {

/// Room for the smooth edge around a glyph, in ems: a pixel in the smallest text.
constexpr float fringe = 0.07f;
/// The atlas's values for each em of distance.
constexpr float slope = 0.5f / GlyphAtlas::reach;
/// The fade has to end before the field does, or the corners of the quad would show.
constexpr float furthestInk = GlyphAtlas::reach - 0.02f;

/// One coat of paint on a glyph. Lengths are in ems.
struct Coat {
    Color color;
    float outline = 0;
    float softness = 0;
    Vec2 offset{0};
};

void DrawGlyph(DrawList& list, const GlyphAtlas::Entry& entry, const PlacedGlyph& glyph, const Coat& coat,
               const TextPaint& paint) {
    const float growth = std::min(glyph.weight + coat.outline, furthestInk);
    const float softness = std::min(coat.softness, furthestInk - growth);
    const float margin = std::min(growth + softness + fringe, GlyphAtlas::reach);
    const Vec2 min = entry.ink.min - margin;
    const Vec2 max = entry.ink.max + margin;
    const Pixel color = ToPixel(coat.color);
    const auto corner = [&](Vec2 ems) -> DrawList::Vertex {
        return {.position = TransformPoint(paint.matrix, Vec3(glyph.origin + (ems + coat.offset) * glyph.size, 0)),
                .uv = entry.origin + ems * entry.em,
                .color = color,
                .mode = DrawList::Mode::Glyph,
                .edge = 0.5f - growth * slope,
                .softness = softness * slope};
    };
    list.AddQuad({.glyphs = entry.texture, .clip = paint.clip},
                 {corner(min), corner({min.x, max.y}), corner(max), corner({max.x, min.y})});
}

}  // namespace

void DrawText(DrawList& list, GlyphAtlas& atlas, const TextLayout& layout, const TextPaint& paint) {
    const FontMaterial& material = paint.material;
    const float alpha = Clamp01(paint.color.a);
    if (alpha == 0) return;

    // What lies under a fading letter shows through it, so it fades sooner.
    const Color fade = colors::white.WithAlpha(alpha * alpha);
    const Coat shadow{material.shadowColor * fade, material.outline, material.shadowSoftness, material.shadowOffset};
    const Coat outline{material.outline > 0 ? material.outlineColor * fade : colors::clear, material.outline};
    for (const Coat& coat : {shadow, outline}) {
        if (coat.color.a <= 0) continue;
        for (const PlacedGlyph& glyph : layout.glyphs) {
            DrawGlyph(list, atlas.Get(*glyph.font, glyph.id), glyph, coat, paint);
        }
    }
    for (const PlacedGlyph& glyph : layout.glyphs) {
        const Color color = glyph.color ? glyph.color->WithAlpha(glyph.color->a * alpha) : paint.color;
        DrawGlyph(list, atlas.Get(*glyph.font, glyph.id), glyph, {color * material.color}, paint);
    }
}

}  // namespace engine
