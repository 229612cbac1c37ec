#include <optional>

#include "core/flow/Game.h"
#include "core/level/Level.h"
#include "driver/Script.h"
#include "engine/input/Screen.h"
#include "platform/DataFolder.h"
#include "platform/Services.h"
#include "tools/autoplay/Autoplay.h"
#include "tools/overlay/DeveloperOverlay.h"

namespace driver {
namespace {

using namespace engine;
using orvex::Autoplay;
using orvex::Game;

/// Of the driver's frames. A room played at the slowest takes some minutes of game time.
constexpr float longestPlay = 1200;

Autoplay& TheAutoplay() {
    Autoplay* autoplay = FindFirst<Autoplay>(Hidden::Include);
    if (!autoplay) throw Failure("there is no Autoplay: has the game been launched?");
    return *autoplay;
}

/// Runs until `check` objects no more, for as long as a room may take.
void AwaitPlay(Session& session, const std::function<Objection()>& check) {
    for (int framesLeft = session.Frames(longestPlay); const Objection objection = check(); session.Step()) {
        if (framesLeft-- == 0) throw Failure(*objection);
    }
}

/// autoplay [SCALE] [persist|chapter] [loop N] [unhinted] [verbose] [stops "REASON"]: switches on Autoplay with the
/// hints, as the overlay would, and runs until the level is complete; fails when Autoplay stops first. With `persist`
/// it goes on to the next level by id, with `chapter` in the story's order; with `loop` it plays the level N more
/// times, and waits for all of them. `unhinted` leaves the hints alone, and `verbose` writes each of its steps to the
/// log. With `stops` it runs until Autoplay stops by itself instead, and fails unless that is for the reason given.
void Play(Session& session, Words& words) {
    Autoplay& autoplay = TheAutoplay();
    if (!Game::Instance()->level) throw Failure("no level is being played");
    autoplay.useHints = true;
    autoplay.useHintsRatio = 10;
    autoplay.timeScale = 1;
    std::optional<std::string> reason;
    while (!words.IsEmpty()) {
        if (words.Take("persist")) {
            autoplay.persistBetweenLevels = true;
        } else if (words.Take("chapter")) {
            autoplay.persistBetweenLevels = autoplay.incrementLevelsByChapter = true;
        } else if (words.Take("loop")) {
            autoplay.loopLevel = true;
            autoplay.loopLevelCount = RoundToInt(words.TakeNumber());
        } else if (words.Take("unhinted")) {
            autoplay.useHints = false;
        } else if (words.Take("verbose")) {
            autoplay.logToConsole = true;
        } else if (words.Take("stops")) {
            reason = words.Take();
        } else {
            autoplay.timeScale = words.TakeNumber();
        }
    }

    struct Completions : Referent {
        int count = 0;
    } completions;
    Game::OnLevelStateEvent.Add(&completions, [&](Game::LevelState state, Ref<orvex::Level>) {
        completions.count += state == Game::LevelState::Completed;
    });
    const int wanted = autoplay.loopLevel ? autoplay.loopLevelCount + 1 : 1;
    autoplay.Enable();
    AwaitPlay(session, [&]() -> Objection {
        if (reason) {
            if (completions.count > 0) throw Failure("the level was completed");
            if (autoplay.disabledReason.empty()) return "Autoplay has not stopped";
            if (autoplay.disabledReason != *reason) throw Failure("Autoplay stopped: " + autoplay.disabledReason);
            return {};
        }
        if (completions.count >= wanted) return {};
        if (!autoplay.disabledReason.empty()) throw Failure("Autoplay stopped: " + autoplay.disabledReason);
        return fmt::format("the level was completed {} times of {}", completions.count, wanted);
    });
}

/// expect autoplay stopped "REASON": Autoplay has switched itself off, and says why.
/// expect autoplay on, expect autoplay off: it is switched on and playing, or off.
/// expect autoplay log "TEXT": a line of its log file begins so.
void ExpectAutoplay(Session& session, Words& words) {
    Autoplay& autoplay = TheAutoplay();
    if (words.Take("stopped")) {
        return AwaitPlay(session, [&, reason = words.Take()]() -> Objection {
            if (!autoplay.isEnabled && autoplay.disabledReason == reason) return {};
            return autoplay.disabledReason.empty() ? "it has not stopped by itself"
                                                   : "it stopped: " + autoplay.disabledReason;
        });
    }
    if (words.Take("on")) {
        return session.Await([&] { return autoplay.isEnabled && autoplay.IsRunning() ? Objection() : "it is off"; });
    }
    if (words.Take("off")) {
        return session.Await([&] { return autoplay.isEnabled || autoplay.IsRunning() ? "it is on" : Objection(); });
    }
    if (!words.Take("log")) throw Failure("expected 'stopped', 'on', 'off' or 'log'");
    const std::string line = words.Take();
    platform::DataFolder& files = *platform::Current().files;
    const std::string& file = autoplay.Log().FileName();
    if (!files.Exists(file)) throw Failure(fmt::format("there is no {}", file));
    const std::string text = "\n" + files.Read(file);
    if (text.find("\n" + line) == std::string::npos) {
        throw Failure(fmt::format("{} has no line that begins '{}'; it reads:\n{}", file, line, text));
    }
}

/// overlay: what a developer's start adds, the overlay with Autoplay's window.
/// overlay tap DX DY: a finger's tap on the overlay, at a point in its units from the screen's top right corner (so DX
/// is negative). It fails when the press reaches the game instead.
void Overlay(Session& session, Words& words) {
    if (!words.Take("tap")) {
        orvex::StartDeveloperOverlay();
        return session.Step();
    }
    const float right = words.TakeNumber();
    const Vec2 offset(right, words.TakeNumber());
    const Int2 screen = The<Screen>().size;
    const float scale = orvex::DeveloperOverlay::ScaleFor(screen);
    const Vec2 pixel(static_cast<float>(screen.x) + offset.x * scale, static_cast<float>(screen.y) - offset.y * scale);
    session.Feed({InputEvent::Type::Press, pixel});
    session.Step();
    session.Step();
    if (!The<Input>().Fingers().empty()) throw Failure("the press went through the overlay to the game");
    session.Feed({InputEvent::Type::Release, pixel});
    session.Step();
    session.Step();
}

const bool added = AddVerbs({{"autoplay", Play}, {"expect autoplay", ExpectAutoplay}, {"overlay", Overlay}});

}  // namespace
}  // namespace driver
