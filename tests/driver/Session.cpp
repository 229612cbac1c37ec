/*
 * Runs the game one frame at a time for a script, either by stepping the world directly or, with a
 * real window, through the loop and a virtual display that input is sent to. Waiting of every kind
 * here comes down to Step, which finishes pending online answers, runs a frame, throws if the game
 * logged an unexpected error, and then calls the watcher. Log lines arrive through Hear, which
 * only stores them; FailOnErrors and TakeLogged use them up later. Objects are looked up by path
 * again on each check, so no pointer is kept from one frame to the next.
 */
#include "driver/Session.h"

#include <iomanip>
#include <sstream>

#include "engine/assets/Assets.h"
#include "engine/base/Names.h"
#include "engine/base/Random.h"
#include "engine/input/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/render/Png.h"
#include "platform/desktop/Desktop.h"
#include "platform/desktop/WebOnline.h"
#include "support/FakeServices.h"

namespace driver {

using namespace engine;

namespace {

/// Real seconds; long enough for a fade, a load and an opening flight in a row.
constexpr float patience = 15;

WallTime ParseLocalTime(const std::string& text) {
    // With -1, mktime works out for itself whether daylight saving applies on that date.
    std::tm parts{.tm_isdst = -1};
    std::istringstream words(text);
    words >> std::get_time(&parts, "%Y-%m-%d %H:%M:%S");
    if (!words)
        throw std::invalid_argument(fmt::format("'{}' is no time: write one like \"2030-01-10 01:30:00\"", text));
    return std::chrono::system_clock::from_time_t(std::mktime(&parts));
}

/// As in content, a path may skip levels.
std::vector<Object*> Match(std::string_view path, Hidden hidden) {
    // The path as written wins. Only when it finds nothing is the last name split off and looked
    // for at any depth below whatever the rest matches: Menu/Play then also finds Menu/Panel/Play.
    std::vector<Object*> found = FindObjects(path, hidden);
    const std::size_t slash = path.rfind('/');
    if (!found.empty() || slash == path.npos) return found;
    for (const Object* above : Match(path.substr(0, slash), hidden)) {
        for (Object* object : above->Tree(hidden)) {
            if (object != above && object->name == path.substr(slash + 1)) found.push_back(object);
        }
    }
    return found;
}

}  // namespace

Object* FindOne(std::string_view path, Objection& objection) {
    // A hidden object counts only when no shown one matches, so a hidden twin doesn't make a path
    // ambiguous.
    std::vector<Object*> found = Match(path, Hidden::Skip);
    if (found.empty()) found = Match(path, Hidden::Include);
    if (found.size() == 1) return found.front();

    if (found.empty()) {
        std::vector<std::string> names;
        for (const Object* object : The<Scenes>().Objects(Hidden::Include)) names.push_back(object->name);
        objection = UnknownNameMessage("object", path, names);
    } else {
        objection = fmt::format("'{}' could be {} or {}", path, found[0]->Path(), found[1]->Path());
    }
    return nullptr;
}

// The listener is declared after the lists that Hear fills, so it is destroyed before them.
Session::Session(const Options& options)
    : options(options), listener([this](log::Level level, std::string_view message) { return Hear(level, message); }) {
    // The parameter hides the member of the same name. Only the member learns of the scratch
    // folder, hence this->options below.
    if (options.dataDir.empty()) this->options.dataDir = scratch.Path();
    platform::UseDesktopServices(services, {this->options.dataDir, options.remoteConfig});
    // A walkthrough neither depends on this machine's language nor opens its browser.
    auto device = std::make_unique<support::FakeDevice>();
    device->language = options.language;
    services.device = std::move(device);
    StartWorld(ParseLocalTime(options.now));

    if (!options.realWindow) return;
    display.emplace();
    loop.emplace(window.emplace(launch::title, options.size, Window::Mode::Resizable));
}

// Serves both the first start and Restart. The services are not made anew here, so what a script
// has done to them outlasts a restart, while the random seed starts over.
void Session::StartWorld(WallTime start) {
    world.emplace();
    services.AnswerInWorld();
    std::vector<std::filesystem::path> folders = Assets::ProgramFolders();
    folders.insert(folders.begin(), support::TestsPath("Assets"));
    world->Install<Assets>(folders);
    world->Install<Random>(options.seed);
    // The date follows the world's clock, not the machine's: a start at 12:00:00 plus 90 seconds
    // reads 12:01:30. The clock is looked up at each call, as it is still being installed here.
    world->Install<Clock>([start] {
        const std::chrono::duration<double> played(The<Clock>().RealNow());
        return start + std::chrono::duration_cast<WallTime::duration>(played);
    });
    The<Screen>().size = options.size;
}

void Session::Restart(const std::optional<std::string>& now) {
    if (display || window) throw Failure("a run that has a window or a picture can't be restarted");
    // The clock lives in the world, so it has to be read before the reset.
    const WallTime start = now ? ParseLocalTime(*now) : The<Clock>().Wall();
    world.reset();
    // Errors logged while the old world was being destroyed fail here, before a new one starts.
    FailOnErrors();
    StartWorld(start);
}

void Session::Feed(const InputEvent& event) {
    using enum InputEvent::Type;
    if (!display) return The<Input>().Feed(event);
    if (event.finger != 0) throw Failure("a mouse is only one finger");
    if (event.type == Back) return display->Do(launch::title, "windowfocus --sync %1 key --window 0 Escape");

    // The game counts y from the bottom and the display from the top: in a window 1080 high, 1000
    // becomes 80.
    const Int2 point(event.position.x, The<Screen>().size.y - event.position.y);
    if (event.type == Wheel) {
        // The wheel's buttons: 4 away from the player, 5 towards.
        const std::string clicks =
            fmt::format("click --repeat {} --window 0 {}", RoundToInt(std::abs(event.wheel)), event.wheel > 0 ? 4 : 5);
        return display->Do(launch::title, fmt::format("mousemove --window %1 {} {} {}", point.x, point.y, clicks));
    }
    // Any other event, such as a move, leaves this empty and only moves the mouse.
    const char* button = event.type == Press     ? "mousedown --window 0 1"
                         : event.type == Release ? "mouseup --window 0 1"
                                                 : "";
    display->Do(launch::title, fmt::format("mousemove --window %1 {} {} {}", point.x, point.y, button));
}

void Session::Step() {
    // Frames here take no real time, so the frame in which a server's answer arrives would be a matter of chance.
    dynamic_cast<platform::WebOnline&>(*services.online).Finish();
    loop ? loop->RunFrame() : world->Step(1.f / options.fps);
    FailOnErrors();
    if (watch) watch();
}

void Session::Wait(float seconds) {
    const Clock& clock = The<Clock>();
    for (const double due = clock.Now() + seconds; !clock.HasReached(due);) {
        // At a time scale of 0 the due time would never come, so Await bounds the standstill and
        // fails if it lasts.
        if (clock.timeScale == 0) Await([&] { return clock.timeScale > 0 ? Objection() : "game time stands still"; });
        Step();
    }
}

void Session::Await(const std::function<Objection()>& check) {
    // The check comes before the first step, so what already holds costs no frame. At 60 frames a
    // second, patience allows 900 steps, and the check after the last of them still counts.
    for (int framesLeft = Frames(patience); const Objection objection = check(); Step()) {
        if (framesLeft-- == 0) throw Failure(*objection);
    }
}

int Session::Frames(float seconds) const {
    // At 60 frames a second, .2 seconds are 12 frames, and .001 would round to none without the
    // minimum.
    return std::max(1, RoundToInt(seconds * options.fps));
}

void Session::FailOnErrors() {
    // Only the first error is reported; the exchange drops the rest, so they can't fail a later
    // line.
    if (!errors.empty()) throw Failure("the game logged: " + std::exchange(errors, {}).front());
}

bool Session::TakeLogged(std::string_view text) {
    const auto line = std::ranges::find_if(logged, [&](auto& message) { return message.find(text) != message.npos; });
    if (line == logged.end()) return false;
    // Everything up to the match goes too, so lines must be asked for in the order they were
    // logged. A search that finds nothing drops nothing.
    logged.erase(logged.begin(), line + 1);
    return true;
}

void Session::Shoot(const std::filesystem::path& file) {
    SavePng(Picture(), file);
}

Bitmap Session::Picture() {
    // The offscreen window stays once made, and from then on Restart and Resize refuse to run.
    if (!window) window.emplace(launch::title, options.size, Window::Mode::Offscreen);
    return The<Graphics>().Capture();
}

int Session::DrawCalls() {
    if (!window) window.emplace(launch::title, options.size, Window::Mode::Offscreen);
    The<Graphics>().Capture();
    return The<Graphics>().DrawCalls();
}

void Session::Resize(Int2 size) {
    if (window && !display) throw Failure("a picture has been taken at the old size");
    options.size = size;
    if (!display) {
        The<Screen>().size = size;
        return Step();
    }
    display->Do(launch::title, fmt::format("windowsize --sync %1 {} {}", size.x, size.y));
    // The display resizes the window in its own time, so this waits until the game itself reports
    // the new size.
    Await([&] {
        const Int2 now = The<Screen>().size;
        return now == size ? Objection() : fmt::format("the window is {}x{}", now.x, now.y);
    });
}

bool Session::Hear(log::Level level, std::string_view message) {
    logged.emplace_back(message);
    if (level != log::Level::Error) return false;
    const auto isIn = [&](const std::string& text) { return message.find(text) != message.npos; };
    if (std::ranges::any_of(allowedErrors, isIn)) return true;
    // Kept rather than thrown, so the game code that logged it runs on until FailOnErrors is next
    // called.
    errors.emplace_back(message);
    return false;
}

void AwaitObject(Session& session, const std::string& path, const std::function<Objection(const Object&)>& check) {
    session.Await([&] {
        Objection objection;
        const Object* object = FindOne(path, objection);
        return object ? check(*object) : objection;
    });
}

void AwaitPair(Session& session, const std::string& path, const std::string& other,
               const std::function<Objection(const Object&, const Object&)>& check) {
    // Both objects are found within the same check, so the pair is compared as it stands in one
    // frame.
    AwaitObject(session, path, [&](const Object& object) -> Objection {
        Objection objection;
        const Object* found = FindOne(other, objection);
        return found ? check(object, *found) : objection;
    });
}

}  // namespace driver
