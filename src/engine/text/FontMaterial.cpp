/*
 * Ties the fields of FontMaterial to the names that they go by in the engine's class description;
 * a new field needs its own entry here.
 */
#include "engine/text/FontMaterial.h"

#include "engine/scene/Class.h"

namespace engine {

ENGINE_CLASS(FontMaterial);

void FontMaterial::Describe(Class<FontMaterial>& c) {
    c.Field("color", &FontMaterial::color)
        .Field("outline", &FontMaterial::outline)
        .Field("outlineColor", &FontMaterial::outlineColor)
        .Field("shadowColor", &FontMaterial::shadowColor)
        .Field("shadowOffset", &FontMaterial::shadowOffset)
        .Field("shadowSoftness", &FontMaterial::shadowSoftness);
}

}  // namespace engine
