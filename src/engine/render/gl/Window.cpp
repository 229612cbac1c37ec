/*
 * Opens an SDL window with an OpenGL ES 3 context, hidden when the mode is Offscreen. The
 * constructor keeps a fixed order: the video subsystem, the context attributes, the window, then
 * the context, which becomes current for later GL calls. Members are destroyed in reverse, so the
 * context goes before its window and the window before the subsystem. A count of fully built
 * windows answers IsOpen.
 */
#include "engine/render/gl/Window.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>
#include <utility>

#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/core.h>

#include "engine/render/gl/DriverSetUp.h"

namespace engine {
namespace {

constexpr Int2 smallestSize{480, 270};
constexpr std::string_view softwareRenderers[] = {"llvmpipe", "softpipe", "SwiftShader"};

// SDL reads these when it creates the window and context, so they are set first. The bit sizes are
// minimums.
constexpr std::pair<SDL_GLattr, int> contextAttributes[] = {
    {SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES},
    {SDL_GL_CONTEXT_MAJOR_VERSION, 3},
    {SDL_GL_CONTEXT_MINOR_VERSION, 0},
    {SDL_GL_RED_SIZE, 8},
    {SDL_GL_GREEN_SIZE, 8},
    {SDL_GL_BLUE_SIZE, 8},
    {SDL_GL_DEPTH_SIZE, 24},
};

std::runtime_error Failure(std::string_view what) {
    return std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

Uint32 Flags(Window::Mode mode) {
    if (mode == Window::Mode::Offscreen) return SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN;
    const Uint32 shown = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    return mode == Window::Mode::Fullscreen ? shown | SDL_WINDOW_FULLSCREEN_DESKTOP : shown;
}

/// There is one at a time, but a test may open the next before the last has closed.
int openWindows = 0;

}  // namespace

Window::Video::Video(Mode mode) {
    if (mode == Mode::Offscreen) {
        // SDL chooses its driver during initialisation, so the hint comes first; override priority
        // beats an environment variable.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Nobody reads the events of a window that is never shown, so Ctrl-C must not become one.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw Failure("cannot open a display");
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // Otherwise a later window meant for the screen would still get the offscreen driver.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
}

Window::Window(const std::string& title, Int2 size, Mode mode)
    : video(mode), window(nullptr, SDL_DestroyWindow), context(nullptr, SDL_GL_DeleteContext) {
    // With no display SDL falls back on its offscreen driver, and the game would run unseen.
    if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") {
        throw std::runtime_error("cannot open a display (neither DISPLAY nor WAYLAND_DISPLAY leads to one)");
    }

    const gl::DriverSetUp setUp;
    for (const auto& [attribute, value] : contextAttributes) SDL_GL_SetAttribute(attribute, value);
    window.reset(
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, Flags(mode)));
    if (window) context.reset(SDL_GL_CreateContext(window.get()));
    // Without a window no context is tried, so this one test covers both failures, and Failure
    // adds SDL's own reason.
    if (!context) throw Failure("cannot draw: the graphics driver offers no OpenGL ES 3.0 window");

    if (mode != Mode::Offscreen) {
        // The minimum never exceeds the size asked for, axis by axis: 400x600 gives 400x270.
        const Int2 smallest = glm::min(size, smallestSize);
        SDL_SetWindowMinimumSize(window.get(), smallest.x, smallest.y);
        SDL_GL_SetSwapInterval(1);
    }
    // Comes after everything that can throw, because a constructor that throws never runs ~Window
    // to count back down.
    ++openWindows;
}

Window::~Window() {
    --openWindows;
}

bool Window::IsOpen() {
    return openWindows > 0;
}

Int2 Window::Size() const {
    Int2 size{0};
    SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
    return size;
}

Int2 Window::SizeInPoints() const {
    Int2 size{0};
    SDL_GetWindowSize(window.get(), &size.x, &size.y);
    return size;
}

bool Window::IsMinimized() const {
    return SDL_GetWindowFlags(window.get()) & SDL_WINDOW_MINIMIZED;
}

bool Window::IsAccelerated() const {
    const std::string_view renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // Searches within the string, since drivers add versions and other details around the name.
    return std::ranges::none_of(softwareRenderers, [&](auto name) { return renderer.find(name) != renderer.npos; });
}

void Window::Present() {
    SDL_GL_SwapWindow(window.get());
}

}  // namespace engine
