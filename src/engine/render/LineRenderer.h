#pragma once

#include <vector>

#include "engine/render/Drawable.h"
#include "engine/render/Renderer.h"

namespace engine {

/// Draws an unlit ribbon through some points, turned to face the camera. Of its material it uses the colour, the alpha,
/// the texture (stretched along it) and additive blending.
class LineRenderer : public Renderer, public Drawable {
public:
    static void Describe(Class<LineRenderer>& c);

    /// In its object's space, unless `inWorldSpace`.
    std::vector<Vec3> points{Vec3(0), axis::forward};
    bool inWorldSpace = false;
    /// In metres, whatever its object's scale.
    float width = 0.05f;
    Color startColor;
    Color endColor;

    void AddTriangles(DrawList& list, const Camera& camera) override;
    int SortingOrder() const override { return sortingOrder; }

private:
    /// In the world, without repeats.
    std::vector<Vec3> Path() const;
};

}  // namespace engine
