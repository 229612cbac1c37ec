#include "engine/render/gl/ShadowMap.h"

#include "engine/render/gl/MeshPass.h"

namespace engine::gl {
namespace {

/// Smaller meshes are cheap to redraw, and are the ones that come and go.
constexpr std::size_t fewestStillTriangles = 2000;
/// A large mesh that has moved is taken for still again after this many frames without a change, as redrawing the still
/// layer costs about as much as drawing it into a few patches.
constexpr int framesToSettle = 30;

/// The texels that a box in the light's space covers, with one to spare on each side.
Rect Texels(const Bounds& bounds, int size) {
    const auto toTexels = [&](Vec2 point) { return (point * 0.5f + 0.5f) * float(size); };
    return {glm::clamp(glm::floor(toTexels(bounds.min)) - 1.f, 0.f, float(size)),
            glm::clamp(glm::ceil(toTexels(bounds.max)) + 1.f, 0.f, float(size))};
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

}  // namespace

ShadowMap::ShadowMap(int size) : stillLayer(Int2(size), GL_DEPTH_COMPONENT16), map(Int2(size), GL_DEPTH_COMPONENT16) {}

const Target& ShadowMap::Update(Resources& resources, const Shadows& shadows) {
    Changes changes = TakeImprints(shadows);
    if (std::exchange(toLight, shadows.toLight) != shadows.toLight || changes.inStillLayer) {
        DrawStillLayer(resources, shadows);
        changes.patch = {Vec3(-1), Vec3(1)};
    }
    if (!changes.patch.IsEmpty()) DrawPatch(resources, shadows, changes.patch);
    return map;
}

void ShadowMap::Changes::Add(const Imprint& imprint) {
    inStillLayer |= imprint.isStill;
    patch.Add(imprint.bounds);
}

ShadowMap::Changes ShadowMap::TakeImprints(const Shadows& shadows) {
    Changes changes;
    auto earlier = std::exchange(imprints, {});
    for (const MeshDraw& caster : shadows.casters) {
        Imprint& now = imprints[caster.id];
        const bool isLarge = caster.mesh->indices.size() / 3 >= fewestStillTriangles;
        now = {.mesh = caster.mesh,
               .toWorld = caster.toWorld,
               .cutoff = caster.surface.cutoff,
               .bounds = caster.mesh->bounds.Transformed(shadows.toLight * caster.toWorld),
               .isStill = isLarge};

        if (const auto found = earlier.extract(caster.id)) {
            const Imprint& before = found.mapped();
            const bool isSame =
                before.mesh.lock() == caster.mesh && before.toWorld == now.toWorld && before.cutoff == now.cutoff;
            if (isSame) {
                now.calmFrames = before.calmFrames + 1;
                now.isStill = before.isStill || (isLarge && now.calmFrames >= framesToSettle);
                if (now.isStill != before.isStill) changes.Add(now);
                continue;
            }
            now.isStill = false;
            changes.Add(before);
        }
        changes.Add(now);
    }
    for (const auto& [id, gone] : earlier) changes.Add(gone);
    return changes;
}

void ShadowMap::DrawStillLayer(Resources& resources, const Shadows& shadows) {
    stillLayer.AsDestination().Bind();
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    for (const MeshDraw& caster : shadows.casters) {
        if (imprints[caster.id].isStill) DrawCaster(resources, caster, toLight);
    }
}

void ShadowMap::DrawPatch(Resources& resources, const Shadows& shadows, const Bounds& patch) {
    const Rect texels = Texels(patch, Size());
    const Int2 from = texels.min;
    const Int2 to = texels.max;
    map.AsDestination().Bind();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, stillLayer.AsDestination().framebuffer);
    glBlitFramebuffer(from.x, from.y, to.x, to.y, from.x, from.y, to.x, to.y, GL_DEPTH_BUFFER_BIT, GL_NEAREST);

    // What reaches outside the patch only writes there the depths that it wrote before.
    for (const MeshDraw& caster : shadows.casters) {
        const Imprint& imprint = imprints[caster.id];
        if (!imprint.isStill && Overlap(Texels(imprint.bounds, Size()), texels)) DrawCaster(resources, caster, toLight);
    }
}

}  // namespace engine::gl
