#pragma once

namespace engine {

/// How a tween paces itself. Content and rules use these names, and their order.
enum class TweenEase {
    notUsed,
    linear,
    easeOutQuad,
    easeInQuad,
    easeInOutQuad,
    easeInCubic,
    easeOutCubic,
    easeInOutCubic,
    easeInQuart,
    easeOutQuart,
    easeInOutQuart,
    easeInQuint,
    easeOutQuint,
    easeInOutQuint,
    easeInSine,
    easeOutSine,
    easeInOutSine,
    easeInExpo,
    easeOutExpo,
    easeInOutExpo,
    easeInCirc,
    easeOutCirc,
    easeInOutCirc,
    easeInBounce,
    easeOutBounce,
    easeInOutBounce,
    easeInBack,
    easeOutBack,
    easeInOutBack,
    easeInElastic,
    easeOutElastic,
    easeInOutElastic,
    /// Shoots past the end and settles on it.
    easeSpring,
    /// Swings to either side of the start and ends there.
    easeShake,
    /// Strikes out towards the end, rings back and ends at the start.
    punch,
    // These four are linear.
    once,
    clamp,
    pingPong,
    animationCurve,
};

/// The share of the way that is covered at `t` in 0..1. Exact at both ends.
float Ease(TweenEase ease, float t);

}  // namespace engine
