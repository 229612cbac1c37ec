#include "driver/Aim.h"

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

bool PressReaches(const Object& object, Vec2 pixel) {
    const std::vector<PointerHit> interface = CastPointer(pixel);
    if (!interface.empty()) return interface.front().object->IsWithin(object);
    return std::ranges::any_of(CollidersAt(pixel), [&](const Collider* hit) { return &hit->GetObject() == &object; });
}

/// A button that is still appearing, disabled or locked would swallow the press.
bool IsRefusing(const Object& object) {
    const Button* button = object.Get<Button>();
    if (!button) return false;
    const auto* custom = object.Get<orvex::CustomButton>();
    if (!button->interactable || (custom && !custom->CanClick())) return true;
    if (const auto* menu = object.GetInParents<orvex::Menu>()) {
        return !(menu->IsBackButton(*button) ? menu->BackEnabled() : menu->ButtonsEnabled());
    }
    const auto* windows = object.GetInParents<orvex::Windows>();
    return windows && !windows->CanBack();
}

Objection TryAim(const Object& object, Vec2& aim) {
    if (!object.IsShown()) return "it is hidden";
    if (IsRefusing(object)) return "it takes no input";
    const Bounds outline = Outline(object);
    if (outline.IsEmpty()) return "it has no collider, or no camera draws it";
    const Vec2 low = glm::max(Vec2(outline.min), 0.f);
    const Vec2 cell = (glm::min(Vec2(outline.max), Vec2(The<Screen>().size)) - low) / float{samplesAcross};
    if (cell.x <= 0 || cell.y <= 0 || outline.max.z <= 0) return "it is off screen";

    std::vector<Vec2> hits;
    Vec2 sum{0};
    for (int i = 0; i < samplesAcross * samplesAcross; ++i) {
        const Vec2 pixel = low + cell * (Vec2(i % samplesAcross, i / samplesAcross) + 0.5f);
        if (PressReaches(object, pixel)) sum += hits.emplace_back(pixel);
    }
    if (hits.empty()) return "it is covered or switched off";

    const float side = std::sqrt(hits.size() * cell.x * cell.y) / CanvasScale();
    if (RoundToInt(side) < fingertip)
        return fmt::format("its hit area is only like {0:.0f} x {0:.0f} canvas units", side);
    const Vec2 middle = sum / static_cast<float>(hits.size());
    aim = PressReaches(object, middle)
              ? middle
              : std::ranges::min(hits, {}, [&](Vec2 hit) { return glm::distance(hit, middle); });
    return {};
}

/// False while a press on it would be lost, though it can be hit.
bool IsListening(const orvex::BaseComponent& piece) {
    const Object& object = piece.GetObject();
    const auto* level = object.GetInParents<orvex::Level>();
    return piece.CanBePressed() && !(object.Get<orvex::OpenView>() && level && level->IsLocked());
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
        return !piece || IsListening(*piece) ? Objection() : "it takes no press just now";
    });
    return aim;
}

Vec2 PlaceOf(Session& session, const std::string& path) {
    Vec2 place{0};
    AwaitObject(session, path, [&](const Object& object) -> Objection {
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
    });
    return place;
}

float CanvasScale() {
    const Vec2 ratio = Vec2(The<Screen>().size) / Vec2(Screen::referenceSize);
    return std::min(ratio.x, ratio.y);
}

}  // namespace driver
