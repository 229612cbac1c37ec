/*
 * Reads one tutorial step from its description and derives what that leaves out. The order
 * matters: the default focus and freedom to orbit depend on the role and the completing action,
 * which are read first.
 */
#include "core/guidance/TutorialStep.h"

#include "core/pieces/BaseComponent.h"
#include "engine/scene/Class.h"

namespace orvex {

using namespace engine;

namespace {

enum class BoxPlace { Top, Bottom };

TutorialStep::Role ReadRole(const Value& step) {
    using enum TutorialStep::Role;
    // 'orbit' holds a range, so its presence counts; the other two are flags.
    const bool orbit(step["orbit"]), explore = step["explore"].Or(false), puzzle = step["puzzle"].Or(false);
    if (orbit + explore + puzzle > 1) step.Fail("a step is only one of 'orbit', 'explore' and 'puzzle'");
    return orbit ? Orbit : explore ? Explore : puzzle ? Puzzle : Plain;
}

}  // namespace

void TutorialStep::Read(const Value& step) {
    step.AllowKeys({"until", "focus", "orbit", "explore", "puzzle", "after", "from", "to", "box", "free", "pause"});
    role = ReadRole(step);
    orbitAngleRange = step["orbit"].Or(Vec2(0));
    // A range across north, such as 350 to 10, fails because its lower heading must come first.
    if (role == Role::Orbit && !(0 <= orbitAngleRange.x && orbitAngleRange.x < orbitAngleRange.y)) {
        step["orbit"].Fail("expected two headings from 0 to 360, the lower first");
    }
    if (step["until"]) until.Read(step["until"]);

    const Ref<Dispatcher>& actor = until.conditionDispatcher;
    // Without 'focus', the piece on the object whose action completes the step is used.
    componentInFocus = step["focus"].Or(Ref<BaseComponent>(actor ? actor->GetObject().Get<BaseComponent>() : nullptr));
    stepDelay = step["after"].Or(stepDelay);
    if (step["from"]) startPositionOverride = step["from"].As<Vec3>();
    if (step["to"]) endPositionOverride = step["to"].As<Vec3>();
    bottomInfoBox = step["box"].Or(BoxPlace::Top) == BoxPlace::Bottom;
    canOrbitAndBack = step["free"].Or(role == Role::Orbit || role == Role::Explore || LeavesView());
    pause = step["pause"].Or(false);
}

void TutorialStep::Remap(const CloneMap& copies) {
    until.Remap(copies);
    // Qualified, because the member function of the same name hides it.
    engine::Remap(componentInFocus, copies);
}

}  // namespace orvex
