/*
 * Raises `OnTouch` from the fingers and the mouse wheel. The handlers for down and up keep track
 * of whether a touch is going on and which fingers began over the interface. `Update` then picks
 * the fingers that count, and raises their movement and spread for the frame.
 */
#include "core/level/TouchControls.h"

#include "engine/canvas/CanvasInput.h"
#include "engine/canvas/Element.h"
#include "engine/input/Screen.h"
#include "engine/scene/Class.h"

namespace orvex {

using namespace engine;

namespace {

bool IsOverGui(Vec2 pixel) {
    return !CastPointer(pixel).empty();
}

/// Over interface that keeps a swipe begun there from the world.
bool StopsSwipes(Vec2 pixel) {
    const std::vector<PointerHit> hits = CastPointer(pixel);
    if (hits.empty()) return false;
    // Only the first hit and the objects above it decide. One running group on that path that does
    // not block swipes lets the swipe through; with no such group it is stopped.
    for (const Object* object = hits.front().object; object; object = object->Parent()) {
        for (const CanvasGroup* group : object->GetAll<CanvasGroup>()) {
            if (group->IsRunning() && !group->blocksSwipes) return false;
        }
    }
    return true;
}

}  // namespace

ENGINE_CLASS(TouchControls);
void TouchControls::Describe(Class<TouchControls>& c) {
    c.Field("IgnoreStartedOverGui", &TouchControls::IgnoreStartedOverGui)
        .Field("IgnoreIsOverGui", &TouchControls::IgnoreIsOverGui)
        .Field("RequiredFingerCount", &TouchControls::RequiredFingerCount)
        .Field("DeltaCoordinates", &TouchControls::DeltaCoordinates)
        .Field("Scale", &TouchControls::Scale)
        .Field("WheelSensitivity", &TouchControls::WheelSensitivity);
}

void TouchControls::Init() {
    Input& input = The<Input>();
    // Removed first, so that a repeated `Init` does not make each finger count twice.
    input.OnFingerDown.RemoveAll(this);
    input.OnFingerUp.RemoveAll(this);
    input.OnFingerDown.Add(this, &TouchControls::HandleFingerDown);
    input.OnFingerUp.Add(this, &TouchControls::HandleFingerUp);
    isEnabled = true;
}

void TouchControls::HandleFingerDown(const Finger& finger) {
    touching = true;
    if (StopsSwipes(finger.position)) startedOverGui.insert(finger.id);
}

void TouchControls::HandleFingerUp(const Finger& finger) {
    startedOverGui.erase(finger.id);
    // One flag serves all fingers, so the first to lift ends the gesture. Those still down raise
    // nothing more until another finger lands.
    if (std::exchange(touching, false)) OnTouch.Raise(TouchType::SwipeComplete, {});
}

void TouchControls::Update() {
    if (!isEnabled) return;
    const Input& input = The<Input>();
    // Over a list or a window the wheel is not meant for the room.
    if (input.Wheel() != 0 && !IsOverGui(input.Pointer())) RaisePinch(std::exp2(WheelSensitivity * input.Wheel()));
    if (!touching) return;

    const std::vector<Finger> fingers = CountedFingers();
    Vec2 delta = SwipeDelta(fingers);
    if (DeltaCoordinates == DeltaCoordinatesType::Scaled) {
        // In a window of half the reference height, the movement is doubled.
        delta *= static_cast<float>(Screen::referenceSize.y) / The<Screen>().size.y;
    }
    if (delta != Vec2(0)) OnTouch.Raise(TouchType::Swipe, delta);
    RaisePinch(PinchScale(fingers));
}

std::vector<Finger> TouchControls::CountedFingers() const {
    std::vector<Finger> counted;
    for (const Finger& finger : The<Input>().Fingers()) {
        if (IgnoreStartedOverGui && startedOverGui.contains(finger.id)) continue;
        if (!(IgnoreIsOverGui && IsOverGui(finger.position))) counted.push_back(finger);
    }
    // The number must match exactly: when 2 are required, a third finger stops the gesture.
    if (RequiredFingerCount > 0 && std::ssize(counted) != RequiredFingerCount) counted.clear();
    return counted;
}

void TouchControls::RaisePinch(float scale) const {
    // Tested before the conversion, because as a shift "no change" would be 0. A spread that has
    // halved is raised as 0.5, 2 or -0.5, depending on `Scale`.
    if (scale == 1) return;
    if (Scale == ScaleType::PinchRatio) scale = 1 / scale;
    if (Scale == ScaleType::PinchShift) scale -= 1;
    OnTouch.Raise(TouchType::Pinch, scale);
}

}  // namespace orvex
