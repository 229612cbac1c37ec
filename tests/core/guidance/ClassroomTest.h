/*
 * Runs the game with a story of one level and turns finger strokes into input events, so that
 * tests play as a player does. Enter has to come first: it writes the files, starts the game and
 * sets the level that the other helpers read. Strokes are given in screen pixels, worked out from
 * world positions through the camera that draws the object, and end with a wait for their
 * consequences.
 */
#pragma once

#include <fmt/core.h>

#include "core/inventory/Inventory.h"
#include "core/level/Level.h"
#include "core/level/View.h"
#include "core/pieces/BaseComponent.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "support/game/RunningGameTest.h"

namespace orvex {

/// The whole game, played by finger in the template Classroom.
class ClassroomTest : public support::RunningGameTest {
protected:
    /// With these entries added to its `objects`.
    static std::string Room(std::string_view objects) { return fmt::format("use: Classroom\nobjects:\n  {}", objects); }

    void Enter(std::string_view objects = "Bell: {}") {
        Write("Settings/Story.yaml", "{class: SceneSettings, chapters: [{name: Only, levels: [{id: 60}]}]}");
        Write("Scenes/Level60.yaml", Room(objects));
        Start();
        GoTo("Level60");
        Wait(3);
        level = Find("Level60").Get<Level>();
    }

    // The path must lead to an object that has a T, since the result is dereferenced unchecked.
    template <class T>
    T& Get(std::string_view path) const {
        return *Find(path).Get<T>();
    }

    static engine::Vec2 PixelOf(engine::Vec3 point) { return engine::Camera::Main()->WorldToScreen(point); }
    engine::Vec2 PixelOf(std::string_view path) const {
        return PixelOf(Get<engine::Collider>(path).WorldBounds().Center());
    }
    // The copy in the tray is seen by the inventory's own camera, so PixelOf, which asks the main
    // one, would give a wrong place.
    engine::Vec2 KeyInTray() const { return level->inventory->uiCamera->WorldToScreen(Find("KeyCopy").Position()); }

    /// Then waits for what comes of it.
    void Stroke(engine::Vec2 from, engine::Vec2 to) {
        using enum engine::InputEvent::Type;
        constexpr int moves = 12;
        engine::The<engine::Input>().Feed({Press, from});
        // The factor runs from 0 to 2: move 6 is halfway, move 12 reaches the end and the rest go
        // beyond 1. The Step before each move gives the press a frame of its own.
        for (int move = 0; move <= 2 * moves; ++move) {
            Step();
            engine::The<engine::Input>().Feed({Move, engine::Lerp(from, to, 1.f * move / moves)});
        }
        engine::The<engine::Input>().Feed({Release, to});
        Wait(2.5f);
    }
    void Tap(std::string_view path) { Stroke(PixelOf(path), PixelOf(path)); }
    void PullDrawer() { Stroke(PixelOf(Find("Drawer").Position()), PixelOf(Find("Drawer").ToWorld({0, 0, -0.5f}))); }
    void GoBack() {
        level->GoBack();
        Wait(2.5f);
    }

    std::string Where() const { return level->IsInView() ? level->currentView->GetObject().name : "orbit"; }

    // Turns null when the level is unloaded, as by another GoTo.
    engine::Ref<Level> level;
};

}  // namespace orvex
