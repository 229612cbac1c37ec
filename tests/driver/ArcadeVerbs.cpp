#include <fmt/core.h>

#include "driver/Aim.h"
#include "driver/Script.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasInput.h"
#include "engine/canvas/Rectangle.h"
#include "engine/input/Screen.h"

namespace driver {
namespace {

using namespace engine;

/// More taps than the cabinet has games: by then the arrow has gone round without showing it.
constexpr int mostFlips = 12;
/// The strip of games slides for a moment after each tap.
constexpr float settleSeconds = 0.4f;

/// Whether a press at the middle of the object would land on it: it is drawn there, and not cut away by a mask.
bool IsInSight(const Object& object) {
    const auto* rect = object.Get<Rectangle>();
    const auto* canvas = object.GetInParents<Canvas>();
    if (!rect || !canvas || !object.IsShown()) return false;
    const Vec2 middle = canvas->ToScreen(*rect).Center();
    if (!Rect{{}, The<Screen>().size}.Contains(middle)) return false;
    const std::vector<PointerHit> hits = CastPointer(middle);
    return !hits.empty() && hits.front().object->IsWithin(object);
}

/// flip ARROW to PATH: taps the arrow, as a player steps through a row of games, until PATH is the one in sight.
void Flip(Session& session, Words& words) {
    const std::string arrow = words.Take();
    if (!words.Take("to")) throw Failure("write: flip ARROW to PATH");
    const std::string wanted = words.Take();
    for (int flip = 0; flip <= mostFlips; ++flip) {
        bool seen = false;
        AwaitObject(session, wanted, [&](const Object& object) -> Objection {
            seen = IsInSight(object);
            return {};
        });
        if (seen) return;
        TapAt(session, AimAt(session, arrow));
        session.Wait(settleSeconds);
    }
    throw Failure(fmt::format("{} taps on {} never brought {} into sight", mostFlips, arrow, wanted));
}

const bool added = AddVerbs({{"flip", Flip}});

}  // namespace
}  // namespace driver
