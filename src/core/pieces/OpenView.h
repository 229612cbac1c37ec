#pragma once

#include "core/pieces/BaseComponent.h"
#include "engine/math/Math.h"

namespace orvex {

class View;

/// What the player taps to go into a view. It is off while that view is disabled or open.
class OpenView : public BaseComponent {
public:
    static void Describe(engine::Class<OpenView>& c);

    engine::Ref<View> view;
    /// A press that travels more pixels than this is a swipe, not a tap. With 0 any travel is a tap.
    float moveThreshold = 0;

    /// Whether the view then opens is up to the level.
    engine::Event<OpenView&> OnTap;

    /// Lets it be tapped from every corner of the orbit.
    void ResetDisabledCameras() { disabledSnapPositions.clear(); }

protected:
    void Init() override;
    void OnPointerDown() override;
    void OnPointerUp() override;
    bool CanEnableCollider() const override { return canActivate; }
    bool IsHeldByPress() const override { return false; }

private:
    void Update() override;
    void OnViewOpen(View& opened, bool isOpen);

    engine::Vec2 startMousePos{0};
    bool moved = false;
    bool canActivate = true;
};

}  // namespace orvex
