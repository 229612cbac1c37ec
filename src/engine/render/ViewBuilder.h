#pragma once

#include <vector>

#include "engine/render/View.h"

namespace engine {

class Camera;
class Drawable;
class Environment;
class Light;
class MeshRenderer;
class Overlay;
class PostProcessVolume;

/// Finds all that is to be drawn in this frame, and works out what each camera sees of it.
class ViewBuilder {
public:
    /// Meshes are drawn at `meshQuality`.
    explicit ViewBuilder(int meshQuality);

    View Build(const Camera& camera) const;
    DrawList BuildOverlay() const;

private:
    void SetSurroundings(View& view, const Camera& camera) const;
    void AddDraws(View& view, const Camera& camera, const Light* key) const;
    void AddShadows(View& view, const Camera& camera, const Light& key) const;
    /// The first light to cast shadows on something that the camera draws.
    const Light* FindKey(const Camera& camera) const;
    /// Nothing when there is nothing to show.
    std::optional<MeshDraw> Describe(const MeshRenderer& renderer) const;
    void ChooseLights(MeshDraw& draw, const MeshRenderer& renderer, const Light* key) const;

    int meshQuality;
    std::vector<const MeshRenderer*> meshRenderers;
    std::vector<const Light*> lights;
    std::vector<Drawable*> drawables;
    std::vector<Overlay*> overlays;
    Environment* environment;
    const PostProcessVolume* volume;
};

}  // namespace engine
