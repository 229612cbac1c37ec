#include "engine/canvas/SpriteAtlas.h"

namespace engine {
namespace {

constexpr int pageSize = 2048;
/// Beyond this many pages everything is forgotten, and what is still in use comes back by being drawn.
constexpr int maxPages = 4;
/// A sprite's longer side, in pixels. It leaves room on a page for the bleed.
constexpr float longestSide = 1800;

}  // namespace

SpriteAtlas::Entry SpriteAtlas::Get(const Asset<Sprite>& sprite, float density) {
    const float side = std::max(sprite->Size().x, sprite->Size().y) + 2 * sprite->Bleed();
    const int pixels = RoundToInt(std::clamp(side * density, 1.f, longestSide));
    if (const auto known = entries.find({sprite, pixels}); known != entries.end()) return known->second;
    const Entry entry = Add(sprite->Rasterize(pixels / side));
    return entries[{sprite, pixels}] = entry;
}

SpriteAtlas::Entry SpriteAtlas::Add(const Sprite::Raster& raster) {
    std::optional<Int2> corner = page ? FindRoom(raster.bitmap.size) : std::nullopt;
    if (!corner) {
        if (pageCount++ % maxPages == 0) entries.clear();
        page = std::make_shared<Texture>(Bitmap(Int2(pageSize)));
        page->mipmapped = false;
        shelves.clear();
        corner = FindRoom(raster.bitmap.size);
    }
    page->Write(corner.value(), raster.bitmap);
    const Vec2 at = *corner;
    return {page, {(at + raster.body.min) / float(pageSize), (at + raster.body.max) / float(pageSize)}};
}

std::optional<Int2> SpriteAtlas::FindRoom(Int2 size) {
    for (Shelf& shelf : shelves) {
        const bool suits = size.y <= shelf.height && 2 * size.y > shelf.height;
        if (suits && shelf.next.x + size.x <= pageSize) return std::exchange(shelf.next, shelf.next + Int2(size.x, 0));
    }
    const int top = shelves.empty() ? 0 : shelves.back().next.y + shelves.back().height;
    if (top + size.y > pageSize) return std::nullopt;
    shelves.push_back({{size.x, top}, size.y});
    return Int2(0, top);
}

}  // namespace engine
