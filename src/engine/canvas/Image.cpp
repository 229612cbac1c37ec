/*
 * Paints sprites, plain colours and textures into an element's rectangle. Image::Paint works out
 * the scale, asks the SpriteAtlas for the sprite at a matching density, and hands areas with their
 * texture coordinates to a Stamp. Sliced sprites go through StampSliced as a grid whose borders
 * keep their scale, while others become a quad or a sector. Picture::Paint skips the atlas and
 * crops its texture by the coordinates alone.
 */
#include "engine/canvas/Image.h"

#include "engine/canvas/SpriteAtlas.h"
#include "engine/canvas/Stamp.h"
#include "engine/scene/Class.h"

namespace engine {
namespace {

/// The part of `whole` that a straight fill leaves.
Rect Filled(Rect whole, Image::Fill fill, float amount) {
    // With an amount of 0.25, a width of 100 filled to the Right loses 75 from its right side.
    // Radial matches no case and leaves the whole.
    const Vec2 hidden = whole.Size() * (1 - amount);
    if (fill == Image::Fill::Right) whole.max.x -= hidden.x;
    if (fill == Image::Fill::Left) whole.min.x += hidden.x;
    if (fill == Image::Fill::Up) whole.max.y -= hidden.y;
    if (fill == Image::Fill::Down) whole.min.y += hidden.y;
    return whole;
}

Rect Around(Vec2 center, Vec2 size) {
    return {center - size / 2.f, center + size / 2.f};
}

/// The density to rasterise at. It goes in steps, so that a sprite that swells and shrinks needs only a few sizes.
float RasterDensity(const Brush& brush, float spriteScale) {
    constexpr float stepsPerDoubling = 2;
    /// A small pulse is not worth a size of its own.
    constexpr float leeway = 0.3f;
    constexpr float leastZoom = 0.5f;
    const float zoom = std::max(brush.density / brush.canvasDensity, leastZoom) * spriteScale;
    // Rounds up to half powers of two, after the leeway: a zoom of 1.1 still gives 1, and 1.2
    // gives about 1.41.
    return brush.canvasDensity * std::exp2(std::ceil(std::log2(zoom) * stepsPerDoubling - leeway) / stepsPerDoubling);
}

/// How large a sliced sprite's borders are drawn: they shrink to fit, and a sprite that is sliced along one axis only
/// takes its scale from the other.
float BorderScale(const Sprite& sprite, Vec2 size, float wanted) {
    const Vec2 borders = sprite.Borders().Total();
    if (borders.y == 0) return size.y / sprite.Size().y;
    if (borders.x == 0) return size.x / sprite.Size().x;
    // Borders of 40 in a width of 30 bring a wanted scale of 1 down to 0.75, so that opposite
    // borders meet but don't overlap.
    return std::min({wanted, size.x / borders.x, size.y / borders.y});
}

void StampSliced(const Stamp& stamp, const Sprite& sprite, const Rect& uv, const Rect& area, float scale) {
    const Rect whole{Vec2(0), sprite.Size()};
    const Rect middle = sprite.Borders().Shrink(whole);
    const float bleed = sprite.Bleed() + 1;
    // A partial fill may leave less room than the scale was chosen for, so each axis is squeezed
    // again: borders of 40 in the remaining 20 give 0.5. The lower bound avoids a division by zero
    // on an axis without borders.
    const Vec2 squeeze = glm::min(Vec2(scale), area.Size() / glm::max(sprite.Borders().Total(), 1e-3f));

    const std::array source{whole.min - bleed, middle.min, middle.max, whole.max + bleed};
    const std::array places{area.min - bleed * squeeze, area.min + middle.min * squeeze,
                            area.max - (whole.max - middle.max) * squeeze, area.max + bleed * squeeze};
    std::array<Vec2, 4> uvs;
    // Maps sprite units to the atlas. The outer lines lie beyond the sprite by the bleed, and so
    // fall outside `uv` as well.
    for (std::size_t i = 0; i < uvs.size(); ++i) uvs[i] = uv.min + uv.Size() * source[i] / sprite.Size();
    stamp.Grid(places, uvs);
}

}  // namespace

void Graphic::Describe(Class<Graphic>& c) {
    c.Base<Element>().Field("color", &Graphic::color).Field("blocksPointer", &Graphic::blocksPointer);
}

std::optional<Rect> Graphic::HitArea() const {
    return blocksPointer ? std::optional(Area()) : std::nullopt;
}

ENGINE_CLASS(Image);
void Image::Describe(Class<Image>& c) {
    c.Base<Graphic>()
        .Field("sprite", &Image::sprite)
        .Shorthand("image")
        .Field("stretch", &Image::stretch)
        .Field("borderScale", &Image::borderScale)
        .Field("fill", &Image::fill)
        .Field("fillAmount", &Image::fillAmount);
}

void Image::Paint(const Brush& brush) {
    const float amount = Clamp01(fillAmount);
    const Vec2 size = Area().Size();
    // An empty side would also give a scale of zero, whose logarithm RasterDensity can't use.
    if (color.a <= 0 || amount == 0 || size.x <= 0 || size.y <= 0) return;

    Stamp stamp(brush, color, size);
    Rect area = Area();
    Rect uv;
    if (sprite && sprite->IsSliced()) {
        const float scale = BorderScale(*sprite, size, borderScale);
        const SpriteAtlas::Entry entry = The<SpriteAtlas>().Get(sprite, RasterDensity(brush, scale));
        stamp.texture = entry.texture;
        return StampSliced(stamp, *sprite, entry.body, Filled(area, fill, amount), scale);
    }
    if (sprite) {
        Vec2 scale = size / sprite->Size();
        // The smaller scale fits the sprite inside: 50 by 50 in 200 by 100 is drawn at 2, as 100
        // by 100.
        if (!stretch) scale = Vec2(std::min(scale.x, scale.y));
        const SpriteAtlas::Entry entry =
            The<SpriteAtlas>().Get(sprite, RasterDensity(brush, std::min(scale.x, scale.y)));
        stamp.texture = entry.texture;
        const Vec2 withBleed = sprite->Size() + 2 * sprite->Bleed();
        area = Around(area.Center(), withBleed * scale);
        // Area and coordinates grow by the same ratio, so the bleed adds a rim without shifting
        // the sprite: a size of 100 with a bleed of 2 makes both 1.04 times as large.
        uv = Around(entry.body.Center(), entry.body.Size() * withBleed / sprite->Size());
    }
    if (fill == Fill::Radial) return stamp.Sector(area, uv, amount);
    // Cutting both by the same share crops the image instead of squashing it.
    stamp.Quad(Filled(area, fill, amount), Filled(uv, fill, amount));
}

ENGINE_CLASS(Picture);
void Picture::Describe(Class<Picture>& c) {
    c.Base<Graphic>().Field("texture", &Picture::texture).Field("cornerRadius", &Picture::cornerRadius);
}

void Picture::Paint(const Brush& brush) {
    const Vec2 size = Area().Size();
    if (!texture || color.a <= 0 || size.x <= 0 || size.y <= 0) return;
    Stamp stamp(brush, color, size);
    stamp.texture = texture;
    const Vec2 scale = size / Vec2(texture->Size());
    // A texture of 200 by 100 in a square of 100 has scales 0.5 and 1, so the middle half of its
    // width shows.
    const Rect uv = Around(Vec2(0.5f), scale / std::max(scale.x, scale.y));
    cornerRadius > 0 ? stamp.Rounded(Area(), uv, cornerRadius) : stamp.Quad(Area(), uv);
}

}  // namespace engine
