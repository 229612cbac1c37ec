/*
 * Counts the quarter turns of each pipe and raises the board's action when all counts on the route
 * are 0. The count changes as a turn begins, so the board judges where the pipes are heading and
 * does not wait for the animation.
 */
#include "levels/mechanisms/Pipes.h"

#include <algorithm>

#include "core/services/Sounds.h"
#include "engine/base/Random.h"
#include "engine/scene/Class.h"
#include "engine/tween/Tween.h"

namespace orvex {

using namespace engine;

namespace {

constexpr float quarterTurn = 90;
constexpr float turnSeconds = 0.2f;

bool IsLive(const Ref<Pipe>& pipe) {
    return pipe->isEnabled;
}

}  // namespace

ENGINE_CLASS(Pipe);
void Pipe::Describe(Class<Pipe>& c) {
    c.Base<Touchable>().Field("maxRotations", &Pipe::maxRotations).Field("soundOnTap", &Pipe::soundOnTap);
}

void Pipe::Assemble(const Value& source) {
    // The count of turns is taken modulo this number, so 0 must not get through.
    if (maxRotations < 1) source.Fail("a pipe is a bend, with 4 maxRotations, or straight, with 2");
}

void Pipe::Init() {
    Touchable::Init();
    // A bend draws 0 to 3, so a pipe may also start at home. The turn is added to the authored
    // pose, which makes that pose home.
    rotation = The<Random>().Range(0, maxRotations);
    GetObject().SetLocalRotation(GetObject().LocalRotation() * FromEuler({0, 0, quarterTurn * rotation}));
}

void Pipe::OnPointerUp() {
    Touchable::OnPointerUp();
    Turn(1);
}

void Pipe::TurnHome() {
    // A turn under way ends first, so that the pipe ends square.
    CancelTweens(GetObject(), Ending::Complete);
    // A bend at 3 needs 4 - 3 = 1 more quarter. A pipe at home is left out, or it would spin
    // through its full `maxRotations`.
    if (rotation != 0) Turn(maxRotations - rotation);
}

void Pipe::Turn(int quarters) {
    rotation = (rotation + quarters) % maxRotations;
    // `CanClick` refuses taps until the turn is over, since a second one would start from a
    // slanted pose.
    isBusy = true;
    Animate(*this)
        .LocalTurn(axis::forward, quarterTurn * quarters, turnSeconds)
        .Ease(TweenEase::easeOutQuad)
        .OnComplete([this] { isBusy = false; });
    Sounds::Instance()->PlaySound(soundOnTap);
}

ENGINE_CLASS(Pipes);
void Pipes::Describe(Class<Pipes>& c) {
    c.Base<Mechanism>()
        .Field("correctPipes", &Pipes::correctPipes)
        .Callable("PipeRotated", &Pipes::PipeRotated)
        .Callable("Skip", &Pipes::Skip);
}

void Pipes::Assemble(const Value& source) {
    if (correctPipes.empty()) source.Fail("it needs correctPipes");
}

void Pipes::Init() {
    Mechanism::Init();
    for (const Ref<Pipe>& pipe : correctPipes) Wire(*pipe, ActionEventType::PointerUp, "PipeRotated");
}

// A board that is still dead, waiting for its start, has nothing to offer: no hint leads into its view yet.
bool Pipes::HintEnabled() const {
    return std::ranges::all_of(correctPipes, IsLive) &&
           !std::ranges::all_of(correctPipes, [](const Ref<Pipe>& pipe) { return pipe->rotation == 0; });
}

void Pipes::Skip() {
    if (!HintEnabled()) return;
    for (const Ref<Pipe>& pipe : correctPipes) pipe->TurnHome();
    // `TurnHome` does not pass through `OnPointerUp`, so the check is called directly. The counts
    // are 0 by now, though the pipes are still turning.
    PipeRotated();
}

void Pipes::PipeRotated() {
    const auto isHome = [](const Ref<Pipe>& pipe) { return pipe->rotation == 0; };
    if (std::ranges::all_of(correctPipes, isHome)) DispatchAction(ActionEventType::Action);
}

}  // namespace orvex
