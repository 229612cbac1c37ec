#include "core/guidance/HintPointer.h"

#include <cmath>

#include "core/OrvexUtils.h"
#include "core/flow/Game.h"
#include "core/guidance/Gesture.h"
#include "core/guidance/HintLocation.h"
#include "core/level/Level.h"
#include "core/level/View.h"
#include "core/pieces/ComponentController.h"
#include "core/pieces/OpenView.h"
#include "engine/input/PointerTarget.h"
#include "engine/input/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Class.h"
#include "engine/scene/Clock.h"

namespace orvex {

using namespace engine;
using enum TutorialPointer::PointerType;

namespace {

/// A drag acted out: a rest where the finger goes down, the stroke, a rest where it lifts.
constexpr float holdSeconds = 0.35f;
constexpr float strokeSeconds = 0.9f;
constexpr float cycleSeconds = 2 * holdSeconds + strokeSeconds;

Ref<View> ViewHolding(const Level& level, const BaseComponent& piece) {
    for (const Ref<View>& view : level.views) {
        const Ref<ComponentController> controller = view ? view->Controller() : nullptr;
        const auto holds = [&](const Ref<BaseComponent>& held) { return held.Get() == &piece; };
        if (controller && std::ranges::any_of(controller->components, holds)) return view;
    }
    return nullptr;
}

Ref<OpenView> OpenerInto(const Level& level, const Ref<View>& view) {
    const auto leadsIn = [&](const Ref<OpenView>& opener) { return opener && opener->view == view; };
    const auto opener = std::ranges::find_if(level.interactables, leadsIn);
    return opener == level.interactables.end() ? nullptr : *opener;
}

Vec2 ToPixel(TutorialPointer::PointerType type, Vec3 point, bool isStart) {
    // An item's slot is on the interface already.
    if (type == Use && isStart) return point;
    return OrvexUtils::WorldToCanvasPosition(point);
}

/// Where a press lands on the piece, looked for in rings round its aim when something else is drawn over that.
constexpr int rings = 4;
constexpr int ringSpots = 8;
constexpr float ringStep = 22;
/// How often that is looked for again, in seconds.
constexpr float reachRefresh = 0.25f;

bool Reaches(const Object& piece, Vec2 pixel) {
    return std::ranges::any_of(CollidersAt(pixel), [&](const Collider* hit) { return &hit->GetObject() == &piece; });
}

Vec2 NudgeToReach(const Object& piece, Vec2 pixel) {
    if (Reaches(piece, pixel)) return Vec2(0);
    for (int ring = 1; ring <= rings; ++ring) {
        for (int spot = 0; spot < ringSpots; ++spot) {
            const float angle = 2 * glm::pi<float>() * spot / ringSpots;
            const Vec2 nudge = ring * ringStep * Vec2(std::cos(angle), std::sin(angle));
            if (Reaches(piece, pixel + nudge)) return nudge;
        }
    }
    // Covered all round: the arrow still shows where it is.
    return Vec2(0);
}

/// Where along the acted-out gesture the arrow is, from 0 to 1.
float Stroke(float seconds) {
    const float t = std::fmod(seconds, cycleSeconds) - holdSeconds;
    const float share = std::clamp(t / strokeSeconds, 0.f, 1.f);
    return share * share * (3 - 2 * share);
}

}  // namespace

ENGINE_CLASS(HintPointer);
void HintPointer::Describe(Class<HintPointer>&) {}

void HintPointer::Show(const Hint& shown) {
    Show(&shown.component->GetObject(), false);
    hint = shown;
}

void HintPointer::Show(Ref<Object> newTarget, bool isUI) {
    hint.reset();
    target = newTarget;
    targetIsUI = isUI;
    shownFor = 0;
    lastAimed = nullptr;
    reachNudge = Vec2(0);
    GetObject().SetActive(true);
    UpdatePosition();
}

void HintPointer::Hide() {
    GetObject().SetActive(false);
    hint.reset();
    target = nullptr;
}

Ref<BaseComponent> HintPointer::Aimed() const {
    const Ref<Level> level = Game::Instance() ? Game::Instance()->level : nullptr;
    if (!hint || !hint->component || !level) return hint ? hint->component : nullptr;
    // An opener leads into the hint's view; it stands in the view that holds it, or in the room.
    const bool opens = hint->hintType == Hint::HintType::OpenView;
    const Ref<View> here = level->IsInView() ? level->currentView : nullptr;
    Ref<BaseComponent> aimed = hint->component;
    for (Ref<View> shut = opens ? ViewHolding(*level, *aimed) : hint->view; shut != here; shut = shut->parentView) {
        // Off the way to it, the way is back.
        if (!shut) return nullptr;
        const Ref<OpenView> opener = OpenerInto(*level, shut);
        if (!opener) break;
        aimed = opener;
    }
    return aimed;
}

Vec2 HintPointer::Tip() const {
    return tip;
}

void HintPointer::LateUpdate() {
    shownFor += The<Clock>().Delta();
    sinceReach += The<Clock>().Delta();
    UpdatePosition();
}

void HintPointer::UpdatePosition() {
    if (!target || !Camera::Main()) return;
    Vec2 pixel{0};
    const Ref<BaseComponent> aimed = Aimed();
    if (hint && !aimed && wayBack) {
        tip = pixel = wayBack->Position();
    } else if (aimed) {
        // A new place to point at is shown from the start of its gesture.
        if (std::exchange(lastAimed, aimed) != aimed) {
            shownFor = 0;
            sinceReach = reachRefresh;
        }
        const Ref<Level> level = Game::Instance()->level;
        const Gesture gesture = Gesture::For(*aimed, level ? level->inventory.Get() : nullptr);
        const float along = gesture.type == Tap ? 0 : Stroke(shownFor);
        Vec3 point = Lerp(gesture.start, gesture.end, along);
        if (gesture.turn) {
            const Gesture::Turn& turn = *gesture.turn;
            point = turn.center + AngleAxis(turn.degrees * along, turn.axis) * (gesture.start - turn.center);
        }
        const Vec2 from = ToPixel(gesture.type, gesture.start, true);
        const Vec2 to = ToPixel(gesture.type, gesture.end, false);
        pixel = gesture.type == Use ? Lerp(from, to, along) : ToPixel(gesture.type, point, false);
        if (sinceReach >= reachRefresh && gesture.type != Use) {
            sinceReach = 0;
            reachNudge = NudgeToReach(aimed->GetObject(), from);
        }
        const Vec2 nudge = gesture.type == Use ? Vec2(0) : reachNudge;
        pixel += nudge;
        tip = from + nudge;
    } else {
        const Vec3 aim = HintLocation::On(*target);
        tip = pixel = targetIsUI ? Vec2(aim) : Vec2(OrvexUtils::WorldToCanvasPosition(aim));
    }
    const Vec2 screen = The<Screen>().size;
    tip = glm::clamp(tip, Vec2(0), screen);
    GetObject().SetPosition({glm::clamp(pixel, Vec2(0), screen), 0});
}

}  // namespace orvex
