/*
 * Picks the one environment and the one post-processing volume that apply, and paints the sky into
 * textures that are kept until the sky changes. Both choices go through the same template, so they
 * follow the same rule.
 */
#include "engine/render/Environment.h"

#include <algorithm>

#include "engine/scene/Class.h"
#include "engine/scene/Scenes.h"

namespace engine {
namespace {

/// The sky is soft enough to be stretched over a taller screen.
constexpr int tallestPicture = 1200;
/// One for the screen and one for a camera with a target.
constexpr std::size_t picturesKept = 2;

template <class T>
T* OneInCharge() {
    std::vector<T*> running = FindAll<T>();
    std::erase_if(running, [](const T* candidate) { return !candidate->IsRunning(); });
    for (T* candidate : running) {
        if (candidate->GetObject().GetScene() == &The<Scenes>().Active()) return candidate;
    }
    return running.empty() ? nullptr : running.front();
}

}  // namespace

ENGINE_CLASS(Environment);
void Environment::Describe(Class<Environment>& c) {
    c.Field("sky", &Environment::sky)
        .Field("skyIntensity", &Environment::skyIntensity)
        .Field("skyVeil", &Environment::skyVeil)
        .Field("fillAbove", &Environment::fillAbove)
        .Field("fillBelow", &Environment::fillBelow)
        .Field("fog", &Environment::fog)
        .Field("exposure", &Environment::exposure);
}

Environment* Environment::Current() {
    return OneInCharge<Environment>();
}

TexturePtr Environment::SkyPicture(Int2 size) {
    // Keeps the proportions: 2560 by 1440 becomes 2133 by 1200. The width stays at least 1, where
    // the division could round a very narrow one down to 0.
    if (size.y > tallestPicture) size = {std::max(size.x * tallestPicture / size.y, 1), tallestPicture};
    // Stores the present sky and compares the one before it, so a change drops the pictures of
    // every size at once.
    if (std::exchange(paintedSky, sky) != sky) pictures.clear();
    if (const auto kept = std::ranges::find(pictures, size, &Texture::Size); kept != pictures.end()) return *kept;

    // The first is the one painted longest ago, however recently it was used, since a hit above
    // doesn't reorder them.
    if (pictures.size() == picturesKept) pictures.erase(pictures.begin());
    return pictures.emplace_back(std::make_shared<Texture>(sky.Paint(size)));
}

ENGINE_CLASS(PostProcessVolume);
void PostProcessVolume::Describe(Class<PostProcessVolume>& c) {
    c.Base<PostEffects>();
}

PostProcessVolume* PostProcessVolume::Current() {
    return OneInCharge<PostProcessVolume>();
}

}  // namespace engine
