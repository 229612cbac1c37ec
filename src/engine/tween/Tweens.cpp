#include "engine/tween/Tweens.h"

#include <cmath>

#include "engine/scene/Clock.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

/// Summed frame times fall just short of round durations, which must not cost a frame.
constexpr double slack = 1e-5;

}  // namespace

void Tween::State::Advance(float seconds) {
    elapsed += seconds;
    const double time = elapsed - delay;
    if (time + slack < 0) return;
    Begin();
    if (ended) return;
    if (duration <= 0 || (legs != forever && time + slack >= double{duration} * legs)) return Finish();
    const double passed = std::max(time, 0.0) / duration;
    Write(std::floor(passed), passed - std::floor(passed));
}

void Tween::State::Cancel(Ending ending) {
    if (!IsRunning()) return;
    ended = true;
    if (ending == Ending::Silent) return;
    Begin();
    Finish();
}

void Tween::State::Begin() {
    if (write) return;
    write = begin();
    if (onStart) onStart();
}

void Tween::State::Write(double leg, float share) {
    const bool backwards = pingPong && std::fmod(leg, 2) == 1;
    write(engine::Ease(ease, backwards ? 1 - share : share));
    if (onUpdate) onUpdate();
}

void Tween::State::Finish() {
    // Over before its callbacks run, so that they can ask whether the object is still tweening.
    ended = true;
    Write(legs - 1, 1);
    if (onComplete) onComplete();
}

std::vector<Tween::State*> Tweens::BoundTo(const Referent& object) const {
    std::vector<Tween::State*> found;
    for (const auto& tween : tweens) {
        if (tween->IsRunning() && tween->bound.Is(&object)) found.push_back(tween.get());
    }
    return found;
}

void Tweens::Run() {
    const float seconds = The<Clock>().Delta();
    // Those that a callback starts wait for the next frame.
    for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
        Tween::State& tween = *tweens[i];
        if (!tween.IsRunning()) continue;
        try {
            tween.Advance(seconds);
        } catch (const std::exception& failure) {
            ReportFailure(tween.owner.Get(), failure);
            tween.ended = true;
        }
    }
    std::erase_if(tweens, [](const auto& tween) { return !tween->IsRunning(); });
}

}  // namespace engine
