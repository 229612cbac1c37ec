#pragma once

#include "core/pieces/BaseComponent.h"

namespace engine {
class Camera;
}

namespace orvex {

/// The base of the pieces that a finger moves. In each frame the pointer sets a target, and the piece glides towards
/// it.
class DragBase : public BaseComponent {
public:
    static void Describe(engine::Class<DragBase>& c);

    /// While it is false the piece is frozen, though a tween can still move it.
    bool doUpdate = true;
    /// Roughly the seconds that it trails the finger by.
    float smoothing = 0.07f;

    virtual void SetDoUpdate(BoolArgument flag) { doUpdate = flag; }

protected:
    /// In this order; the first only while it is pressed.
    virtual void HandleDrag() {}
    virtual void UpdateMovement() {}
    virtual void PostMovementUpdate() {}

    /// The one that turns pixels into places. Null when the scene has none.
    static engine::Camera* GetCamera();

private:
    void Update() override;
};

}  // namespace orvex
