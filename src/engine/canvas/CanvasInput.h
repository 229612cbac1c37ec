#pragma once

#include <vector>

#include "engine/math/Geometry.h"
#include "engine/scene/Component.h"
#include "engine/scene/World.h"

namespace engine {

class Camera;
class Canvas;

/// A press of the pointer, as it stands. Positions are pixels.
struct Press {
    Vec2 position{0};
    Vec2 start{0};
    /// The canvas that was hit; empty for a 3D object.
    Ref<Canvas> canvas;
};

/// A component that can stop the pointer.
class HitTarget {
public:
    virtual ~HitTarget() = default;

    /// In its object's space; nothing while it lets the pointer through.
    virtual std::optional<Rect> HitArea() const = 0;
};

/// A press goes to the handlers on the object that was hit, or else on its nearest ancestor that has some.
class PressHandler {
public:
    virtual ~PressHandler() = default;

    virtual void PointerDown(const Press&) {}
    /// Wherever the pointer is by then. Unless the object also takes the drag, it comes as soon as the pointer has
    /// travelled past the drag threshold, whether anything takes the drag or not.
    virtual void PointerUp(const Press&) {}
    /// After `PointerUp`, if the pointer was lifted over the same object and never travelled past the threshold.
    virtual void Clicked(const Press&) {}
};

/// A drag finds its handlers in the same way, once the pointer has moved a little.
class DragHandler {
public:
    virtual ~DragHandler() = default;

    virtual void DragBegan(const Press&) {}
    /// In every frame of the drag.
    virtual void Dragged(const Press&) {}
    virtual void DragEnded(const Press&) {}
};

/// On a camera, makes the colliders that it sees a part of the interface, as far as the pointer is concerned.
class PointerCaster : public Component {
public:
    static void Describe(Class<PointerCaster>& c);
};

struct PointerHit {
    Object* object = nullptr;
    /// Null for a 3D object.
    Canvas* canvas = nullptr;
    /// Null on an overlay.
    const Camera* camera = nullptr;
};

/// Everything of the interface that lies under a pixel, the nearest first.
std::vector<PointerHit> CastPointer(Vec2 pixel);
/// The object whose handlers a press on `hit` goes to, if any.
Object* PressReceiver(Object& hit);

/// Hands the pointer's presses and drags to the interface. The first canvas brings it into being.
class CanvasInput : public System {
public:
    CanvasInput();

    void BeginFrame() override;

private:
    void Begin();
    void Move();
    void End();

    Press press;
    Ref<Object> pressed;
    Ref<Object> dragged;
    /// Past the drag threshold, since the press began.
    bool travelled = false;
};

}  // namespace engine
