/*
 * Keeps the state behind the tween handles and the list that advances it. `Run` advances each
 * running state, which begins after its delay, writes eased values and finishes, and then drops
 * those that have ended.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

struct Tween::State : Referent {
    bool IsRunning() const { return !ended && owner && !owner->IsRetired() && !bound.IsGone(); }
    void Advance(float seconds);
    void Cancel(Ending ending);

    Ref<const Referent> owner;
    Owner bound;
    float duration = 0;
    float delay = 0;
    int legs = 1;
    bool pingPong = false;
    TweenEase ease = TweenEase::linear;
    std::function<Animate::Writer()> begin;
    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
    bool ended = false;

private:
    void Begin();
    void Write(double leg, float share);
    void Finish();

    // Empty until the tween begins, which is how `Begin` knows to act only once.
    Animate::Writer write;
    // Includes the delay.
    double elapsed = 0;
};

/// Runs the tweens, oldest first. Game code goes through Tween.h.
class Tweens {
public:
    Tween::State& Add() { return *tweens.emplace_back(std::make_unique<Tween::State>()); }
    std::vector<Tween::State*> BoundTo(const Referent& object) const;
    void Run();

private:
    std::vector<std::unique_ptr<Tween::State>> tweens;
};

}  // namespace engine
