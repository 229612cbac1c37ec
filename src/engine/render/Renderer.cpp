/*
 * Reads light layers into a bit mask, and answers property lookups from the renderer's own block
 * before its material.
 */
#include "engine/render/Renderer.h"

#include "engine/scene/Class.h"

namespace engine {

void LightLayers::Read(const Value& value) {
    // Clears the default layer 0 first, so that a list of just 3 gives 8 and not 9.
    bits = 0;
    for (const Value& item : value.OneOrMore()) {
        const int layer = item.Integer();
        // Shifting a 32-bit number by a negative count, or by 32 or more, is undefined.
        if (layer < 0 || layer > 31) item.Fail("a light layer is a number from 0 to 31");
        bits |= 1u << layer;
    }
}

ENGINE_CLASS(Renderer);
void Renderer::Describe(Class<Renderer>& c) {
    c.Field("material", &Renderer::material)
        .Field("properties", &Renderer::properties)
        .Field("lightLayers", &Renderer::lightLayers)
        .Field("sortingOrder", &Renderer::sortingOrder);
}

const Material& Renderer::GetMaterial() const {
    // One static instance serves all renderers without a material, so the returned reference stays
    // valid.
    static const Material plain;
    return material ? *material : plain;
}

Color Renderer::GetColor(std::string_view name) const {
    if (const std::optional<Color> own = properties.FindColor(name)) return *own;
    return GetMaterial().GetColor(name);
}

float Renderer::GetFloat(std::string_view name) const {
    if (const std::optional<float> own = properties.FindFloat(name)) return *own;
    return GetMaterial().GetFloat(name);
}

TexturePtr Renderer::GetTexture(std::string_view name) const {
    // An override that holds a null texture still wins over the material's.
    if (const std::optional<TexturePtr> own = properties.FindTexture(name)) return *own;
    return GetMaterial().GetTexture(name);
}

}  // namespace engine
