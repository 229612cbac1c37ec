/*
 * Registers a material's fields and looks its properties up by name, with a fallback for those
 * that its block lacks.
 */
#include "engine/render/Material.h"

#include "engine/scene/Class.h"

namespace engine {

ENGINE_CLASS(Material);
void Material::Describe(Class<Material>& c) {
    c.Field("shading", &Material::shading)
        .Field("blending", &Material::blending)
        .Field("twoSided", &Material::twoSided)
        .Field("properties", &Material::properties);
}

Color Material::GetColor(std::string_view name) const {
    // Emission falls back to black, as white would make every plain material glow.
    return properties.FindColor(name).value_or(name == property::emission ? colors::black : colors::white);
}

float Material::GetFloat(std::string_view name) const {
    const bool isFactor = name == property::alpha || name == property::emissionStrength || name == property::lamps ||
                          name == property::tilingX || name == property::tilingY;
    // The fallback is only for a missing value: an `alpha` stored as 0 stays 0, while a missing
    // one is 1.
    return properties.FindFloat(name).value_or(isFactor ? 1 : 0);
}

TexturePtr Material::GetTexture(std::string_view name) const {
    return properties.FindTexture(name).value_or(nullptr);
}

}  // namespace engine
