/*
 * Ties the level's inventory, robot, bubble, hint arrow and help button together by listening to
 * events and passing them on. Three flags steer it: `helpTimerRuns` for the idle wait,
 * `hasActiveHint` for the arrow, `isInPuzzle` for the puzzle. Entering a puzzle is a chain:
 * ConnectToPuzzle sends the robot off, OnSmallRobotShown(false) brings the puzzle in, and
 * OnPuzzleShown(true) refreshes the help button. Leaving runs back through HidePuzzle and
 * OnPuzzleShown(false), which returns the robot.
 */
#include "ui/hud/LevelUI.h"

#include "core/flow/Game.h"
#include "core/guidance/HintPointer.h"
#include "core/guidance/Hints.h"
#include "core/inventory/Inventory.h"
#include "core/level/Level.h"
#include "core/pieces/BaseComponent.h"
#include "core/settings/RemoteConfig.h"
#include "engine/canvas/Canvas.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Class.h"
#include "ui/dialogue/Dialogue.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/Windows.h"
#include "ui/hud/Collector.h"
#include "ui/hud/LevelCharacter.h"
#include "ui/hud/LevelInfo.h"

namespace orvex {

using namespace engine;
using State = LevelInfo::State;

ENGINE_CLASS(LevelUI);
void LevelUI::Describe(Class<LevelUI>& c) {
    c.Base<Menu>()
        .Field("inventory", &LevelUI::inventory)
        .Field("collector", &LevelUI::collector)
        .Field("character", &LevelUI::character)
        .Field("hintArrow", &LevelUI::hintArrow)
        .Field("helpButton", &LevelUI::helpButton)
        .Field("backCustomButton", &LevelUI::backCustomButton)
        .Field("overlayCanvas", &LevelUI::overlayCanvas)
        .Field("screenSpaceCanvas", &LevelUI::screenSpaceCanvas)
        .Field("info", &LevelUI::info);
}

void LevelUI::Init(IUIParent* newParent) {
    Menu::Init(newParent);
    screenSpaceCanvas->camera = UIManager::Instance()->uiCamera;
    inventory->Init();
    collector->Init();
    character->Init();
    info->Init();
    hintArrow->wayBack = &backCustomButton->GetObject();

    Hints::OnHint.Add(this, &LevelUI::OnHint);
    Hints::OnHintComplete.Add(this, &LevelUI::OnHintComplete);
    LevelCharacter::OnSmallRobotShown.Add(this, &LevelUI::OnSmallRobotShown);
    LevelCharacter::OnPuzzleShown.Add(this, &LevelUI::OnPuzzleShown);
    Windows::OnWindowOpened.Add(this, &LevelUI::OnWindowOpened);
    BaseComponent::OnComponentInteraction.Add(this, &LevelUI::ResetHelpTimer);
    // A finger anywhere is the player at work, on a piece or not: the help waits for them to stop.
    The<Input>().OnFingerDown.Add(this, &LevelUI::OnFingerDown);
}

void LevelUI::OnFingerDown(const Finger&) {
    // Only a running wait is restarted. A touch while the timer is stopped, as in a puzzle or
    // during a hint, must not start it.
    if (helpTimerRuns) ResetHelpTimer();
}

void LevelUI::SetLevel(Ref<Level> newLevel) {
    level = newLevel;
    level->OnLevelLocationChanged.Add(this, &LevelUI::OnLevelLocationChanged);
    UIManager::OnFragmentTextureLoaded.Add(info.Get(), &LevelInfo::SetFragmentTexture);
    const Asset<LevelSceneSetting> setting = Game::Instance()->GetLevelSettingById(level->id);
    // A level without a setting counts as part of the story.
    const bool inStory =
        !setting || (setting->levelType != LevelType::Alternative && setting->levelType != LevelType::Challenge);
    levelFullInfo = inStory && level->id != Game::tutorialLevelId && level->id != Game::storyCompleteLevelId;
    ResetHelpTimer();
}

void LevelUI::Open(float delay) {
    Menu::Open(delay);
    ResetHelpTimer();
}

void LevelUI::Close() {
    Menu::Close();
    StopHelpTimer();
}

void LevelUI::Activate(bool flag, float delay) {
    inventory->Show(flag, delay);
    overlayCanvas->GetObject().SetActive(flag);
    screenSpaceCanvas->GetObject().SetActive(flag);
}

void LevelUI::GoBack() {
    if (level && !level->IsLocked()) Menu::GoBack();
}

void LevelUI::HandleButton(std::string_view buttonName) {
    if (!level || level->IsLocked()) return;
    if (buttonName == "Options") {
        Windows::Instance()->OpenWindow(WindowType::OPTIONS);
    } else if (buttonName == "Help") {
        helpButton->Unfocus();
        character->HideSmallRobot();
        // Opening this window comes back through OnWindowOpened, which stops the timer and hides
        // the bubble.
        Windows::Instance()->OpenWindow(WindowType::HELP, character->showSpeed / 2);
    } else if (buttonName == "ShowInfo" && !info->IsShown()) {
        // While a bubble is up the press does nothing, so it neither replaces the message nor
        // prolongs it.
        info->ShowLevelInfo(levelFullInfo ? State::Full : State::Batteries);
    }
}

void LevelUI::OnLevelLocationChanged(LevelLocation location, LevelLocation) {
    BackEffect().Enable(location == LevelLocation::View);
    // The effect plays once until Orbit clears the flag: coming back to View from Puzzle without
    // passing through Orbit doesn't play it again.
    if (location == LevelLocation::View && !std::exchange(backShown, true)) BackEffect().Show();
    if (location == LevelLocation::Orbit) {
        BackEffect().ResetEffect();
        backShown = false;
    }
    inventory->Enable(location != LevelLocation::Puzzle);
}

UIBaseEffect& LevelUI::BackEffect() const {
    return backCustomButton->GetObject().GetOrAdd<UIBaseEffect>();
}

void LevelUI::SetFragmentData(std::string fragmentId, bool isBase, bool isCollected) {
    info->fragmentId = std::move(fragmentId);
    info->isArtefact = isBase;
    info->fragmentCollected = isCollected;
}

void LevelUI::FragmentCollected() {
    character->FragmentCollected();
    info->ShowLevelInfo(State::Fragment);
}

void LevelUI::BatteryCollected() {
    character->BatteryCollected();
    info->ShowLevelInfo(State::Batteries);
}

void LevelUI::ResetHelpTimer() {
    // Cancels the pending call first, so that two waits never run side by side. It also takes down
    // a help bubble that is already showing. Without a config no new wait begins, and the flag
    // stays false.
    StopHelpTimer();
    if (const Ref<RemoteConfig> config = RemoteConfig::Instance()) {
        helpTimerRuns = true;
        CallLater("ShowHelpInfo", config->helpTimer, [this] { ShowHelpInfo(); });
    }
}

void LevelUI::StopHelpTimer() {
    // Only the help offer is taken down; a message about a fragment or batteries stays up.
    if (info->Shows(State::Help)) info->HideLevelInfo();
    helpButton->Unfocus();
    helpTimerRuns = false;
    CancelCall("ShowHelpInfo");
}

void LevelUI::ShowHelpInfo() {
    // A short timer runs out while the room is still opening, before the bubble is ready.
    if (!helpButton->GetObject().IsShown()) return;
    // Returning here leaves `helpTimerRuns` true although the call has run out, so the next touch
    // begins a new wait. The same holds once the bubble is up: a touch removes it and starts the
    // count again.
    if (!helpButton->IsEnabled() || Dialogue::Instance()->isInDialogue) return;
    helpButton->Focus();
    info->ShowLevelInfo(State::Help);
}

void LevelUI::OnWindowOpened(WindowType type, bool opened) {
    if (type != WindowType::HELP) return;
    if (opened) {
        StopHelpTimer();
        return info->HideLevelInfo();
    }
    // A window that has taken its place leads back to it.
    if (!isInPuzzle && Windows::Instance()->OldWindowType() != WindowType::HELP) character->ShowSmallRobot();
    ResetHelpTimer();
}

void LevelUI::OnHint(const Hint& hint) {
    hintArrow->Show(hint);
    hasActiveHint = true;
    // The flag has to be set before this call, which reads it to disable the button and show the
    // arrow.
    UpdateHintButton();
    StopHelpTimer();
}

void LevelUI::OnHintComplete() {
    hintArrow->Hide();
    hasActiveHint = false;
    UpdateHintButton();
    ResetHelpTimer();
}

// With a hint active in the room, the button is visible but disabled and the arrow shows. In a
// puzzle both are hidden, but the hint stays active, so the arrow returns on leaving.
void LevelUI::UpdateHintButton() {
    helpButton->GetObject().SetActive(!isInPuzzle);
    helpButton->Enable(!hasActiveHint && !isInPuzzle);
    hintArrow->GetObject().SetActive(hasActiveHint && !isInPuzzle);
}

void LevelUI::ConnectToPuzzle() {
    // The puzzle's taps are no sign of the room's player being stuck, and the time spent there is no idling.
    StopHelpTimer();
    // Set before the robot is told to hide, because OnSmallRobotShown brings in the puzzle only if
    // it finds this flag true.
    isInPuzzle = true;
    character->HideSmallRobot();
    info->HideLevelInfo();
}

void LevelUI::DisconnectFromPuzzle(bool complete) {
    // Cleared first: UpdateHintButton would otherwise keep the button hidden.
    isInPuzzle = false;
    UpdateHintButton();
    character->HidePuzzle(complete);
    ResetHelpTimer();
}

void LevelUI::OnSmallRobotShown(bool shown) {
    // The robot also hides for the help window. Outside a puzzle that must not bring one in.
    if (!shown && isInPuzzle) character->ShowPuzzle();
}

void LevelUI::OnPuzzleShown(bool shown) {
    if (!shown) return character->ShowSmallRobot();
    // If the player has left before the puzzle finished appearing, DisconnectFromPuzzle has
    // already updated the button.
    if (isInPuzzle) UpdateHintButton();
}

}  // namespace orvex
