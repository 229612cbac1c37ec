#include "driver/Aim.h"
#include "driver/Script.h"
#include "engine/canvas/SliderBar.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "levels/drag/Rotator.h"
#include "levels/drag/Slider.h"
#include "levels/scripts/Level52.h"

// These look at where a piece and its track are drawn, as a player does, and then only move the pointer.

namespace driver {
namespace {

using namespace engine;
using enum InputEvent::Type;

constexpr float slideSeconds = 0.5f;
constexpr float degreesPerSecond = 240;
constexpr float restSeconds = 0.3f;
/// In canvas units from the pivot: where a finger takes hold at the nearest, and the circle that it then draws.
constexpr float nearestGrip = 20;
constexpr float circleRadius = 120;
constexpr float progressTolerance = 0.02f;

/// One finger along a path, which gives a pixel for each share of the way.
void Trace(Session& session, float seconds, const std::function<Vec2(float)>& path) {
    const auto feed = [&](InputEvent::Type type, float t) {
        const Vec2 pixel = path(t);
        if (!Rect{{}, The<Screen>().size}.Contains(pixel)) throw Failure("the finger would leave the screen");
        session.Feed({type, pixel});
        session.Step();
    };
    feed(Press, 0);
    const int moving = session.Frames(seconds);
    for (int frame = 1, frames = session.Frames(seconds + restSeconds); frame <= frames; ++frame) {
        feed(Move, Clamp01(static_cast<float>(frame) / moving));
    }
    feed(Release, 1);
}

/// The pixels that a finger must travel. A track that leads into the picture is drawn short, and needs more than that.
Vec2 StrokeTo(const orvex::Slider& slider, float progress) {
    const Object& object = slider.GetObject();
    const Camera& camera = *CameraFor(object);
    const Vec3 local = Lerp(slider.startPosition, slider.endPosition, progress);
    const Vec3 way = (object.Parent() ? object.Parent()->ToWorld(local) : local) - object.Position();
    const Vec3 depth = camera.GetObject().Forward();
    const Vec3 across = way - depth * glm::dot(way, depth);
    if (Normalized(across) == Vec3(0)) return Vec2(0);
    const Vec3 stroke = across * glm::dot(way, way) / glm::dot(across, across);
    return camera.WorldToScreen(object.Position() + stroke) - camera.WorldToScreen(object.Position());
}

/// slide PATH to PROGRESS
void Slide(Session& session, Words& words) {
    const std::string path = words.Take();
    if (!words.Take("to")) throw Failure("expected 'to PROGRESS'");
    const float progress = words.TakeNumber();
    const Vec2 from = AimAt(session, path);
    Vec2 stroke{0};
    AwaitComponent<orvex::Slider>(session, path, [&](const orvex::Slider& slider) {
        stroke = StrokeTo(slider, progress);
        return Objection();
    });
    Trace(session, slideSeconds, [&](float t) { return from + stroke * t; });
}

/// Clockwise on the screen.
void TurnBy(Session& session, const std::string& path, float degrees) {
    const Vec2 aim = AimAt(session, path);
    Vec2 pivot{0};
    AwaitObject(session, path, [&](const Object& object) {
        pivot = CameraFor(object)->WorldToScreen(object.Position());
        return Objection();
    });
    const float startAngle = std::atan2(aim.y - pivot.y, aim.x - pivot.x);
    const float grip = std::max(glm::distance(aim, pivot), nearestGrip * CanvasScale());
    Trace(session, std::abs(degrees) / degreesPerSecond, [&](float t) {
        const float angle = startAngle - glm::radians(degrees) * t;
        const float radius = Lerp(grip, std::max(grip, circleRadius * CanvasScale()), t);
        return pivot + Vec2(std::cos(angle), std::sin(angle)) * radius;
    });
}

/// turn PATH by DEGREES: clockwise on the screen.
void Turn(Session& session, Words& words) {
    const std::string path = words.Take();
    if (!words.Take("by")) throw Failure("expected 'by DEGREES'");
    TurnBy(session, path, words.TakeNumber());
}

/// upright PATH: a wheel of the post office's symbol lock, wound forwards until the first of its two symbols stands
/// upright and back until the second does, as far as a player who looks at them would. They start as the level's
/// random source turns them.
void Upright(Session& session, Words& words) {
    constexpr int quarters = 4;
    const std::string path = words.Take();
    int forwards = 0;
    int back = 0;
    AwaitObject(session, path, [&](const Object& object) -> Objection {
        const auto* wheel = object.GetInTree<orvex::Rotator>();
        for (const orvex::Level52* lock : FindAll<orvex::Level52>()) {
            const int first = lock->FirstSymbolOf(wheel);
            if (first < 0 || lock->snapPositions.size() < quarters) continue;
            forwards = (quarters - lock->snapPositions[first]) % quarters;
            back = lock->snapPositions[first + 1];
            return {};
        }
        return "it is no wheel of a symbol lock";
    });
    if (forwards) TurnBy(session, path, 90.f * forwards);
    if (back) TurnBy(session, path, -90.f * back);
}

/// expect progress PATH PROGRESS: of a slider or rotator, or of a slider of the interface.
void Progress(Session& session, Words& words) {
    const std::string path = words.Take();
    const float expected = words.TakeNumber();
    const auto isNear = [&](float value) { return std::abs(value - expected) <= progressTolerance; };
    AwaitObject(session, path, [&](const Object& object) -> Objection {
        if (!object.IsShown()) return "it shows no such thing";
        if (const auto* piece = object.GetInTree<orvex::Draggable>()) {
            if (isNear(piece->progress) && isNear(piece->targetProgress)) return {};
            return fmt::format("its progress is {}", piece->progress);
        }
        if (const auto* bar = object.GetInTree<SliderBar>()) {
            if (isNear(bar->GetValue())) return {};
            return fmt::format("its value is {}", bar->GetValue());
        }
        return "it shows no such thing";
    });
}

const bool added = AddVerbs({
    {"slide", Slide},
    {"turn", Turn},
    {"upright", Upright},
    {"expect progress", Progress},
});

}  // namespace
}  // namespace driver
