/*
 * Registers the fields of a light with `Class`, those for shadows included, whichever kind it is;
 * the light's own `Describe` names no fields of a base class.
 */
#include "engine/render/Light.h"

#include "engine/scene/Class.h"

namespace engine {

ENGINE_CLASS(Light);
void Light::Describe(Class<Light>& c) {
    c.Field("kind", &Light::kind)
        .Field("color", &Light::color)
        .Field("intensity", &Light::intensity)
        .Field("range", &Light::range)
        .Field("lightLayers", &Light::lightLayers)
        .Field("castsShadows", &Light::castsShadows)
        .Field("shadowRadius", &Light::shadowRadius)
        .Field("shadowSoftness", &Light::shadowSoftness)
        .Field("shadowStrength", &Light::shadowStrength);
}

}  // namespace engine
