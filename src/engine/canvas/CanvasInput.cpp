/*
 * Finds what lies under the pointer and turns presses, drags and wheel turns into calls on handler
 * components. A cast gathers hits from the canvases first, then slips in colliders seen by cameras
 * with a running PointerCaster. Only the front hit counts, and the nearest object at or above it
 * with a running handler gets the message. BeginFrame drives the rest: Begin picks the receivers
 * of press and drag, Move decides when a press has become a drag, and End reports the release.
 * Between frames the state lives in `pressed`, `dragged` and `travelled`.
 */
#include "engine/canvas/CanvasInput.h"

#include <algorithm>
#include <ranges>

#include "engine/canvas/Canvas.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RayCast.h"
#include "engine/render/Camera.h"
#include "engine/scene/Class.h"

namespace engine {
namespace {

template <class T>
std::vector<T*> Running(const Object& object) {
    std::vector<T*> found = object.GetAll<T>();
    // The reference cast throws if a match is not also a Component, so T has to be mixed into one.
    std::erase_if(found, [](T* match) { return !dynamic_cast<Component&>(*match).IsRunning(); });
    return found;
}

// Climbs from the object itself, and ends with null if nothing up to the root has a running
// handler.
template <class Handler>
Object* Receiver(Object* object) {
    while (object && Running<Handler>(*object).empty()) object = object->Parent();
    return object;
}

template <class Handler>
void Send(const Ref<Object>& receiver, void (Handler::*message)(const Press&), const Press& press) {
    if (!receiver) return;
    for (Handler* handler : Running<Handler>(*receiver)) {
        // A cross-cast, since the handler interfaces don't derive from Component.
        Guarded(dynamic_cast<Component*>(handler), [&] { (handler->*message)(press); });
    }
}

/// Whether any running component of the class on the object answers yes. Unlike `Running`, it makes no list: a cast
/// asks this of every object of the interface.
template <class T, class Answer>
bool AnyRunning(const Object& object, const Answer& answer) {
    return std::ranges::any_of(object.Components(), [&](Component* component) {
        const T* match = dynamic_cast<const T*>(component);
        return match && component->IsRunning() && answer(*match);
    });
}

void CastAt(Object& object, Canvas& canvas, Vec2 pixel, std::vector<PointerHit>& hits) {
    // A canvas nested below this one is left out here, because CastPointer takes the canvases one
    // by one.
    if (!object.IsShown() || (&object != &canvas.GetObject() && object.Get<Canvas>())) return;
    const auto letsThrough = [](const CanvasGroup& group) { return group.alpha <= 0 || !group.blocksPointer; };
    if (AnyRunning<CanvasGroup>(object, letsThrough)) return;

    // The mask cuts only the children; the object itself is still tested below. Children come last
    // to first and before their parent, the reverse of drawing, so that what is in front is found
    // first.
    const Mask* mask = object.Get<Mask>();
    if (!mask || !mask->IsRunning() || canvas.ToScreen(mask->GetRectangle()).Contains(pixel)) {
        for (Object* child : object.Children() | std::views::reverse) CastAt(*child, canvas, pixel, hits);
    }

    const auto isHit = [&](const HitTarget& target) {
        // The area is in the object's space, so the pixel is brought into that space rather than
        // the area onto the screen.
        const std::optional<Rect> area = target.HitArea();
        const std::optional<Vec2> point = area ? canvas.FromScreen(pixel, object) : std::nullopt;
        return point && area->Contains(*point);
    };
    if (AnyRunning<HitTarget>(object, isHit)) hits.push_back({&object, &canvas, canvas.GetCamera()});
}

bool IsOnScreen(const Canvas& canvas) {
    if (canvas.space == Canvas::Space::Overlay) return true;
    const Camera* camera = canvas.GetCamera();
    return camera && camera->IsRunning() && !camera->target && camera->layers.Has(canvas.GetObject().layer);
}

/// Puts the colliders that a camera sees among the hits, each before the first that is drawn behind it.
void CastThrough(const Camera& camera, Vec2 pixel, std::vector<PointerHit>& hits) {
    for (const RayHit& found : CastRayThrough(camera.ScreenRay(pixel), {camera.farClip, camera.layers})) {
        const auto isBehind = [&](const PointerHit& hit) {
            // An overlay has no camera and stays in front. Against another camera the higher order
            // wins, and a tie goes to the collider.
            if (hit.camera != &camera) return hit.camera && hit.camera->order <= camera.order;
            // Canvases of the same camera are compared by depth: a collider at 5 goes between
            // canvases at 3 and 8. Earlier colliders have no canvas and don't count as behind.
            return hit.canvas && camera.WorldToScreen(hit.object->Position()).z > camera.WorldToScreen(found.point).z;
        };
        // With nothing behind it, the collider goes to the end.
        hits.insert(std::ranges::find_if(hits, isBehind), {&found.collider->GetObject(), nullptr, &camera});
    }
}

}  // namespace

ENGINE_CLASS(PointerCaster);
void PointerCaster::Describe(Class<PointerCaster>& c) {
    c.Requires<Camera>();
}

std::vector<PointerHit> CastPointer(Vec2 pixel) {
    std::vector<PointerHit> hits;
    for (Canvas* canvas : Canvas::All()) {
        if (IsOnScreen(*canvas)) CastAt(canvas->GetObject(), *canvas, pixel, hits);
    }
    for (const Camera* camera : Camera::All()) {
        if (!Running<PointerCaster>(camera->GetObject()).empty()) CastThrough(*camera, pixel, hits);
    }
    return hits;
}

Object* PressReceiver(Object& hit) {
    return Receiver<PressHandler>(&hit);
}

CanvasInput::CanvasInput() {
    The<Input>();
}

void CanvasInput::BeginFrame() {
    const Input& input = The<Input>();
    press.position = input.Pointer();
    // The wheel rests from the moment a press finds a drag receiver, even before the threshold is
    // passed.
    if (input.Wheel() != 0 && !dragged) Wheel(input.Wheel());
    if (input.WasPointerPressed()) return Begin();
    // Move comes before End, so a pointer that jumps past the threshold in the very frame of its
    // release makes a drag and not a click.
    if (pressed || dragged) Move();
    if (input.WasPointerReleased()) End();
}

void CanvasInput::Begin() {
    const std::vector<PointerHit> hits = CastPointer(press.position);
    if (hits.empty()) return;
    press.start = press.position;
    press.canvas = hits.front().canvas;
    pressed = PressReceiver(*hits.front().object);
    dragged = Receiver<DragHandler>(hits.front().object);
    Send(pressed, &PressHandler::PointerDown, press);
}

void CanvasInput::Move() {
    if (!travelled) {
        // Exactly at the threshold counts as travelled: with 10, a move by (6, 8) is enough.
        if (glm::distance(press.position, press.start) < The<Screen>().dragThreshold) return;
        // A press that has travelled so far is no tap, whether something takes it as a drag or not.
        travelled = true;
        // An object that takes both press and drag keeps its press until End. Any other loses it
        // here, and with `pressed` empty End can't click it.
        if (pressed != dragged) Send(std::exchange(pressed, nullptr), &PressHandler::PointerUp, press);
        Send(dragged, &DragHandler::DragBegan, press);
    }
    // The first frame of a drag sends both DragBegan and Dragged.
    Send(dragged, &DragHandler::Dragged, press);
}

void CanvasInput::End() {
    if (const Ref<Object> receiver = std::exchange(pressed, nullptr)) {
        const std::vector<PointerHit> hits = CastPointer(press.position);
        // Receivers are compared, not hits, so going down on one child of a button and up on
        // another still clicks. This is settled before PointerUp, whose handler may change what
        // lies under the pointer.
        const bool isClick = !travelled && !hits.empty() && receiver == PressReceiver(*hits.front().object);
        Send(receiver, &PressHandler::PointerUp, press);
        if (isClick) Send(receiver, &PressHandler::Clicked, press);
    }
    const Ref<Object> receiver = std::exchange(dragged, nullptr);
    // The flag is cleared even when nothing took the drag, or the next press would begin as
    // travelled.
    if (std::exchange(travelled, false)) Send(receiver, &DragHandler::DragEnded, press);
}

void CanvasInput::Wheel(float notches) {
    const std::vector<PointerHit> hits = CastPointer(press.position);
    if (hits.empty()) return;
    const Ref<Object> receiver = Receiver<WheelHandler>(hits.front().object);
    if (!receiver) return;
    // A press of its own, as the member's start and canvas belong to the last press of the
    // pointer.
    const Press at{.position = press.position, .start = press.position, .canvas = hits.front().canvas};
    for (WheelHandler* handler : Running<WheelHandler>(*receiver)) {
        Guarded(dynamic_cast<Component*>(handler), [&] { handler->Wheeled(at, notches); });
    }
}

}  // namespace engine
