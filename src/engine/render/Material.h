#pragma once

#include "engine/render/PropertyBlock.h"

namespace engine {

enum class Shading {
    Lit,
    /// Shows its colour as it is written.
    Unlit,
    /// Clear where it faces the eye, with highlights and pale edges.
    Glass,
    /// A turning swirl of light in its colour.
    Portal,
};

enum class Blending {
    /// Blends all the same while a renderer's colour has less than full alpha, so anything can fade.
    Opaque,
    Transparent,
    Additive,
};

/// How a mesh is drawn. The default shows the mesh's own paint, lit. Materials are shared and never changed: a renderer
/// overrides their properties with a block of its own.
struct Material {
    Shading shading = Shading::Lit;
    Blending blending = Blending::Opaque;
    bool twoSided = false;
    PropertyBlock properties;
};

}  // namespace engine
