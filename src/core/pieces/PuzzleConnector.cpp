/*
 * Keeps a terminal's state and shows it in the colours of its icon and display. Power, presses and
 * completion all go through `SetState`, which checks the number and replaces a running blink. A
 * finished press raises `OnConnect`.
 */
#include "core/pieces/PuzzleConnector.h"

#include "core/MaterialStyle.h"
#include "core/services/Sounds.h"
#include "engine/base/Log.h"
#include "engine/scene/Class.h"
#include "engine/tween/Tween.h"
#include "progression/missions/Missions.h"

namespace orvex {

using namespace engine;

namespace {

constexpr float blinkDelay = 0.5f;
constexpr float blinkSeconds = 0.2f;
// Has to be odd: the legs run forwards and back in turn, so the fifth runs forwards and ends on
// the new colours.
constexpr int blinkLegs = 5;

bool IsState(int state) {
    return state >= PuzzleConnector::off && state <= PuzzleConnector::completed;
}

}  // namespace

ENGINE_CLASS(PuzzleConnector);
void PuzzleConnector::Describe(Class<PuzzleConnector>& c) {
    c.Base<BaseComponent>()
        .Field("id", &PuzzleConnector::id)
        .Field("icon", &PuzzleConnector::icon)
        .Field("display", &PuzzleConnector::display)
        .Field("iconColors", &PuzzleConnector::iconColors)
        .Field("displayColors", &PuzzleConnector::displayColors)
        .Field("state", &PuzzleConnector::state)
        .Callable("SetState", &PuzzleConnector::SetState)
        .Callable("PowerOn", &PuzzleConnector::PowerOn);
}

void PuzzleConnector::Assemble(const Value& source) {
    // The state is an index into the colour arrays, so a wrong number must be stopped before
    // `Init` shows it.
    if (!IsState(state)) source.Fail("a terminal's state is 0 to 3");
}

void PuzzleConnector::SetState(IntArgument newState, BoolArgument instant) {
    // A bad number from a rule leaves the state and any running blink as they were.
    if (!IsState(newState)) return log::Error("{} has no state {}", GetObject().Path(), newState.value);
    state = newState;
    // An earlier blink would go on writing its colours over the new ones.
    CancelTweens(GetObject());
    // `off` is shown at once because it has no state before it: the blink would read the colours
    // at -1.
    if (instant || state == off) return ShowColors(state, state, 1);
    // For `completed`, 3, this blends from the colours of `pressed`, 2. `state` is read anew at
    // each step, which is fine as long as each change of it cancels the blink first.
    Animate(*this)
        .Value(0.f, 1.f, blinkSeconds, [this](float share) { ShowColors(state - 1, state, share); })
        .Delay(blinkDelay)
        .PingPong(blinkLegs);
}

void PuzzleConnector::ShowColors(int from, int to, float share) {
    if (icon) icon->SetColor(MaterialStyle::colorId, Lerp(iconColors[from], iconColors[to], share), true);
    if (display) display->SetColor(MaterialStyle::colorId, Lerp(displayColors[from], displayColors[to], share), true);
}

void PuzzleConnector::PowerOn() {
    SetState(powered, false);
    Sounds::Instance()->PlaySound("minigameTerminalActivate");
    Missions::Report(MissionActionType::Activate, MissionObjectType::Puzzle, GetObject().name);
}

void PuzzleConnector::Completed() {
    Enable(false);
    SetState(completed, false);
    Sounds::Instance()->PlaySound("minigameTerminalComplete");
}

void PuzzleConnector::OnPointerDown() {
    BaseComponent::OnPointerDown();
    SetState(pressed, true);
}

void PuzzleConnector::OnPointerUp() {
    BaseComponent::OnPointerUp();
    // Comes before `OnConnect`, so that a state set by a listener isn't overwritten.
    SetState(powered, true);
    Sounds::Instance()->PlaySound("minigameTerminalInteract");
    OnConnect.Raise(id);
}

void PuzzleConnector::OnPressAbandoned() {
    // Without the check, an abandoned press could give power to a terminal that is off, or reopen
    // a completed one.
    if (state == pressed) SetState(powered, true);
}

}  // namespace orvex
