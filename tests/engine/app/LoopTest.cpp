#include <SDL.h>

#include "engine/app/Application.h"
#include "engine/app/Loop.h"
#include "engine/input/Input.h"
#include "engine/input/PointerTarget.h"
#include "engine/input/Screen.h"
#include "engine/render/gl/Window.h"
#include "engine/scene/Clock.h"
#include "support/VirtualDisplay.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

using namespace testing;

struct WithRealWindow {
    support::VirtualDisplay display;
    Window window{"LoopTest", {320, 240}, Window::Mode::Resizable};
};

struct Touchable : Component, PointerTarget {
    explicit Touchable(std::string& story) : story(story) {}
    void PointerPressed() override { story += GetObject().name + " down "; }
    void PointerReleased() override { story += GetObject().name + " up "; }
    std::string& story;
};

struct InAWindow : WithRealWindow, support::WorldTest {
    InAWindow() {
        // The camera sees 10 m from bottom to top, so the boxes lie a quarter of the height off the middle.
        Load(R"(
objects:
  Camera: {at: [0, 0, -10], Camera: {orthographic: true, clear: color}}
  High: {at: [-2.5, 2.5, 0], BoxCollider: }
  Low: {at: [2.5, -2.5, 0], BoxCollider: })");
        for (const char* name : {"High", "Low"}) Find(name).Add<Touchable>(story);
        loop.RunFrame();
    }

    void XDo(const std::string& commands) { display.Do("LoopTest", commands); }
    void RunUntil(const std::function<bool()>& condition) {
        for (int frame = 0; frame < 10 * Loop::topFrameRate && !condition(); ++frame) loop.RunFrame();
    }
    std::string NextTap() {
        RunUntil([&] { return story.ends_with("up "); });
        return std::exchange(story, {});
    }
    static void Push(SDL_Event event) { SDL_PushEvent(&event); }

    std::string story;
    Loop loop{window};
};

TEST_F(InAWindow, ARealClickReachesItsObjectAlsoAfterResizing) {
    XDo("mousemove --window %1 100 60 click --window 0 1");
    EXPECT_EQ(NextTap(), "High down High up ");

    XDo("windowmove %1 0 0 windowsize --sync %1 900 600");
    RunUntil([] { return The<Screen>().size == Int2(900, 600); });
    XDo("mousemove --window %1 600 450 click --window 0 1");
    EXPECT_EQ(NextTap(), "Low down Low up ");

    XDo("windowfocus --sync %1 key --window 0 Escape");
    RunUntil([] { return The<Input>().WasBackPressed(); });
    EXPECT_TRUE(The<Input>().WasBackPressed());

    // A notch turned away from the player.
    XDo("click --window 0 4");
    RunUntil([] { return The<Input>().Wheel() != 0; });
    EXPECT_EQ(The<Input>().Wheel(), 1);
}

TEST_F(InAWindow, MinimisingPausesTheGameAndLiftsTheFinger) {
    Application& application = The<Application>();
    application.OnPause.Add(nullptr, [&](bool paused) { story += paused ? "pause " : "resume "; });
    Push({.tfinger = {.type = SDL_FINGERDOWN, .x = 220 / 320.f, .y = 0.75f}});
    loop.RunFrame();

    const std::int64_t frame = The<Clock>().Frame();
    Push({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}});
    loop.RunFrame();
    loop.RunFrame();
    EXPECT_EQ(The<Clock>().Frame(), frame);

    Push({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_RESTORED}});
    EXPECT_EQ(NextTap(), "Low down pause resume Low up ");

    Push({.type = SDL_QUIT});
    EXPECT_EQ(loop.Run(), 0);
}

TEST_F(InAWindow, ItNeverRunsFasterThanTheTopFrameRate) {
    const auto start = std::chrono::steady_clock::now();
    for (int frame = 0; frame <= Loop::topFrameRate / 2; ++frame) loop.RunFrame();
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(495));
}

}  // namespace
}  // namespace engine
