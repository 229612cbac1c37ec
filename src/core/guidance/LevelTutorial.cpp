/*
 * Runs a level's tutorial as a chain of steps. GoToStep locks the level and schedules
 * ActivateStep, which frees what the step needs and shows its caption and hand. StepComplete,
 * called by a reactor rule, a touch or a change of location, then goes on, pauses or ends. The
 * handlers rely on currentStepId and activeStep, and a delayed ActivateStep must be cancelled
 * whenever the step changes.
 */
#include "core/guidance/LevelTutorial.h"

#include <fmt/core.h>

#include "core/guidance/Gesture.h"
#include "core/inventory/Inventory.h"
#include "core/level/GameCamera.h"
#include "core/level/Level.h"
#include "core/pieces/Item.h"
#include "core/pieces/ItemTarget.h"
#include "core/rules/Reactor.h"
#include "core/services/AnalyticsManager.h"
#include "engine/base/Log.h"
#include "engine/scene/Class.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/UIManager.h"
#include "ui/hud/LevelUI.h"

namespace orvex {

using namespace engine;
using Role = TutorialStep::Role;
using PointerType = TutorialPointer::PointerType;

namespace {

/// From the return to the orbit to the end of an explore step.
constexpr float exploreDelay = 1;

std::string TextId(int step) {
    return fmt::format("tutorialStep{}", step);
}

// The first case that fits decides: the back button, the piece in focus, a swipe towards the orbit
// range, or no hand. The step's own points are laid over the result last, so they win.
Gesture GestureOf(const TutorialStep& step, const Level& level) {
    Gesture gesture;
    if (step.LeavesView() && level.levelUi) {
        const Vec3 button = level.levelUi->backCustomButton->GetObject().Position();
        gesture = {PointerType::UIButton, button, button};
    } else if (step.componentInFocus) {
        gesture = Gesture::For(*step.componentInFocus, level.inventory.Get());
    } else if (step.role == Role::Orbit) {
        // Aims at the middle of the range: 80 to 120 gives 100. The sign of the turn from the
        // camera's heading to there picks the swipe's direction.
        const float goal = (step.orbitAngleRange.x + step.orbitAngleRange.y) / 2;
        gesture = Gesture::SwipeAcross(DeltaAngle(level.gameCamera->GetAngle(), goal) < 0);
    } else if (step.role == Role::Explore || !step.startPositionOverride) {
        gesture.type = PointerType::None;
    }
    gesture.start = step.startPositionOverride.value_or(gesture.start);
    gesture.end = step.endPositionOverride.value_or(gesture.end);
    // A turn is computed from its start, centre and angle and would ignore the new end, so it is
    // dropped.
    if (step.endPositionOverride) gesture.turn.reset();
    return gesture;
}

}  // namespace

ENGINE_CLASS(LevelTutorial);
void LevelTutorial::Describe(Class<LevelTutorial>& c) {
    c.Base<LogicObject>()
        .Requires<Reactor>()
        .Field("steps", &LevelTutorial::steps)
        .Shorthand("steps")
        .Callable("GoToStep", &LevelTutorial::GoToStep)
        .Callable("StepComplete", &LevelTutorial::StepComplete);
}

// Checks the captions and the rules' step numbers while the level is put together, since in play
// GoToStep only logs a wrong number. With three steps, 0 to 2 pass.
void LevelTutorial::Assemble(const Value& source) {
    level = GetObject().GetInParents<Level>();
    if (!level) source.Fail("a tutorial belongs below a level");
    for (int step = 0; step < std::ssize(steps); ++step) TextKey::Check(TextId(step), source);
    for (const auto& rule : GetObject().Get<Reactor>()->events) {
        if (rule->actionEvent.methodName != "GoToStep") continue;
        const int step = rule->actionEvent.arguments.at(0).intArgument;
        if (step < 0 || step >= std::ssize(steps)) source.Fail(fmt::format("the tutorial has no step {}", step));
    }
}

void LevelTutorial::Init() {
    LogicObject::Init();
    level->OnLevelLocationChanged.Add(this, &LevelTutorial::OnLevelLocationChanged);
    UIManager::OnMenuChange.Add(this, &LevelTutorial::OnMenuChange);
}

// Also restarts the current step. Everything is locked at once, but the step shows only after its
// delay.
void LevelTutorial::GoToStep(IntArgument step) {
    if (step < 0 || step >= std::ssize(steps)) return log::Error("The tutorial has no step {}", step.value);
    currentStepId = step;
    // Keeps a return to the level menu during the delay from showing the step early.
    activeStep = false;
    if (steps[step].until.conditionDispatcher) AddStepRule(steps[step].until);

    // A call still waiting from before would show this step ahead of its own delay.
    CancelCall("ActivateStep");
    level->ActivateComponents(false);
    UIManager::Instance()->HideTutorialInfo();
    level->canOrbitAndBack = false;
    EnableHelpButton(false);
    if (IsAt(Role::Explore)) level->ActivateViewComponents(true);

    CallLater("ActivateStep", steps[step].stepDelay, [this] { ActivateStep(); });
    AnalyticsManager::TrackLevelTutorialStep(step, true);
}

// Has the tutorial's own reactor call StepComplete when the condition is met. The name must match
// the one registered in Describe.
void LevelTutorial::AddStepRule(const Condition& until) {
    EventData rule(until.conditionDispatcher, until.conditionActionType, "StepComplete");
    rule.condition = until;
    Reactor& reactor = *GetObject().Get<Reactor>();
    // An earlier step may have spent an equal rule, which would keep this one out.
    std::erase_if(reactor.events, [&](const auto& other) { return other->Equals(rule); });
    reactor.AddEvent(std::move(rule));
}

// Can run several times for one step, after the delay and after each return from another menu, so
// it must bear repeating.
void LevelTutorial::ActivateStep() {
    const TutorialStep& step = steps[currentStepId];
    activeStep = true;
    if (IsAt(Role::Orbit)) {
        // Removed first, so that a repeated run leaves a single subscription.
        TouchControls::OnTouch.RemoveAll(this);
        TouchControls::OnTouch.Add(this, &LevelTutorial::OnTouch);
    }
    if (IsAt(Role::Explore)) level->ActivateViewComponents(true);

    if (step.componentInFocus) level->FocusComponent(step.componentInFocus);
    const Ref<ItemTarget> target = step.componentInFocus.As<ItemTarget>();
    if (target && !target->itemsData.empty() && level->inventory) {
        level->inventory->ActivateItem(target->itemsData.front().item, true);
    }
    if (step.LeavesView() && level->levelUi) level->levelUi->backCustomButton->Focus();
    level->canOrbitAndBack = step.canOrbitAndBack;

    const Gesture hand = GestureOf(step, *level);
    UIManager& ui = *UIManager::Instance();
    ui.ShowTutorialInfo(TextId(currentStepId), step.bottomInfoBox, hand.start, hand.end, hand.type);
    // ActivateTurn starts the hand over, so it must follow ShowTutorialInfo, which takes only a
    // start and an end.
    if (const auto& turn = hand.turn)
        ui.tutorialPointer->ActivateTurn(hand.start, turn->center, turn->axis, turn->degrees);
}

void LevelTutorial::StepComplete() {
    activeStep = false;
    // The action may be done before the step has shown. The waiting call would then bring up a
    // caption for a finished step.
    CancelCall("ActivateStep");
    UIManager::Instance()->HideTutorialInfo();
    AnalyticsManager::TrackLevelTutorialStep(currentStepId, false);

    // With five steps, step 4 is the last: 4 + 1 >= 5. An empty list ends here too.
    if (currentStepId + 1 >= std::ssize(steps)) {
        Pause();
        // No later step will bring them back.
        if (level->state == LevelLocation::Orbit) level->ActivateComponents(true);
        End();
    } else if (currentStepId >= 0 && steps[currentStepId].pause) {
        Pause();
    } else {
        GoToStep(currentStepId + 1);
    }
}

void LevelTutorial::Pause() {
    level->ActivateViewComponents(true);
    level->canOrbitAndBack = true;
    // Hints are of no use to a player who cannot turn the room yet.
    const auto orbitStep = std::ranges::find(steps, Role::Orbit, &TutorialStep::role);
    // With the orbit step at index 2, the button returns from step 3 on. A tutorial without an
    // orbit step gets it back at any pause.
    if (orbitStep == steps.end() || currentStepId > orbitStep - steps.begin()) EnableHelpButton(true);
}

// Runs after the last step and again on destruction, when the level or the interface may be
// absent, hence the checks.
void LevelTutorial::End() {
    if (level) level->OnLevelLocationChanged.RemoveAll(this);
    TouchControls::OnTouch.RemoveAll(this);
    UIManager::OnMenuChange.RemoveAll(this);
    if (const Ref<UIManager> ui = UIManager::Instance()) {
        ui->HideTutorialInfo();
        ui->Lock(false);
    }
}

void LevelTutorial::EnableHelpButton(bool flag) {
    if (level->levelUi) level->levelUi->helpButton->Enable(flag);
}

bool LevelTutorial::IsAt(Role role) const {
    // The test for -1 keeps callers from indexing the steps before the first one has begun.
    return currentStepId >= 0 && steps[currentStepId].role == role;
}

void LevelTutorial::OnLevelLocationChanged(LevelLocation location, LevelLocation) {
    if (location == LevelLocation::Puzzle && IsAt(Role::Puzzle)) return StepComplete();
    if (location != LevelLocation::Orbit) return;
    if (IsAt(Role::Orbit)) {
        // Starts the step over, so that its swipe is worked out from the heading the camera has
        // now.
        GoToStep(currentStepId);
    } else if (IsAt(Role::Explore) && !std::exchange(exploreStepComplete, true)) {
        // The flag was set by the exchange above, so coming back to the orbit again during the
        // delay does not schedule a second completion.
        CallLater("StepComplete", exploreDelay, [this] { StepComplete(); });
    }
}

void LevelTutorial::OnTouch(TouchControls::TouchType type, const TouchControls::TouchData&) {
    if (!IsAt(Role::Orbit) || type == TouchControls::TouchType::Pinch) return;
    GameCamera& camera = *level->gameCamera;
    // The camera's heading may have gone past a full circle: 450 is compared as 90. Both ends of
    // the range count as inside.
    const float angle = Wrap(camera.GetAngle(), 360.f);
    const Vec2 range = steps[currentStepId].orbitAngleRange;
    if (angle < range.x || angle > range.y) return;

    // Before StepComplete, which may move on to another orbit step that the rest of this swipe
    // would otherwise complete.
    TouchControls::OnTouch.RemoveAll(this);
    StepComplete();
    camera.Snap();
    // Keeps the heading and drops the pitch to its minimum. GetAngle and PitchMin are in degrees,
    // SetAngle takes radians.
    camera.SetAngle(glm::radians(camera.GetAngle()), glm::radians(camera.orbitSettings->PitchMin));
}

// activeStep stays set while another menu is open, which is how the return knows that there is a
// step to show again.
void LevelTutorial::OnMenuChange(UIMenuType menu, UIMenuType previous) {
    if (previous == UIMenuType::LEVEL) {
        UIManager::Instance()->HideTutorialInfo();
    } else if (menu == UIMenuType::LEVEL && activeStep) {
        // Not at once: the level brings its camera back in its own handler, which may come after this one, and the
        // hand of an orbit step is placed with that camera.
        CallLater("ActivateStep", 0, [this] { ActivateStep(); });
    }
}

}  // namespace orvex
