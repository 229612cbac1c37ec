#pragma once

#include <chrono>

union SDL_Event;

namespace engine {

class Window;

/// Runs the current world in a window: its events go to `Input`, `Screen` and `Application`, and each update is drawn.
class Loop {
public:
    static constexpr int topFrameRate = 60;

    explicit Loop(Window& window);

    /// Until the game quits or the window is closed. Returns the program's exit code.
    int Run();
    /// Waits for the frame's turn, then runs and draws it. While the game is paused it only waits for events a little.
    void RunFrame();

private:
    using Time = std::chrono::steady_clock;

    void Handle(const SDL_Event& event);
    void HandleWindowEvent(int change);
    void HandleMouse(const SDL_Event& event);
    void HandleTouch(const SDL_Event& event);
    void SetPaused(bool paused);

    Window& window;
    Time::time_point lastFrame = Time::now();
    Time::time_point nextTurn = Time::now();
};

}  // namespace engine
