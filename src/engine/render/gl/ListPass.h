#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/gl/MeshPass.h"

namespace engine::gl {

/// Draws `DrawList`s.
class ListPass {
public:
    ListPass();

    /// Draws into the bound destination. It writes no depth, and leaves the depth test as the caller set it.
    void Draw(Resources& resources, const DrawList& list, const Mat4& toClip, AlphaUse alphaUse);

private:
    Geometry geometry;
};

}  // namespace engine::gl
