/*
 * Passes requests for meshes and bounds on to a source, which may be shared, and copes with having
 * none. A single mesh is wrapped in a source of its own, so the other methods need no second case.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/scene/Class.h"

namespace engine {
namespace {

class OneMesh : public MeshSource {
public:
    explicit OneMesh(std::shared_ptr<const Mesh> mesh) : mesh(std::move(mesh)) {}

    Bounds LocalBounds() const override { return mesh->bounds; }
    std::shared_ptr<const Mesh> MeshAt(int) const override { return mesh; }

private:
    std::shared_ptr<const Mesh> mesh;
};

}  // namespace

ENGINE_CLASS(MeshRenderer);
void MeshRenderer::Describe(Class<MeshRenderer>& c) {
    c.Base<Renderer>()
        .Field("castsShadows", &MeshRenderer::castsShadows)
        .Field("receivesShadows", &MeshRenderer::receivesShadows)
        .Cloned(&MeshRenderer::source);
}

void MeshRenderer::SetMesh(std::shared_ptr<const Mesh> mesh) {
    // Null never gets into a `OneMesh`, which reads the bounds without a check.
    source = mesh ? std::make_shared<OneMesh>(std::move(mesh)) : nullptr;
}

std::shared_ptr<const Mesh> MeshRenderer::MeshAt(int quality) const {
    return source ? source->MeshAt(quality) : nullptr;
}

// One departure from the defaults is enough to make it false, even an empty material that is set
// or a single property.
bool MeshRenderer::IsPassive() const {
    return IsEnabled() && castsShadows && receivesShadows && !material && properties.IsEmpty() &&
           lightLayers.bits == LightLayers().bits;
}

Bounds MeshRenderer::LocalBounds() const {
    return source ? source->LocalBounds() : Bounds();
}

Bounds MeshRenderer::WorldBounds() const {
    return LocalBounds().Transformed(GetObject().Matrix());
}

}  // namespace engine
