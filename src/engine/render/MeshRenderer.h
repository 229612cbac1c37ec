#pragma once

#include "engine/render/MeshSource.h"
#include "engine/render/Renderer.h"

namespace engine {

/// Draws a mesh at its object's place.
class MeshRenderer : public Renderer {
public:
    static void Describe(Class<MeshRenderer>& c);

    /// What blends casts none in any case.
    bool castsShadows = true;
    bool receivesShadows = true;

    /// A source is asked for its mesh only when that is drawn, so a game that never draws never reads or makes one.
    void SetSource(std::shared_ptr<const MeshSource> meshes) { source = std::move(meshes); }
    const std::shared_ptr<const MeshSource>& Source() const { return source; }
    /// The same mesh at every quality; its `bounds` must be set. Null for none.
    void SetMesh(std::shared_ptr<const Mesh> mesh);

    /// Null when it has none.
    std::shared_ptr<const Mesh> MeshAt(int quality) const;
    /// Both are empty when it has no mesh.
    Bounds LocalBounds() const;
    Bounds WorldBounds() const;

    /// While it draws in the default way.
    bool IsPassive() const override;

private:
    std::shared_ptr<const MeshSource> source;
};

}  // namespace engine
