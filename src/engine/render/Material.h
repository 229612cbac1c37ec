#pragma once

#include "engine/render/PropertyBlock.h"

namespace engine {

template <class T>
class Class;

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
    static constexpr std::string_view folder = "Materials";
    static void Describe(Class<Material>& c);

    Shading shading = Shading::Lit;
    Blending blending = Blending::Opaque;
    bool twoSided = false;
    PropertyBlock properties;

    /// A property that it lacks has the value that leaves a mesh as it is; one that drawing doesn't know is 0.
    Color GetColor(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    TexturePtr GetTexture(std::string_view name) const;
};

}  // namespace engine
