#pragma once

#include <memory>

#include "engine/render/View.h"

namespace engine::gl {

/// Draws views with OpenGL ES 3. It needs a `Window` for as long as it lives.
class Device {
public:
    Device();
    ~Device();

    void Draw(const View& view, const Detail& detail);
    /// Draws triangles that are given in pixels over whatever is on the screen.
    void DrawOverlay(const DrawList& list, Int2 screenSize);
    /// Frees what the frame has not needed, and returns the number of its draw calls.
    int EndFrame();

    /// Waits until all has been drawn.
    void Finish();
    Bitmap ReadScreen(Int2 size);
    Bitmap Read(const TexturePtr& texture);

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace engine::gl
