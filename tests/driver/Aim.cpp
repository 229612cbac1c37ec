#include "driver/Aim.h"

#include <map>
#include <ranges>

#include "core/level/Level.h"
#include "core/pieces/OpenView.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasInput.h"
#include "engine/input/PointerTarget.h"
#include "engine/input/Screen.h"
#include "engine/physics/Collider.h"
#include "puzzles/ballsort/BallSortPuzzle.h"
#include "puzzles/wirelink/WireLinkTile.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/Windows.h"

namespace driver {

using namespace engine;

namespace {

/// The side of the smallest square that a finger can be asked to hit, in canvas units.
constexpr float fingertip = 80;
constexpr int samplesAcross = 24;
/// A picture that drifts by fewer canvas units a second than this is still enough to aim at.
constexpr float stillSpeed = 15;

/// Null unless the object is a rectangle on a canvas.
const Canvas* CanvasFor(const Object& object) {
    return object.Get<Rectangle>() ? object.GetInParents<Canvas>() : nullptr;
}

/// The box around the object's rectangle and hit areas, or its colliders, as the screen shows it; z is the depth.
Bounds Outline(const Object& object) {
    Bounds outline;
    if (const Canvas* canvas = CanvasFor(object)) {
        const auto add = [&](const Rect& area) {
            for (const Vec3 corner : Bounds{{area.min, 0}, {area.max, 0}}.Corners()) {
                outline.Add(Vec3(canvas->ToScreen(object.ToWorld(corner)), 1));
            }
        };
        add(object.Get<Rectangle>()->Area());
        for (const HitTarget* target : object.GetAll<HitTarget>()) add(target->HitArea().value_or(Rect()));
        return outline;
    }
    const Camera* camera = CameraFor(object);
    if (!camera) return outline;
    for (const Collider* collider : object.GetAll<Collider>()) {
        for (const Vec3 corner : collider->WorldBounds().Corners()) outline.Add(camera->WorldToScreen(corner));
    }
    return outline;
}

/// Where a press at a pixel lands for an object: on it, or on what takes it in the object's place.
struct Landing {
    bool onObject = false;
    /// On top; null where nothing takes it.
    const Object* taker = nullptr;
};

/// One cast serves both questions, since each walks the whole interface and every collider under the pixel.
Landing LandingAt(const Object& object, Vec2 pixel) {
    const std::vector<PointerHit> interface = CastPointer(pixel);
    if (!interface.empty()) {
        const Object* top = interface.front().object;
        return top->IsWithin(object) ? Landing{true} : Landing{false, top};
    }
    const std::vector<Collider*> colliders = CollidersAt(pixel);
    const auto isObject = [&](const Collider* hit) { return &hit->GetObject() == &object; };
    if (std::ranges::any_of(colliders, isObject)) return {true};
    return {false, colliders.empty() ? nullptr : &colliders.back()->GetObject()};
}

/// The path of the object that took the most presses.
std::string Most(const std::map<const Object*, int>& takers) {
    return std::ranges::max_element(takers, {}, [](const auto& taker) { return taker.second; })->first->Path();
}

/// Why nothing of the object takes a press, if it is itself the reason.
Objection SwitchedOff(const Object& object) {
    if (const auto* piece = object.Get<orvex::BaseComponent>()) {
        if (!piece->isEnabled) return fmt::format("the piece {} is switched off by the story", object.Path());
        if (!piece->isActive) return fmt::format("the piece {} is not live where the player is", object.Path());
    }
    if (CanvasFor(object)) {
        for (const Object* above = &object; above; above = above->Parent()) {
            for (const CanvasGroup* group : above->GetAll<CanvasGroup>()) {
                if (group->IsRunning() && (group->alpha <= 0 || !group->blocksPointer))
                    return fmt::format("the group {} lets presses through", above->Path());
            }
        }
        const std::vector<HitTarget*> targets = object.GetAll<HitTarget>();
        const bool stops = std::ranges::any_of(targets, [](const HitTarget* target) {
            return dynamic_cast<const Component&>(*target).IsRunning() && target->HitArea();
        });
        return stops || targets.empty() ? Objection() : fmt::format("{} lets presses through", object.Path());
    }
    const std::vector<Collider*> colliders = object.GetAll<Collider>();
    const bool on = std::ranges::any_of(colliders, [](const Collider* collider) { return collider->IsRunning(); });
    return on ? Objection() : fmt::format("the colliders of {} are switched off", object.Path());
}

/// A button that is still appearing, disabled or locked would swallow the press.
Objection Refusal(const Object& object) {
    const Button* button = object.Get<Button>();
    if (!button) return {};
    const auto* custom = object.Get<orvex::CustomButton>();
    if (!button->interactable) return fmt::format("the button {} is switched off", object.Path());
    if (custom && !custom->CanClick())
        return fmt::format("the button {} is still appearing, disabled or locked", object.Path());
    if (const auto* menu = object.GetInParents<orvex::Menu>()) {
        // A screen may keep its way out open while its other buttons wait.
        const bool takes = menu->IsBackButton(*button) ? menu->BackEnabled() : menu->ButtonsEnabled();
        if (!takes) return fmt::format("the menu {} takes no input just now", menu->GetObject().Path());
        return {};
    }
    const auto* windows = object.GetInParents<orvex::Windows>();
    if (windows && !windows->CanBack())
        return fmt::format("the windows {} are still opening or closing", windows->GetObject().Path());
    return {};
}

Objection TryAim(const Object& object, Vec2& aim) {
    if (!object.IsShown()) return "it is hidden";
    if (Objection refusal = Refusal(object)) return "it takes no input: " + *refusal;
    const Bounds outline = Outline(object);
    if (outline.IsEmpty()) return "it has no collider, or no camera draws it";
    const Vec2 low = glm::max(Vec2(outline.min), 0.f);
    const Vec2 cell = (glm::min(Vec2(outline.max), Vec2(The<Screen>().size)) - low) / float{samplesAcross};
    if (cell.x <= 0 || cell.y <= 0 || outline.max.z <= 0) return "it is off screen";

    std::vector<Vec2> hits;
    std::map<const Object*, int> takers;
    Vec2 sum{0};
    for (int i = 0; i < samplesAcross * samplesAcross; ++i) {
        const Vec2 pixel = low + cell * (Vec2(i % samplesAcross, i / samplesAcross) + 0.5f);
        const Landing landing = LandingAt(object, pixel);
        if (landing.onObject) {
            sum += hits.emplace_back(pixel);
        } else if (landing.taker) {
            ++takers[landing.taker];
        }
    }
    if (hits.empty()) {
        if (Objection off = SwitchedOff(object)) return "it is switched off: " + *off;
        if (takers.empty()) return "nothing takes a press where it is drawn";
        return "it is covered by " + Most(takers);
    }

    const float side = std::sqrt(hits.size() * cell.x * cell.y) / CanvasScale();
    if (RoundToInt(side) < fingertip) {
        const std::string rest = takers.empty() ? "" : fmt::format(", and the rest is covered by {}", Most(takers));
        return fmt::format("its hit area is only like {0:.0f} x {0:.0f} canvas units{1}", side, rest);
    }
    const Vec2 middle = sum / static_cast<float>(hits.size());
    aim = LandingAt(object, middle).onObject
              ? middle
              : std::ranges::min(hits, {}, [&](Vec2 hit) { return glm::distance(hit, middle); });
    return {};
}

/// Why a press on it would be lost just now, though it can be hit.
Objection Deafness(const orvex::BaseComponent& piece) {
    const Object& object = piece.GetObject();
    const auto* level = object.GetInParents<orvex::Level>();
    if (!piece.CanBePressed()) return fmt::format("the piece {} takes no press just now", object.Path());
    if (object.Get<orvex::OpenView>() && level && level->IsLocked())
        return fmt::format("the room {} is locked", level->GetObject().Path());
    return {};
}

/// Tells, from frame to frame, whether the camera that draws an object has come to rest.
class CameraWatch {
public:
    bool IsStill(const Object& object) {
        const Camera* camera = CameraFor(object);
        if (!camera) return true;
        const float allowed = stillSpeed * CanvasScale() * The<Clock>().RealDelta();
        const bool isStill = mark && glm::distance(Vec2(camera->WorldToScreen(*mark)), drawnAt) <= allowed;
        // Off the object's middle, which a camera that flies straight at it keeps in one place.
        mark = object.Position() + camera->GetObject().Up();
        drawnAt = camera->WorldToScreen(*mark);
        return isStill;
    }

private:
    std::optional<Vec3> mark;
    Vec2 drawnAt{0};
};

Objection TryPlace(const Object& object, Vec2& place) {
    const Rect screen{{}, The<Screen>().size};
    if (const Canvas* canvas = CanvasFor(object)) {
        place = canvas->ToScreen(*object.Get<Rectangle>()).Center();
        return screen.Contains(place) ? Objection() : "it is off screen";
    }
    const Camera* camera = CameraFor(object);
    if (!camera) return "no camera draws it";
    const Collider* collider = object.Get<Collider>();
    const Vec3 drawn = camera->WorldToScreen(collider ? collider->WorldBounds().Center() : object.Position());
    place = drawn;
    return drawn.z > 0 && screen.Contains(place) ? Objection() : "it is off screen";
}

}  // namespace

const Camera* CameraFor(const Object& object) {
    const Camera* found = nullptr;
    for (const Camera* camera : Camera::All()) {
        if (!camera->target && camera->layers.Has(object.layer)) found = camera;
    }
    return found;
}

Vec2 AimAt(Session& session, const std::string& path) {
    Vec2 aim{0};
    CameraWatch watch;
    AwaitObject(session, path, [&](const Object& object) -> Objection {
        const auto* piece = object.Get<orvex::BaseComponent>();
        const auto* tube = object.Get<orvex::BallSortContainer>();
        const auto* cell = object.Get<orvex::WireLinkTile>();
        if ((piece || tube || cell) && !watch.IsStill(object)) return "the camera is moving";
        if (Objection objection = TryAim(object, aim)) return objection;
        if (tube && (!tube->isEnabled || tube->isBusy)) return "the tube takes no press just now";
        if (cell && !cell->isEnabled) return "the cell takes no press just now";
        return piece ? Deafness(*piece) : Objection();
    });
    return aim;
}

Vec2 PlaceOf(Session& session, const std::string& path) {
    Vec2 place{0};
    AwaitObject(session, path, [&](const Object& object) { return TryPlace(object, place); });
    return place;
}

Vec2 DropPointOn(Session& session, const std::string& path) {
    Vec2 place{0};
    AwaitObject(session, path, [&](const Object& object) -> Objection {
        if (Objection objection = TryPlace(object, place)) return objection;
        const std::vector<PointerHit> interface = CastPointer(place);
        if (interface.empty() || interface.front().object->IsWithin(object)) return {};
        return "it is covered by " + interface.front().object->Path();
    });
    return place;
}

float CanvasScale() {
    const Vec2 ratio = Vec2(The<Screen>().size) / Vec2(Screen::referenceSize);
    return std::min(ratio.x, ratio.y);
}

}  // namespace driver
