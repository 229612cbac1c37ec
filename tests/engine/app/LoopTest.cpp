#include <set>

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
    /// Where the mouse at this point of the window, counted from its top left, reaches the game.
    static Vec2 PixelAt(int x, int y) { return {x + 0.5f, The<Screen>().size.y - y - 0.5f}; }
    static auto IsPointerAt(Vec2 pixel) {
        return [=] { return glm::distance(The<Input>().Pointer(), pixel) < 0.01f; };
    }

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

// As a piece's slider or a hint's acted-out pull meets it: the finger follows the mouse, and the release goes to what
// was pressed, even over another object.
TEST_F(InAWindow, ARealDragFollowsTheMouseAndEndsWhereItBegan) {
    XDo("mousemove --window %1 100 60 mousedown --window 0 1");
    RunUntil([] { return The<Input>().IsPointerDown(); });
    EXPECT_EQ(std::exchange(story, {}), "High down ");

    XDo("mousemove --window %1 170 130");
    RunUntil(IsPointerAt(PixelAt(170, 130)));
    EXPECT_TRUE(IsPointerAt(PixelAt(170, 130))());
    EXPECT_TRUE(The<Input>().IsPointerDown());

    XDo("mousemove --window %1 220 180 mouseup --window 0 1");
    EXPECT_EQ(NextTap(), "High up ");
    EXPECT_TRUE(IsPointerAt(PixelAt(220, 180))());
}

// The wheel scrolls the list under the mouse, so a mouse that hovers with no button down is the pointer, and no finger.
TEST_F(InAWindow, TheHoveringMouseIsThePointerThatTheWheelTurnsUnder) {
    XDo("mousemove --window %1 240 180");
    RunUntil(IsPointerAt(PixelAt(240, 180)));
    EXPECT_TRUE(IsPointerAt(PixelAt(240, 180))());
    EXPECT_THAT(The<Input>().Fingers(), IsEmpty());

    // Three notches towards the player, which may come in different frames.
    XDo("click --repeat 3 --window 0 5");
    float turned = 0;
    RunUntil([&] { return (turned += The<Input>().Wheel()) <= -3; });
    EXPECT_EQ(turned, -3);
    EXPECT_TRUE(IsPointerAt(PixelAt(240, 180))());
    EXPECT_EQ(story, "");
}

// The developer overlay sees the real mouse first: a press that it takes, and the rest of that press, never reach the
// game, while a press beside it still does.
TEST_F(InAWindow, AnOverlaysClaimTakesTheRealMouseBeforeTheGame) {
    using enum InputEvent::Type;
    std::string claimed;
    std::set<std::int64_t> claimedFingers;
    bool holding = false;
    The<Input>().claim = [&](const InputEvent& event) {
        // The overlay covers the left half.
        if (event.type == Press) holding = event.position.x < 160;
        const bool taken = holding && event.type != Wheel;
        if (taken) {
            claimed += event.type == Press ? "press " : event.type == Move ? "move " : "release ";
            claimedFingers.insert(event.finger);
        }
        if (event.type == Release) holding = false;
        return taken;
    };
    XDo("mousemove --window %1 100 60 click --window 0 1");
    RunUntil([&] { return claimed.ends_with("release "); });
    EXPECT_THAT(claimed, MatchesRegex("press (move )*release "));
    EXPECT_THAT(claimedFingers, SizeIs(1));
    EXPECT_EQ(story, "");

    XDo("mousemove --window %1 220 180 click --window 0 1");
    EXPECT_EQ(NextTap(), "Low down Low up ");
    The<Input>().claim = nullptr;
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
