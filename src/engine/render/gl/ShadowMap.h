#pragma once

#include <map>

#include "engine/render/View.h"
#include "engine/render/gl/Resources.h"

namespace engine::gl {

/// The depth of a view's shadow casters as the key light sees them, kept from frame to frame.
///
/// Large meshes at rest are drawn once, into a layer of their own; one that moves leaves it, and comes back when it has
/// been still for a moment. When anything else changes, only the patch of the map that it touches is copied afresh
/// from that layer, and only the casters over that patch are redrawn.
class ShadowMap {
public:
    explicit ShadowMap(int size);

    int Size() const { return map.Size().x; }
    /// Brings the map up to date. It leaves another framebuffer bound.
    const Target& Update(Resources& resources, const Shadows& shadows);

private:
    /// A caster as it was last drawn.
    struct Imprint {
        std::weak_ptr<const Mesh> mesh;
        Mat4 toWorld{1};
        float cutoff = 0;
        /// In the light's space.
        Bounds bounds;
        bool isStill = false;
        /// How many frames it has been the same.
        int calmFrames = 0;
    };

    struct Changes {
        bool inStillLayer = false;
        /// In the light's space.
        Bounds patch;

        void Add(const Imprint& imprint);
    };

    Changes TakeImprints(const Shadows& shadows);
    void DrawStillLayer(Resources& resources, const Shadows& shadows);
    void DrawPatch(Resources& resources, const Shadows& shadows, const Bounds& patch);

    Target stillLayer;
    Target map;
    Mat4 toLight{0};
    std::map<std::uintptr_t, Imprint> imprints;
};

}  // namespace engine::gl
