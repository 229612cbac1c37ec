#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace engine {

/// A set of light layers, 0 to 31. A light shines only on renderers that share one with it. Written as a list of
/// numbers, or one.
struct LightLayers {
    std::uint32_t bits = 1;

    bool Meets(LightLayers other) const { return bits & other.bits; }

    void Read(const Value& value);
};

/// The base of what is drawn with a material. It is drawn while it is running, by each camera that sees its object's
/// layer.
class Renderer : public Component {
public:
    static void Describe(Class<Renderer>& c);

    /// Empty for the default material.
    Asset<Material> material;
    /// Overrides the material's properties for this renderer alone.
    PropertyBlock properties;
    LightLayers lightLayers;
    /// Among things that blend, the lower is drawn first; among equals, the farther.
    int sortingOrder = 0;

    const Material& GetMaterial() const;
    /// A property as it is drawn: the override, or else the material's, or else the default.
    Color GetColor(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    TexturePtr GetTexture(std::string_view name) const;
};

}  // namespace engine
