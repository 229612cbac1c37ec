// How the player gets about a level: the orbit, the views and the cutscenes.

#include <algorithm>

#include "core/Extensions.h"
#include "core/Logger.h"
#include "core/flow/Game.h"
#include "core/level/Cutscene.h"
#include "core/level/GameCamera.h"
#include "core/level/Level.h"
#include "core/level/View.h"
#include "core/pieces/ComponentController.h"
#include "core/pieces/OpenView.h"
#include "core/save/Model.h"
#include "core/services/Sounds.h"
#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "platform/Services.h"
#include "ui/hud/LevelUI.h"

namespace orvex {

using namespace engine;

void Level::SetLocation(LevelLocation location) {
    // The state changes before the event is raised, so a listener that reads it sees the new
    // location. Setting the same location again raises nothing.
    const LevelLocation old = std::exchange(state, location);
    if (old != location) OnLevelLocationChanged.Raise(location, old);
}

/// A cutscene closes the view but remembers it, so it may be closed already.
void Level::CloseView() {
    if (currentView && currentView->isOpen) currentView->Close();
}

void Level::OpenMainCamera(int snapPosition) {
    CloseView();
    // CloseView leaves this set. It is cleared here so that OnOpenerTapped and DisconnectPuzzle
    // take the player to be in the room and not in a view.
    currentView = nullptr;
    ActivateComponents(true);
    gameCamera->GotoMainCamera(snapPosition);
    SetLocation(LevelLocation::Orbit);
}

void Level::OpenView(Ref<View> targetView, FloatArgument arriveSensitivity) {
    // Refuses before anything has changed, so the current view stays open. Nothing is returned to
    // say so; a caller that depends on the result has to look at isOpen, as OnCutsceneEnd does.
    if (!targetView->isEnabled || targetView->isOpen || !targetView->CheckCameras()) return;
    CloseView();
    ActivateComponents(false);
    gameCamera->GoToView(*targetView->currentCamera, arriveSensitivity == 0 ? 1 : arriveSensitivity.value);
    targetView->Open();
    // Under a lock the pieces of the newly opened view must stay off too.
    if (!inputEnabled) targetView->ActivateComponents(false);
    currentView = targetView;
    SetLocation(LevelLocation::View);
    Sounds::Instance()->PlaySound("zoomIn");
}

void Level::GoBack() {
    if (IsLocked() || !canOrbitAndBack || !IsInView()) return;
    const Ref<View> parent = currentView->parentView;
    // Goes up one step, to the parent view. With a disabled parent it goes straight to the orbit
    // and does not try the parent's own parent.
    if (parent && parent->isEnabled) return OpenView(parent, 1);
    OpenMainCamera(currentView->customExitSnap);
}

// Makes a view reachable from the room itself. Its openers move from the components of the views
// to those of the level, and without a parent GoBack leads from it to the orbit. AddUnique lets
// this run twice without listing an opener twice.
void Level::UpgradeSubView(Ref<View> targetView) {
    for (const auto& opener : interactables) {
        if (!opener || opener->view != targetView) continue;
        ListExtensions::AddUnique(Controller()->components, opener);
        for (const Ref<View>& view : views) std::erase(view->Controller()->components, opener.Get());
    }
    targetView->parentView = nullptr;
}

bool Level::CanTouch() const {
    return !BaseComponent::current && canOrbitAndBack;
}

void Level::OnTouch(TouchControls::TouchType type, const TouchControls::TouchData& data) {
    using enum TouchControls::TouchType;
    if (IsLocked() || !CanTouch()) return;
    // The type has to be tested before the data is read: std::get throws when the variant holds
    // another alternative.
    if (state == LevelLocation::Orbit && type == Swipe) gameCamera->OnDelta(std::get<Vec2>(data));
    if (state == LevelLocation::Orbit && type == SwipeComplete) gameCamera->Snap();
    if (state == LevelLocation::View && type == Pinch) OnPinch(std::get<float>(data));
}

void Level::OnPinch(float scale) {
    const GameSettings& settings = *Game::Instance()->gameSettings;
    if (pinchCooldown || scale >= settings.pinchSensitivity) return;
    // Set before going back, so that further pinch events within the cooldown do not carry the
    // player on through the parent views. It runs even if GoBack then refuses.
    pinchCooldown = true;
    CallLater("ResetPinch", settings.pinchResetCooldown, [this] { pinchCooldown = false; });
    GoBack();
}

void Level::OnOpenerTapped(orvex::OpenView& opener) {
    // The disabled snap positions count when tapping from the room; inside a view they are not
    // consulted.
    const bool isBarred = !currentView && std::ranges::count(opener.disabledSnapPositions, gameCamera->snapPosition);
    if (!IsLocked() && opener.view && !isBarred) OpenView(opener.view, 1);
}

void Level::StartCutscene(Ref<Cutscene> cutscene, FloatArgument cutsceneDelay) {
    if (!cutscene->isEnabled) return;
    if (!cutscene->cam) return log::Error("No camera found for {} Cutscene", cutscene->GetObject().name);
    CloseView();
    // The waiting call starts whatever currentCutscene holds, so an old one left in place would
    // start the new cutscene too early.
    CancelCall("OnCutsceneStart");
    // When OnCutsceneEnd chains to the next cutscene, this is still the one that has just ended.
    if (currentCutscene) currentCutscene->Interrupt();
    if (levelUi) levelUi->StopHelpTimer();
    EnableHudButtons(false);
    currentCutscene = cutscene;
    if (cutsceneDelay <= 0) return OnCutsceneStart();
    CallLater("OnCutsceneStart", cutsceneDelay, [this] { OnCutsceneStart(); });
}

void Level::OnCutsceneStart() {
    // Disabled while it waited, it would never end.
    if (!currentCutscene->isEnabled) return OnCutsceneEnd();
    currentCutscene->StartCutscene();
    gameCamera->GoToView(*currentCutscene->cam, currentCutscene->arriveSensitivity);
}

void Level::OnCutsceneEnd() {
    if (!currentCutscene) return Logger::Log("Currentcutscene is null");
    const Ref<Object> target = currentCutscene->targetView;
    Cutscene* const next = target ? target->Get<Cutscene>() : nullptr;
    View* const view = target ? target->Get<View>() : nullptr;
    // A chain leaves here, with the HUD buttons still off. The steps below, OnCutscenesOver among
    // them, wait for the last cutscene.
    if (next && next->isEnabled && next->cam) return StartCutscene(next, 0);

    if (view) OpenView(view, 1);
    currentCutscene = nullptr;
    EnableHudButtons(true);
    if (levelUi) levelUi->ResetHelpTimer();

    // Any other object holds the last shot, for the scene's rules to go on from.
    const bool leadsNowhere = !target || next || (view && !view->isOpen);
    // The way back to the orbit when there is no target, when a following cutscene cannot play, or
    // when OpenView has refused the view.
    if (leadsNowhere) OpenMainCamera(GameCamera::closestSnap);
    OnCutscenesOver.Raise();
}

void Level::Shake(FloatArgument power, FloatArgument time) {
    gameCamera->AddShake(power, time);
    // The player's setting governs the vibration alone; the camera shakes either way.
    if (Model::GetData(Model::VIBRATIONS)) platform::Current().device->Vibrate();
}

}  // namespace orvex
