/*
 * Plays a gesture with a hand in an endless loop. Each kind of gesture becomes a route, a function
 * from a share of the way to a canvas position. Begin stores it, Appear lowers the hand, Perform
 * runs progress from 0 to 1, and the end leads back to Appear until Hide cancels the tweens.
 * LateUpdate places the hand from route and progress.
 */
#include "core/guidance/TutorialPointer.h"

#include "core/OrvexUtils.h"
#include "engine/canvas/CanvasTweens.h"
#include "engine/scene/Class.h"

namespace orvex {

using namespace engine;
using OrvexUtils::WorldToCanvasPosition;
using enum TutorialPointer::PointerType;

namespace {

/// The hand comes down onto the screen from this size.
constexpr float raisedScale = 2.6f;
constexpr float appearDelay = 0.2f;
// With the delay, the hand is fully visible at 0.5 seconds and down at 0.8, when the movement
// begins.
constexpr float lowerTime = 0.6f;
constexpr float fadeInTime = 0.3f;
constexpr float fadeOutTime = 0.15f;
/// The most that it turns in one movement.
constexpr float legDegrees = 180;

/// A curve that bows to one side. It stays where it is on the screen, as the gesture moves the camera.
auto Arc(Vec3 start, Vec3 end) {
    const Vec3 way = end - start;
    const Vec3 bow = -0.5f * glm::length(way) * Normalized(glm::cross(Normalized(way), axis::up));
    std::array points{start, start + 0.33f * way + bow, start + 0.66f * way + bow, end};
    for (Vec3& point : points) point = WorldToCanvasPosition(point);
    return [points](float t) {
        const float s = 1 - t;
        // A cubic Bézier curve: it touches the first and last points and is only drawn towards the
        // middle two. At t = 0.5 the weights are 1/8, 3/8, 3/8 and 1/8.
        return s * s * s * points[0] + 3 * s * t * (s * points[1] + t * points[2]) + t * t * t * points[3];
    };
}

}  // namespace

ENGINE_CLASS(TutorialPointer);
void TutorialPointer::Describe(Class<TutorialPointer>& c) {
    c.Field("pointer", &TutorialPointer::pointer).Required().Field("animationSpeed", &TutorialPointer::animationSpeed);
}

void TutorialPointer::Activate(Vec3 start, Vec3 end, PointerType anim) {
    switch (anim) {
        case None: return Hide();
        case Tap: return Begin(anim, [=](float) { return WorldToCanvasPosition(start); });
        case UIButton: return Begin(anim, [=](float) { return start; });
        // Blends on the canvas, because the start is already a pixel. The end is converted on each
        // call, so it follows the camera.
        case Use: return Begin(anim, [=](float t) { return Lerp(start, WorldToCanvasPosition(end), t); });
        // Blends in the world and converts afterwards, so the hand keeps to the real line under
        // perspective.
        case Slide: return Begin(anim, [=](float t) { return WorldToCanvasPosition(Lerp(start, end, t)); });
        case Rotate:
        case Swipe: return Begin(anim, Arc(start, end));
        case Path: return ActivatePath({start, end});
    }
}

void TutorialPointer::ActivatePath(const std::vector<Vec3>& targetPath) {
    if (targetPath.empty()) return Hide();
    const int last = static_cast<int>(targetPath.size()) - 1;
    const auto along = [=](float t) {
        // With four points, t = 0.5 gives 1.5: halfway from point 1 to point 2. At t = 1 the leg
        // equals last, and the std::min keeps the next index in range.
        const int leg = static_cast<int>(t * last);
        return WorldToCanvasPosition(Lerp(targetPath[leg], targetPath[std::min(leg + 1, last)], t * last - leg));
    };
    Begin(Path, along, last);
}

void TutorialPointer::ActivateTurn(Vec3 start, Vec3 center, Vec3 about, float degrees) {
    const auto round = [=](float t) {
        return WorldToCanvasPosition(center + AngleAxis(degrees * t, about) * (start - center));
    };
    // A turn of 270 degrees gets two movements' time, one of 180 still only one.
    Begin(Rotate, round, std::abs(degrees) > legDegrees ? 2 : 1);
}

// The tweens' completion callbacks drive the loop, so cancelling them on both objects is what
// stops it.
void TutorialPointer::Hide() {
    currentAnimation = None;
    CancelTweens(GetObject());
    CancelTweens(pointer->GetObject());
    GetObject().SetActive(false);
}

void TutorialPointer::LateUpdate() {
    // In every frame, so that it stays on its piece while the camera moves.
    if (currentAnimation != None) GetObject().SetPosition(route(progress));
}

void TutorialPointer::Begin(PointerType anim, Route way, int legCount) {
    // Must come first, since Hide resets currentAnimation and deactivates the object.
    Hide();
    currentAnimation = anim;
    route = std::move(way);
    legs = legCount;
    GetObject().SetActive(true);
    Appear();
}

void TutorialPointer::Appear() {
    progress = 0;
    // Goes back to the start now rather than at the next LateUpdate, so the hand never reappears
    // at the end of its route.
    GetObject().SetPosition(route(progress));
    pointer->alpha = 0;
    pointer->GetObject().SetLocalScale(Vec3(raisedScale));
    TweenAlpha(*this, *pointer, 1, fadeInTime).Delay(appearDelay);
    Animate(*this, pointer->GetObject()).Scale(Vec3(1), lowerTime).Delay(appearDelay).OnComplete([this] { Perform(); });
}

void TutorialPointer::Perform() {
    if (currentAnimation == Tap || currentAnimation == UIButton) return FadeOut(0);
    // animationSpeed is a duration, so a larger value is slower: 0.8 with two legs takes 1.6
    // seconds.
    const float seconds = animationSpeed * legs;
    Tween move = Animate(*this).Value(0.f, 1.f, seconds, [this](float share) { progress = share; });
    if (currentAnimation == Path) {
        // A path skips the fade, as Appear makes the hand transparent at once.
        move.OnComplete([this] { Appear(); });
    } else {
        // The delay equals the movement's length, so the fade starts on arrival.
        FadeOut(seconds);
    }
}

void TutorialPointer::FadeOut(float delay) {
    TweenAlpha(*this, *pointer, 0, fadeOutTime).Delay(delay).OnComplete([this] { Appear(); });
}

}  // namespace orvex
