#pragma once

#include "engine/render/DrawList.h"
#include "engine/text/FontMaterial.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextLayout.h"

namespace engine {

struct TextPaint {
    /// A `color` tag replaces all of it but its alpha, which also fades the outline and the shadow.
    Color color;
    FontMaterial material;
    /// From the text's box into the list's space.
    Mat4 matrix{1};
    std::optional<Rect> clip;
};

/// Appends the shadows, then the outlines, then the letters, so that no letter is covered by its neighbour's outline.
void DrawText(DrawList& list, GlyphAtlas& atlas, const TextLayout& layout, const TextPaint& paint);

}  // namespace engine
