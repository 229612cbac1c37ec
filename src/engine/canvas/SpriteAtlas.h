#pragma once

#include <map>

#include "engine/canvas/Sprite.h"
#include "engine/render/Texture.h"

namespace engine {

/// Keeps sprites, at the sizes they are seen at, together in one texture, so that they share a draw call. A sprite is
/// rasterised when it is first drawn.
class SpriteAtlas {
public:
    struct Entry {
        TexturePtr texture;
        /// The texture coordinates of the sprite's own size; its bleed lies around them.
        Rect body;
    };

    /// The sprite at so many pixels to a unit.
    Entry Get(const Asset<Sprite>& sprite, float density);

private:
    struct Shelf {
        Int2 next{0};
        int height = 0;
    };

    Entry Add(const Sprite::Raster& raster);
    /// Nothing when the page is full.
    std::optional<Int2> FindRoom(Int2 size);

    std::map<std::pair<Asset<Sprite>, int>, Entry> entries;
    std::shared_ptr<Texture> page;
    std::vector<Shelf> shelves;
    int pageCount = 0;
};

}  // namespace engine
