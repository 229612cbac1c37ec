/*
 * Runs the crafting tutorial as a chain of steps on the craft screen. Init finds the reactor and
 * the menu's buttons, StartTutorial checks that the game is at this point, and GoToStep arms the
 * rule that ends a step before it schedules ActivateStep, which shows the hand and caption. A step
 * ends through its rule, the turn of the artefact or leaving the screen, and all of these meet in
 * StepComplete, which moves on or finishes. The flags started, activeStep and finished keep late
 * or repeated calls from having an effect.
 */
#include "progression/crafting/CraftingTutorial.h"

#include <fmt/core.h>

#include "core/flow/Game.h"
#include "core/guidance/Gesture.h"
#include "core/inventory/Inventory.h"
#include "core/pieces/Item.h"
#include "core/pieces/ItemTarget.h"
#include "core/rules/Reactor.h"
#include "core/settings/TextTable.h"
#include "engine/canvas/Button.h"
#include "engine/math/Math.h"
#include "engine/scene/Class.h"
#include "levels/drag/Rotator.h"
#include "levels/drag/Snap.h"
#include "progression/crafting/Artefact.h"
#include "progression/crafting/CraftMenu.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/UIManager.h"

namespace orvex {

using namespace engine;
using PointerType = TutorialPointer::PointerType;

namespace {

/// From the turntable's middle, in metres.
constexpr Vec3 rimStart{.45f, .08f, -.62f};
// Only x differs from rimStart, so the hand slides 0.9 m in a straight line. With the turntable at
// (2, 0, 3) it goes from (2.45, 0.08, 2.38) to (1.55, 0.08, 2.38).
constexpr Vec3 rimEnd{-.45f, .08f, -.62f};

std::string TextId(int step) {
    return fmt::format("craftTutorialStep{}", step);
}

void EnableClicks(const Ref<Button>& button, bool flag) {
    if (button) button->interactable = flag;
}

}  // namespace

ENGINE_CLASS(CraftingTutorial);
void CraftingTutorial::Describe(Class<CraftingTutorial>& c) {
    c.Base<OrvexBehaviour>()
        .Requires<Reactor>()
        .Field("steps", &CraftingTutorial::steps)
        .Field("artefact", &CraftingTutorial::artefact)
        .Required()
        .Field("orbitAngleRange", &CraftingTutorial::orbitAngleRange)
        .Field("rotateStep", &CraftingTutorial::rotateStep)
        .Field("leaveStep", &CraftingTutorial::leaveStep)
        .Callable("Init", &CraftingTutorial::Init)
        .Callable("StartTutorial", &CraftingTutorial::StartTutorial)
        .Callable("RotatorUpdate", &CraftingTutorial::RotatorUpdate)
        .Callable("StepComplete", &CraftingTutorial::StepComplete);
}

void CraftingTutorial::Assemble(const Value& source) {
    for (int step = 0; step < std::ssize(steps); ++step) TextKey::Check(TextId(step), source);
    // An empty list of steps fails here too, since even step 0 is then out of range.
    if (rotateStep < 0 || rotateStep >= std::ssize(steps))
        source.Fail(fmt::format("there is no step {} to turn at", rotateStep));
    // The rotate step leaves the artefact at its ninth angle.
    if (artefact && std::ssize(artefact->ContentRotatorSnap()->values) <= rotateSnapPosition) {
        source.Fail(fmt::format("the artefact needs at least {} snap angles", rotateSnapPosition + 1));
    }
}

// With a range of 150 to 210, an angle of 540 wraps to 180 and counts. The range cannot cross
// zero: 350 to 10 would match nothing, because both comparisons must hold for the same wrapped
// angle.
bool CraftingTutorial::InRange(float angle, Vec2 range) {
    const float wrapped = Wrap(angle, 360.f);
    return range.x <= wrapped && wrapped <= range.y;
}

Ref<CraftMenu> CraftingTutorial::Menu() const {
    const Ref<UIManager> ui = UIManager::Instance();
    return ui ? ui->GetMenu(UIMenuType::CRAFT).As<CraftMenu>() : nullptr;
}

void CraftingTutorial::Started() {
    // The rule that calls Init can be dropped with the queue when a room closes just as the table is built.
    Init();
}

void CraftingTutorial::Init() {
    // The reactor doubles as the mark that Init has run, so the call from Started and the one from
    // the artefact's rule can come in either order.
    if (reactor) return;
    reactor = GetObject().Get<Reactor>();
    UIManager::OnMenuChange.RemoveAll(this);
    UIManager::OnMenuChange.Add(this, &CraftingTutorial::OnMenuChange);
    const Ref<CraftMenu> menu = Menu();
    // Without the menu the two buttons stay null, but the listener is already in place and can
    // still start the tutorial when the craft screen opens.
    if (!menu) return;
    nextLevelEffect = menu->NextLevelEffect();
    backButton = menu->BackButton();
    // The table is built as the screen opens, so this comes after the change that shows it.
    if (menu->IsOpen()) StartTutorial();
}

void CraftingTutorial::StartTutorial() {
    const Ref<Game> game = Game::Instance();
    // Reached from Init, from menu changes and by rule, so it must tolerate repeats. Because
    // started is never reset, returning to the screen does not restart the steps.
    if (started || !reactor || !game || game->gameTutorialStep != Game::stepCraftTutorial) return;
    started = true;
    if (const Ref<CraftMenu> menu = Menu()) menu->SetTutorial(true);
    GoToStep(0);
}

void CraftingTutorial::GoToStep(int step) {
    if (step < 0 || step >= std::ssize(steps)) return;
    currentStepId = step;
    const TutorialStep& current = steps[step];
    if (step == rotateStep) {
        // The rotate step has no plain condition: RotatorUpdate hears every turn and decides for
        // itself when the angle is good enough.
        reactor->AddEvent(
            EventData(artefact->ContentRotator()->GetDispatcher(), ActionEventType::Update, "RotatorUpdate", true));
    } else if (current.until.conditionDispatcher) {
        EventData rule(current.until.conditionDispatcher, current.until.conditionActionType, "StepComplete");
        rule.condition = current.until;
        reactor->AddEvent(std::move(rule));
    }
    // Drops a pending activation, so only the newest step's call is left. ActivateStep reads
    // currentStepId when it runs, not when it is scheduled.
    CancelCall("ActivateStep");
    artefact->ActivateComponents(false);
    if (nextLevelEffect) nextLevelEffect->Enable(false);
    // The back button stays off through all the steps; only Complete and Destroyed switch it on
    // again.
    EnableClicks(backButton, false);
    CallLater("ActivateStep", current.stepDelay, [this] { ActivateStep(); });
}

// Only the target's first item is looked at, the same one that ActivateStep selects for the
// player. Steps that focus on something other than an item target are never skipped.
bool CraftingTutorial::NothingToPlace(const TutorialStep& step) const {
    const Ref<ItemTarget> target = step.componentInFocus.As<ItemTarget>();
    if (!target || target->itemsData.empty() || !artefact->inventory) return false;
    return !artefact->inventory->GetCollectedItem(target->itemsData.front().item);
}

void CraftingTutorial::ActivateStep() {
    const TutorialStep& step = steps[currentStepId];
    // A fragment that was never found, or was placed by the help, would leave the player here for good.
    if (NothingToPlace(step)) return StepComplete();
    activeStep = true;

    Gesture hand{.type = PointerType::Tap};
    if (const Ref<BaseComponent> piece = step.componentInFocus) {
        artefact->FocusComponent(piece);
        hand = Gesture::For(*piece, artefact->inventory.Get());
        if (const Ref<ItemTarget> target = piece.As<ItemTarget>()) {
            artefact->inventory->ActivateItem(target->itemsData.front().item, true);
        } else if (piece.Get() == artefact->ContentRotator().Get()) {
            // Along the near rim of the turntable, the way that turns the lantern's back into view.
            const Vec3 at = piece->GetObject().Position();
            hand = {.type = PointerType::Slide, .start = at + rimStart, .end = at + rimEnd};
        }
    }
    // This step is ended by leaving the screen, so the hand moves from any focused piece to the
    // next-level button. ShowNextLevel enables that button again after GoToStep switched it off.
    if (step.until.conditionActionType == ActionEventType::ViewClosed && nextLevelEffect) {
        const Vec3 button = nextLevelEffect->GetObject().Position();
        hand = {.type = PointerType::UIButton, .start = button, .end = button};
        if (const Ref<CraftMenu> menu = Menu()) menu->ShowNextLevel(0);
        if (CustomButton* custom = nextLevelEffect->GetObject().GetInTree<CustomButton>()) custom->Focus();
    }
    // Positions given in the step win over the computed ones, each end on its own.
    hand.start = step.startPositionOverride.value_or(hand.start);
    hand.end = step.endPositionOverride.value_or(hand.end);

    UIManager& ui = *UIManager::Instance();
    ui.ShowTutorialInfo(TextId(currentStepId), step.bottomInfoBox, hand.start, hand.end, hand.type);
    // A turning gesture replaces the straight path just shown, unless the step fixes its own end
    // point. An overridden start is still used as the start of the turn.
    if (hand.turn && !step.endPositionOverride) {
        ui.tutorialPointer->ActivateTurn(hand.start, hand.turn->center, hand.turn->axis, hand.turn->degrees);
    }
}

void CraftingTutorial::RotatorUpdate() {
    // Turns made during the step's delay do not count, as activeStep is set only once the hand is
    // on show.
    if (currentStepId != rotateStep || !activeStep) return;
    Rotator& rotator = *artefact->ContentRotator();
    if (!InRange(rotator.targetAngle, orbitAngleRange)) return;
    // The drag is ended before the snap, so a finger still held down does not compete with the
    // move to the final angle.
    rotator.Activate(false);
    rotator.pointerDown = false;
    artefact->ContentRotatorSnap()->SetPosition(rotateSnapPosition, true);
    StepComplete();
}

void CraftingTutorial::StepComplete() {
    if (!started || finished) return;
    activeStep = false;
    if (nextLevelEffect) nextLevelEffect->Enable(false);
    // A step can be met before its delay is over. GoToStep cancels as well, but the last step goes
    // to Complete, which does not, and its caption would then appear after the end.
    CancelCall("ActivateStep");
    if (const Ref<UIManager> ui = UIManager::Instance()) ui->HideTutorialInfo();
    // With four steps, ending step 3 gives 3 + 1 >= 4 and finishes the tutorial.
    if (currentStepId + 1 >= std::ssize(steps)) return Complete();
    if (!steps[currentStepId].pause) GoToStep(currentStepId + 1);
}

void CraftingTutorial::OnMenuChange(UIMenuType menu, UIMenuType oldMenu) {
    // Leaving the screen during another step ends nothing; the tutorial stays at that step.
    if (oldMenu == UIMenuType::CRAFT && IsRunning() && currentStepId == leaveStep) StepComplete();
    if (menu == UIMenuType::CRAFT) StartTutorial();
}

void CraftingTutorial::Complete() {
    // Set first, so a later StepComplete or Destroyed does not report the tutorial to the game a
    // second time.
    finished = true;
    EnableClicks(backButton, true);
    if (nextLevelEffect) nextLevelEffect->Enable(true);
    if (artefact) artefact->FocusComponent(nullptr);
    if (const Ref<Game> game = Game::Instance()) game->GameTutorialStepComplete(Game::stepCraftTutorial);
    Release();
}

// Undoes what the tutorial changed outside itself. Both ways of ending use it, and the menu and
// UIManager are tested because either may be gone during teardown.
void CraftingTutorial::Release() {
    if (const Ref<CraftMenu> menu = Menu()) menu->SetTutorial(false);
    UIManager::OnMenuChange.RemoveAll(this);
    if (const Ref<UIManager> ui = UIManager::Instance()) ui->HideTutorialInfo();
}

void CraftingTutorial::Destroyed() {
    // A tutorial that never began must not count as done: the hub also goes when the game closes.
    if (!started || finished) return UIManager::OnMenuChange.RemoveAll(this);
    // A tutorial that began but was cut short counts as done. Unlike Complete, this path does not
    // touch the artefact or the next-level button.
    finished = true;
    if (const Ref<Game> game = Game::Instance()) game->GameTutorialStepComplete(Game::stepCraftTutorial);
    EnableClicks(backButton, true);
    Release();
}

}  // namespace orvex
