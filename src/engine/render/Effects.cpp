/*
 * Registers the fields of the fog and of the post-processing effects with `Class`, pairing a name
 * with a pointer to each member. The names are plain strings, so renaming a member in the code
 * leaves its registered name as it was.
 */
#include "engine/render/Effects.h"

#include "engine/scene/Class.h"

namespace engine {

void Fog::Describe(Class<Fog>& c) {
    c.Field("color", &Fog::color)
        .Field("start", &Fog::start)
        .Field("end", &Fog::end)
        .Field("density", &Fog::density)
        .Field("skyBlend", &Fog::skyBlend);
}

void Bloom::Describe(Class<Bloom>& c) {
    c.Field("intensity", &Bloom::intensity);
}

void Vignette::Describe(Class<Vignette>& c) {
    c.Field("intensity", &Vignette::intensity)
        .Field("smoothness", &Vignette::smoothness)
        .Field("color", &Vignette::color);
}

void PostEffects::Describe(Class<PostEffects>& c) {
    c.Field("bloom", &PostEffects::bloom)
        .Field("vignette", &PostEffects::vignette)
        .Field("colorFilter", &PostEffects::colorFilter);
}

}  // namespace engine
