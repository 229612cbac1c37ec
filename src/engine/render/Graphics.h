#pragma once

#include <memory>

#include "engine/render/Bitmap.h"
#include "engine/scene/World.h"

namespace engine {

class Camera;

namespace gl {
class Device;
}

/// Draws the loaded scenes. Nothing touches the graphics card until the first drawing, which needs a `Window`.
class Graphics : public System {
public:
    static constexpr int qualityCount = 3;

    Graphics();
    ~Graphics() override;

    /// 0 is the plainest. It starts at the top, and is clamped to the levels that there are.
    int Quality() const { return quality; }
    void SetQuality(int level);
    /// The quality level of the meshes that it draws: the plainest at quality 1, and one below the top at quality 2 on
    /// a small screen, where the finest would differ from the next by less than a pixel.
    int MeshQuality() const;

    /// Draws every running camera and then the overlays into the window, at the size of the `Screen`.
    void Draw();
    /// Waits until the drawing is done.
    void Finish();
    /// Of the last drawing, with shadows and effects.
    int DrawCalls() const { return drawCalls; }

    /// Draws, and reads the window back.
    Bitmap Capture();
    /// What one camera sees, running or not, as a picture of any size. Its background may be clear.
    Bitmap Capture(Camera& camera, Int2 size);

private:
    gl::Device& GetDevice();

    int quality = qualityCount - 1;
    int drawCalls = 0;
    std::unique_ptr<gl::Device> device;
};

}  // namespace engine
