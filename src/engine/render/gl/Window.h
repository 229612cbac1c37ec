#pragma once

#include <memory>
#include <string>

#include "engine/math/Math.h"

struct SDL_Window;

namespace engine {

/// A window and the OpenGL ES 3 context that `Graphics` draws with. There is one at a time, and it outlives every
/// world that has drawn. Its events are in SDL's queue.
class Window {
public:
    enum class Mode {
        Resizable,
        Fullscreen,
        /// Never shown, and needs no display.
        Offscreen,
    };

    /// Throws `std::runtime_error`, with a message for the player, when there is no display or no OpenGL ES 3.
    Window(const std::string& title, Int2 size, Mode mode);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Whether there is one to draw with.
    static bool IsOpen();

    /// In pixels, which is what is drawn.
    Int2 Size() const;
    /// In the units of SDL's mouse events; on a dense display these are larger than pixels.
    Int2 SizeInPoints() const;
    bool IsMinimized() const;
    /// False when the processor does the drawing, for want of a graphics card.
    bool IsAccelerated() const;

    /// Shows what has been drawn, in step with the display where it can.
    void Present();

private:
    struct Video {
        explicit Video(Mode mode);
        ~Video();
    };

    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
};

}  // namespace engine
