#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/app/Loop.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Bitmap.h"
#include "engine/render/gl/Window.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Scenes.h"
#include "launch/Launch.h"
#include "platform/Services.h"
#include "support/Folders.h"
#include "support/VirtualDisplay.h"

namespace driver {

/// A line of a script that did not hold.
struct Failure : std::runtime_error {
    using runtime_error::runtime_error;
};

/// Empty when all is as it should be; otherwise what is not.
using Objection = std::optional<std::string>;

struct Options : launch::Options {
    std::uint64_t seed = 1;
    int fps = 60;
    /// The local date and time at the start.
    std::string now = "2030-01-10 12:00:00";
    /// The device's, which a new player starts in.
    std::string language = "English";
    /// Plays in real time, in a window on a virtual display, with a mouse that xdotool moves.
    bool realWindow = false;
};

/// The real game with no window, on a fixed step. It draws only for a picture.
class Session {
public:
    explicit Session(const Options& options);

    /// What a finger or the back key does next.
    void Feed(const engine::InputEvent& event);
    /// Fails when the game logs an error that was not announced.
    void Step();
    /// Called after every step, until it is replaced.
    void Watch(std::function<void()> watcher) { watch = std::move(watcher); }
    /// For that much game time.
    void Wait(float seconds);
    /// Runs until `check` objects no more; fails with its objection when that takes too long.
    void Await(const std::function<Objection()>& check);
    /// How many frames take that long, and at least one.
    int Frames(float seconds) const;

    /// Errors with this text in them are expected from now on.
    void AllowError(std::string text) { allowedErrors.push_back(std::move(text)); }
    void FailOnErrors();
    /// Whether a line with this text in it has been logged since the last one that this found.
    bool TakeLogged(std::string_view text);

    void Shoot(const std::filesystem::path& file);
    /// The frame as it stands, drawn now.
    engine::Bitmap Picture();
    /// Draws a frame as a picture would be, and gives its draw calls.
    int DrawCalls();
    /// As a player drags the window's corner, or turns a device: the game lays itself out again.
    void Resize(engine::Int2 size);
    /// As a player closes the game and opens it again, with the same data folder. The clock goes on from where it was,
    /// or from the local time given ("2030-01-13 09:00:00"). Nothing of the last run is left but its files.
    void Restart(const std::optional<std::string>& now);

private:
    bool Hear(engine::log::Level level, std::string_view message);
    void StartWorld(engine::WallTime start);

    Options options;
    std::vector<std::string> logged;
    std::vector<std::string> errors;
    std::vector<std::string> allowedErrors;
    engine::log::Listener listener;
    support::TempFolder scratch;
    std::optional<support::VirtualDisplay> display;
    std::optional<engine::Window> window;
    platform::Services services;
    std::optional<engine::World> world;
    std::optional<engine::Loop> loop;
    std::function<void()> watch;
};

/// The one object whose path ends so (those that are shown go first); null, with the reason, unless just one fits.
engine::Object* FindOne(std::string_view path, Objection& objection);

/// Runs until there is just one object whose path ends so (those that are shown go first), and `check` has no objection
/// to it.
void AwaitObject(Session& session, const std::string& path,
                 const std::function<Objection(const engine::Object&)>& check);

/// The same, for two objects: runs until each path names just one, and `check` has no objection to the pair.
void AwaitPair(Session& session, const std::string& path, const std::string& other,
               const std::function<Objection(const engine::Object&, const engine::Object&)>& check);

/// The same, for the first shown `T` on or below that object.
template <class T>
void AwaitComponent(Session& session, const std::string& path, const std::function<Objection(const T&)>& check) {
    AwaitObject(session, path, [&](const engine::Object& object) {
        const T* component = object.IsShown() ? object.GetInTree<T>() : nullptr;
        return component ? check(*component) : "it shows no such thing";
    });
}

}  // namespace driver
