#pragma once

#include "core/MonoSingleton.h"
#include "engine/math/Color.h"
#include "engine/tween/Tween.h"

namespace engine {
class CanvasGroup;
class Image;
}  // namespace engine

namespace orvex {

/// The fade that covers the screen while scenes change. Whoever starts one does its work when the screen is covered,
/// and then calls `TransitionOut`.
class Transition : public MonoSingleton<Transition> {
public:
    static void Describe(engine::Class<Transition>& c);

    /// In the order they happen.
    enum class TransitionState { StartTransition, TransitionInComplete, TransitionOut, TransitionOutComplete };
    enum class TransitionType { Init, LoadScene, LoadBonusGame, LoadMenu, PuzzleEnter, PuzzleExit, Interstitial };

    static inline engine::Event<TransitionState, TransitionType> OnTransition;

    /// `speed` is the seconds that each fade takes, 0 for the usual. The screen is covered within this call for `Init`,
    /// and when another transition is interrupted; that one reports nothing more.
    void StartTransition(TransitionType type, engine::Color color = engine::colors::black, float speed = 0,
                         float delay = 0);
    /// Nothing while there is no transition.
    void TransitionOut();
    /// From the start of the fade in to the end of the fade out.
    bool IsActive() const { return active; }

private:
    static constexpr float transitionDefaultSpeed = 0.5f;

    engine::Tween Fade(float from, float to);
    void Report(TransitionState state) const { OnTransition.Raise(state, transitionType); }

    engine::Ref<engine::CanvasGroup> transitionGroup;
    engine::Ref<engine::Image> transitionImage;
    engine::Ref<engine::Object> loadingIcon;

    TransitionType transitionType = TransitionType::Init;
    float transitionSpeed = transitionDefaultSpeed;
    bool active = false;
};

}  // namespace orvex
