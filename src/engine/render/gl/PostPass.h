#pragma once

#include <optional>
#include <vector>

#include "engine/render/View.h"
#include "engine/render/gl/Resources.h"

namespace engine::gl {

/// Covers what is still empty of the bound destination with a view's backdrop: it lies at the far end of the depth
/// range, so that the pixels of the solid things drawn before it are not shaded twice.
void DrawBackdrop(Resources& resources, const View& view);

/// The way for views of one size that cannot be drawn straight to where they are going: it holds their picture while
/// its edges are smoothed and its effects are applied.
class PostPass {
public:
    PostPass(Int2 size, AntiAliasing antiAliasing);

    /// Where to draw the view.
    Destination Stage() const;
    /// Takes what was drawn to its destination.
    void Deliver(Resources& resources, const View& view, const Destination& destination);

private:
    void SpreadBloom(Resources& resources);

    AntiAliasing antiAliasing;
    Target picture;
    std::optional<MultisampleTarget> samples;
    /// Each is half the size of the one before.
    std::vector<Target> bloomLevels;
};

}  // namespace engine::gl
