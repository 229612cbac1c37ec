/*
 * Places a text in the world by giving the base class a box around the object's origin and drawing
 * the glyphs through the object's matrix.
 */
#include "engine/text/WorldText.h"

#include "engine/scene/Class.h"

namespace engine {

ENGINE_CLASS(WorldText);

void WorldText::Describe(Class<WorldText>& c) {
    c.Base<Text>().Field("box", &WorldText::box);
}

WorldText::WorldText() {
    constexpr float signLetterSize = 0.25f;
    size = signLetterSize;
}

Rect WorldText::Box() const {
    return {-box / 2.f, box / 2.f};
}

void WorldText::AddTriangles(DrawList& list, const Camera&) {
    AddGlyphs(list, GetObject().Matrix());
}

}  // namespace engine
