#pragma once

#include <functional>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class CanvasGroup;
}

namespace orvex {

/// The hand that acts out a gesture, over and over until it is hidden. It is on an overlay canvas.
class TutorialPointer : public engine::Component {
public:
    static void Describe(engine::Class<TutorialPointer>& c);

    enum class PointerType { None, Tap, Rotate, Slide, Use, Swipe, UIButton, Path };

    /// Both points are in the world, but `Use` and `UIButton` start at a pixel.
    void Activate(engine::Vec3 start, engine::Vec3 end, PointerType anim);
    /// From one point of the world to the next.
    void ActivatePath(const std::vector<engine::Vec3>& targetPath);
    /// Turns a lever or a wheel: from a point of the world, round an axis through `center`.
    void ActivateTurn(engine::Vec3 start, engine::Vec3 center, engine::Vec3 about, float degrees);
    void Hide();

    /// `None` while there is no hand.
    PointerType CurrentAnimation() const { return currentAnimation; }

private:
    /// Gives the pixel at a share of the way.
    using Route = std::function<engine::Vec3(float)>;

    void LateUpdate() override;

    void Begin(PointerType anim, Route way, int legCount = 1);
    void Appear();
    void Perform();
    void FadeOut(float delay);

    /// The hand's graphic, below this object. Its fingertip is at its pivot.
    engine::Ref<engine::CanvasGroup> pointer;
    /// Seconds for one movement.
    float animationSpeed = 0.8f;

    PointerType currentAnimation = PointerType::None;
    Route route;
    /// How many movements the route takes.
    int legs = 1;
    /// The share of the route that it has come.
    float progress = 0;
};

}  // namespace orvex
