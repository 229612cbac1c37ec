#pragma once

#include "engine/render/Drawable.h"
#include "engine/text/Text.h"

namespace engine {

/// A text in the world, measured in metres. It lies in its object's x-y plane, unlit, and is read looking along +z.
class WorldText : public Text, public Drawable {
public:
    static void Describe(Class<WorldText>& c);

    WorldText();

    /// The width and height of its box, which is centred on the object.
    Vec2 box{4, 1};

    Rect Box() const override;
    void AddTriangles(DrawList& list, const Camera& camera) override;
    bool IsPassive() const override { return true; }
};

}  // namespace engine
