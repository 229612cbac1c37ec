#pragma once

#include <filesystem>

#include "engine/render/Bitmap.h"
#include "engine/scene/Component.h"

namespace engine {
class Camera;
}

namespace orvex {

/// Takes the small square pictures that the menus show of levels and parts: what its camera sees, at `captureSize`.
/// The objects to picture stand below `objectsTransform`, and can be pictured one at a time.
class ThumbnailCapture : public engine::Component {
public:
    static void Describe(engine::Class<ThumbnailCapture>& c);

    engine::Ref<engine::Camera> textureCamera;
    engine::Ref<engine::Object> objectsTransform;
    int captureSize = 200;

    /// Shows only that child of `objectsTransform`.
    void IsolateChild(int targetIndex);
    /// Draws the loaded scenes through the camera. It needs a window, which may be offscreen.
    engine::Bitmap Capture() const;
    /// The same, written as a PNG.
    void Capture(const std::filesystem::path& file) const;
};

}  // namespace orvex
