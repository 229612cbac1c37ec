/*
 * Turns SDL's events into calls on `Input`, `Screen` and `Application`, then steps and draws the
 * world, paced to `topFrameRate`. A frame handles its waiting events first, so that the step sees
 * fresh input, and a pause found there ends the frame before the world moves. Mouse and touch both
 * become shares of the window, which `ToPixels` turns into pixels counted from the bottom left.
 * The pause itself is kept in `Application`; `lastFrame` is reset with each change of it, so that
 * no step spans the time away.
 */
#include "engine/app/Loop.h"

#include <thread>

#include <SDL.h>

#include "engine/app/Application.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/render/gl/Window.h"

namespace engine {
namespace {

using Type = InputEvent::Type;

/// Real fingers are numbered from zero.
constexpr std::int64_t mouseFinger = -1;
constexpr int pausedWaitMs = 250;
constexpr std::chrono::nanoseconds shortestFrame(1'000'000'000 / Loop::topFrameRate);
/// This much lateness is made up for in the next frame, or every sleep would lower the rate a little.
constexpr std::chrono::milliseconds oversleep(2);

/// From a share of the window, counted from its top left.
Vec2 ToPixels(Vec2 share) {
    // The game's y runs upwards: a share of 0.25 from the top of a 600 pixel high window is y =
    // 450.
    return Vec2(share.x, 1 - share.y) * Vec2(The<Screen>().size);
}

// A held key sends repeats, which must not count as further presses.
bool IsBackKey(const SDL_KeyboardEvent& key) {
    return !key.repeat && (key.keysym.sym == SDLK_ESCAPE || key.keysym.sym == SDLK_AC_BACK);
}

}  // namespace

Loop::Loop(Window& window) : window(window) {
    // Each touch must arrive once, as what it is.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that gives the window focus also counts as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    The<Screen>().size = glm::max(window.Size(), 1);
    float density = 0;
    if (SDL_GetDisplayDPI(0, &density, nullptr, nullptr) == 0 && density > 0) The<Screen>().dotsPerInch = density;
}

int Loop::Run() {
    const Application& application = The<Application>();
    while (!application.ExitCode()) RunFrame();
    return *application.ExitCode();
}

void Loop::RunFrame() {
    const Application& application = The<Application>();
    // Without an event to fill, SDL leaves the event in the queue, so the poll below still gets
    // it.
    if (application.IsPaused()) SDL_WaitEventTimeout(nullptr, pausedWaitMs);
    std::this_thread::sleep_until(nextTurn);
    // Waking 1 ms late keeps the schedule, so the next turn is about 15.7 ms away. Waking 10 ms
    // late counts as only 2, so it is about 14.7 ms away, and lost frames are not made up for in a
    // burst.
    nextTurn = std::max(nextTurn, Time::now() - oversleep) + shortestFrame;

    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
    if (application.IsPaused()) return;

    const Time::time_point now = Time::now();
    World::Current().Step(std::chrono::duration<float>(now - std::exchange(lastFrame, now)).count());
    The<Graphics>().Draw();
    window.Present();
}

void Loop::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return The<Application>().Quit();
        case SDL_APP_WILLENTERBACKGROUND: return SetPaused(true);
        case SDL_APP_DIDENTERFOREGROUND: return SetPaused(false);
        case SDL_WINDOWEVENT: return HandleWindowEvent(event.window.event);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
        case SDL_MOUSEWHEEL: return HandleMouse(event);
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: return HandleTouch(event);
        case SDL_KEYDOWN:
            if (IsBackKey(event.key)) The<Input>().Feed({Type::Back});
            return;
    }
}

void Loop::HandleWindowEvent(int change) {
    switch (change) {
        case SDL_WINDOWEVENT_MINIMIZED: return SetPaused(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: return SetPaused(false);
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED: The<Screen>().size = glm::max(window.Size(), 1); return;
    }
}

void Loop::HandleMouse(const SDL_Event& event) {
    const auto feed = [&](Type type, int x, int y) {
        // Mouse places come in points, which can be larger than pixels, so they are divided by the
        // size in points. The half aims at the middle of a point: x = 0 in a width of 800 is a
        // share of 0.5 / 800.
        const Vec2 share = (Vec2(x, y) + 0.5f) / Vec2(glm::max(window.SizeInPoints(), 1));
        The<Input>().Feed({type, ToPixels(share), mouseFinger});
    };
    if (event.type == SDL_MOUSEWHEEL) {
        The<Input>().Feed({.type = Type::Wheel, .wheel = event.wheel.preciseY});
    } else if (event.type == SDL_MOUSEMOTION) {
        feed(Type::Move, event.motion.x, event.motion.y);
    } else if (event.button.button == SDL_BUTTON_LEFT) {
        feed(event.type == SDL_MOUSEBUTTONDOWN ? Type::Press : Type::Release, event.button.x, event.button.y);
    }
}

void Loop::HandleTouch(const SDL_Event& event) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    // A touch pad's fingers are not on the picture; it reaches the game as the mouse.
    const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(touch.touchId);
    if (device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE) return;
    const Type type = event.type == SDL_FINGERDOWN ? Type::Press
                      : event.type == SDL_FINGERUP ? Type::Release
                                                   : Type::Move;
    // SDL gives a finger's place as a share of the window already.
    The<Input>().Feed({type, ToPixels({touch.x, touch.y}), touch.fingerId});
}

void Loop::SetPaused(bool paused) {
    Application& application = The<Application>();
    if (paused == application.IsPaused()) return;
    // The real releases may not arrive while the game is away, and what was pressed would stay
    // held.
    if (paused) The<Input>().ReleaseAll();
    // The time away is no frame of the game's.
    lastFrame = Time::now();
    // `Application` changes its flag before it raises `OnPause`, so the pause holds even when a
    // listener throws.
    Guarded(nullptr, [&] { application.SetPaused(paused); });
}

}  // namespace engine
