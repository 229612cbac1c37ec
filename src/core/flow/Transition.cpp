/*
 * Runs one overlay through fade in, covered and fade out, and reports each step through
 * `OnTransition`. `active` spans the whole run: it tells `StartTransition` that it is
 * interrupting, and lets `TransitionOut` do nothing when there is no run to end.
 */
#include "core/flow/Transition.h"

#include "engine/canvas/Image.h"
#include "engine/scene/Class.h"

namespace orvex {

using namespace engine;

ENGINE_CLASS(Transition);
void Transition::Describe(Class<Transition>& c) {
    c.Field("transitionGroup", &Transition::transitionGroup).Required();
    c.Field("transitionImage", &Transition::transitionImage).Required();
    c.Field("loadingIcon", &Transition::loadingIcon).Required();
}

void Transition::StartTransition(TransitionType type, Color color, float speed, float delay) {
    using enum TransitionType;
    Object& overlay = transitionGroup->GetObject();
    const bool interrupts = std::exchange(active, true);
    // Stops the old fade along with its completion, which would otherwise report a covered screen
    // or switch the overlay off in the middle of the new transition.
    if (interrupts) CancelTweens(overlay);
    transitionSpeed = speed == 0 ? transitionDefaultSpeed : speed;
    transitionType = type;

    overlay.SetActive(true);
    loadingIcon->SetActive(type == Init || type == LoadScene || type == Interstitial);
    transitionImage->color = color;
    Report(TransitionState::StartTransition);

    const auto covered = [type] { OnTransition.Raise(TransitionState::TransitionInComplete, type); };
    if (interrupts || type == Init) {
        transitionGroup->alpha = 1;
        covered();
    } else {
        Fade(0, 1).Delay(delay).OnComplete(covered);
    }
}

void Transition::TransitionOut() {
    if (!active) return;
    Fade(1, 0).OnComplete([this] {
        // Cleared before the report, so that a listener which starts the next transition gets a
        // fresh one, and its overlay isn't switched off afterwards.
        active = false;
        transitionGroup->GetObject().SetActive(false);
        Report(TransitionState::TransitionOutComplete);
    });
    Report(TransitionState::TransitionOut);
}

Tween Transition::Fade(float from, float to) {
    return Animate(*this, transitionGroup->GetObject())
        .Value(from, to, transitionSpeed, [this](float alpha) { transitionGroup->alpha = alpha; })
        .Ease(TweenEase::easeOutCubic);
}

}  // namespace orvex
