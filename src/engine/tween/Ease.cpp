/*
 * Turns the share of time that has passed into the share of the way covered. `Ease` settles both
 * ends itself and then picks a formula by name. Families of curves are written once as ease-in and
 * mirrored by `Out` and `InOut`, while spring, shake and punch have formulas of their own. Nothing
 * is stored between calls.
 */
#include "engine/tween/Ease.h"

#include <cmath>

#include "engine/math/Math.h"

namespace engine {
namespace {

// Each family is given by its ease-in curve; the other two forms are mirror images of it.
using Curve = float (*)(float);

template <int power>
float Power(float t) {
    return std::pow(t, float{power});
}

float Sine(float t) {
    return 1 - std::cos(t * pi / 2);
}

float Expo(float t) {
    // At 0 this is 2^-10, about 0.001, so the exact start relies on `Ease` answering for `t` = 0
    // itself.
    return std::exp2(10 * (t - 1));
}

float Circ(float t) {
    return 1 - std::sqrt(1 - t * t);
}

float Bounce(float t) {
    struct Hop {
        float end, middle, lowest;
    };
    // Works back from the end of the curve: x runs from 0 at `t` = 1 to 2.75 at `t` = 0, and each
    // hop is a parabola around its `middle`. For `t` = 0.5, x is 1.375, which falls in the second
    // hop and gives 1 - (0.015625 + 0.75) = 0.234375. The infinite `end` stops the search.
    constexpr Hop hops[] = {{1, 0, 0}, {2, 1.5f, 0.75f}, {2.5f, 2.25f, 0.9375f}, {infinity, 2.625f, 0.984375f}};
    const float x = (1 - t) * 2.75f;
    const Hop* hop = hops;
    while (x >= hop->end) ++hop;
    return 1 - ((x - hop->middle) * (x - hop->middle) + hop->lowest);
}

float Back(float t, float pull) {
    // Below 0 until `t` passes pull / (pull + 1), about 0.63 for a pull of 1.70158, and exactly 1
    // at the end.
    return t * t * ((pull + 1) * t - pull);
}

float Elastic(float t, float period) {
    // The quarter period puts the sine at -1 when `t` is 1, so the curve arrives at 1 on a peak.
    return -Expo(t) * std::sin((t - 1 - period / 4) * 2 * pi / period);
}

// The in-out forms of these two are stretched, so that each half swings as far as a whole one does.
constexpr float backPull = 1.70158f;
constexpr Curve back = [](float t) { return Back(t, backPull); };
constexpr Curve halfBack = [](float t) { return Back(t, backPull * 1.525f); };
constexpr Curve elastic = [](float t) { return Elastic(t, 0.3f); };
constexpr Curve halfElastic = [](float t) { return Elastic(t, 0.45f); };

float Out(Curve in, float t) {
    return 1 - in(1 - t);
}

float InOut(Curve in, float t) {
    // With a square curve, 0.75 gives 1 - 0.25 / 2 = 0.875. Both halves meet at 0.5 because
    // `in(1)` is 1.
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

float Spring(float t) {
    constexpr float swings = 1.75f;
    return 1 - (1 - t) * std::exp(-3 * t) * std::cos(2 * pi * swings * t * std::sqrt(t));
}

float Shake(float t) {
    constexpr float swings = 2;
    return (1 - t * t) * std::sin(2 * pi * swings * t);
}

float Punch(float t) {
    constexpr float swings = 2.5f;
    // Lifts the first peak, near `t` = 0.08, to just under 1; without it the peak would be about
    // 0.64.
    constexpr float fullReach = 1.55f;
    return fullReach * (1 - t) * std::exp(-4 * t) * std::sin(2 * pi * swings * t);
}

}  // namespace

float Ease(TweenEase ease, float t) {
    using enum TweenEase;
    // Written as a negation so that NaN also gives 0.
    if (!(t > 0)) return 0;
    if (t >= 1) return ease == easeShake || ease == punch ? 0 : 1;
    switch (ease) {
        case easeInQuad: return Power<2>(t);
        case easeOutQuad: return Out(Power<2>, t);
        case easeInOutQuad: return InOut(Power<2>, t);
        case easeInCubic: return Power<3>(t);
        case easeOutCubic: return Out(Power<3>, t);
        case easeInOutCubic: return InOut(Power<3>, t);
        case easeInQuart: return Power<4>(t);
        case easeOutQuart: return Out(Power<4>, t);
        case easeInOutQuart: return InOut(Power<4>, t);
        case easeInQuint: return Power<5>(t);
        case easeOutQuint: return Out(Power<5>, t);
        case easeInOutQuint: return InOut(Power<5>, t);
        case easeInSine: return Sine(t);
        case easeOutSine: return Out(Sine, t);
        case easeInOutSine: return InOut(Sine, t);
        case easeInExpo: return Expo(t);
        case easeOutExpo: return Out(Expo, t);
        case easeInOutExpo: return InOut(Expo, t);
        case easeInCirc: return Circ(t);
        case easeOutCirc: return Out(Circ, t);
        case easeInOutCirc: return InOut(Circ, t);
        case easeInBounce: return Bounce(t);
        case easeOutBounce: return Out(Bounce, t);
        case easeInOutBounce: return InOut(Bounce, t);
        case easeInBack: return back(t);
        case easeOutBack: return Out(back, t);
        case easeInOutBack: return InOut(halfBack, t);
        case easeInElastic: return elastic(t);
        case easeOutElastic: return Out(elastic, t);
        case easeInOutElastic: return InOut(halfElastic, t);
        case easeSpring: return Spring(t);
        case easeShake: return Shake(t);
        case punch: return Punch(t);
        default: return t;
    }
}

}  // namespace engine
