#pragma once

#include <string>
#include <vector>

#include "core/flow/Transition.h"
#include "core/level/LevelLocation.h"
#include "core/level/OrvexPlayable.h"
#include "core/level/TouchControls.h"
#include "engine/assets/Asset.h"

namespace orvex {

class Cutscene;
class Fragment;
class GameCamera;
class HintManager;
class Inventory;
class LevelUI;
class OpenView;
class PortalBall;
class PuzzleConnector;
class PuzzleManager;
class View;
struct ActionArgument;
struct LevelSceneSetting;

/// The base of every level's script, on the top object of its scene. It opens the room, takes the player between the
/// orbit, the views, the cutscenes and the puzzles, and ends the level at the portal. The story is in the scene's
/// rules.
///
/// Whatever the player asks for while it is locked is ignored.
class Level : public OrvexPlayable {
public:
    static void Describe(engine::Class<Level>& c);

    // Found below it when the scene is built. The last four may be missing.
    engine::Ref<GameCamera> gameCamera;
    std::vector<engine::Ref<View>> views;
    /// Every piece that leads into a view.
    std::vector<engine::Ref<orvex::OpenView>> interactables;
    std::vector<engine::Ref<Cutscene>> cutscenes;
    engine::Ref<LevelUI> levelUi;
    engine::Ref<Inventory> inventory;
    engine::Ref<PortalBall> ball;
    engine::Ref<PuzzleManager> puzzleManager;

    LevelLocation state = LevelLocation::Start;
    engine::Ref<View> currentView;
    engine::Ref<Cutscene> currentCutscene;
    /// While the tutorial keeps it false, the room's pieces stay off too.
    bool canOrbitAndBack = true;
    /// Each of these costs a star.
    bool puzzleSkipped = false;
    bool hintUsed = false;

    /// The new location, then the old.
    engine::Event<LevelLocation, LevelLocation> OnLevelLocationChanged;
    /// The last of a run of cutscenes is over, and the player has the room back.
    engine::Event<> OnCutscenesOver;

    void Init() override;
    engine::Ref<HintManager> GetHintManager() const;
    int GetCollectedBatteries() const;

    /// The HUD's buttons are locked too.
    void Lock(FloatArgument time) override;
    /// Also while an item is dragged, and during a cutscene or a dialogue.
    bool IsLocked() const override;
    /// The room's own pieces.
    void ActivateComponents(bool flag) override;
    void ActivateViewComponents(bool flag);
    void FocusComponent(engine::Ref<BaseComponent> componentInFocus) override;

    /// Back to the orbit, at that corner or with -1 at the closest.
    void OpenMainCamera(int snapPosition);
    /// The sensitivity is a factor for the time of the flight; 0 means 1.
    void OpenView(engine::Ref<View> targetView, FloatArgument arriveSensitivity);
    /// From the open view to its parent, or to the orbit.
    void GoBack();
    bool IsInView() const { return currentView && state == LevelLocation::View; }
    /// Makes a view within a view one of the room's own.
    void UpgradeSubView(engine::Ref<View> targetView);
    void StartCutscene(engine::Ref<Cutscene> cutscene, FloatArgument cutsceneDelay);
    void StartDialogue(IntArgument dialogueId);
    void Shake(FloatArgument power, FloatArgument time);

    /// Marks the terminal that was opened last as done.
    void PuzzleComplete();
    /// The puzzle's screen has closed.
    void DisconnectPuzzle(bool complete);

    void CollectFragment(engine::Ref<Fragment> fragment);
    void PortalOpen();
    /// Flies into the portal.
    void FinishLevel();

protected:
    /// When the screen has been uncovered: the opening dialogue, if there is one.
    virtual void DoDialogue();
    virtual void OnDialogueFinished(int dialogueId);
    virtual void HandleViewOpened(View& /*view*/, bool /*isOpen*/) {}

    void Complete() override;
    void Unlock() override;
    void EnableInput(bool flag) override;

    void Assemble(const engine::Value& source) override;
    void Enabled() override;
    void Started() override;
    void Disabled() override;
    void Destroyed() override;

private:
    // Starting: Level.cpp
    void SetupLevelEvents();
    void SutupGlobalEvents();
    void OnTransition(Transition::TransitionState stage, Transition::TransitionType type);
    void SetActive(bool flag);
    void Play();
    void OnDialogueStarted();
    void Ready();
    void EnableHudButtons(bool flag);
    engine::Asset<LevelSceneSetting> Setting() const;

    // Getting about: LevelNavigation.cpp
    void SetLocation(LevelLocation location);
    void CloseView();
    bool CanTouch() const;
    void OnTouch(TouchControls::TouchType type, const TouchControls::TouchData& data);
    void OnPinch(float scale);
    void OnOpenerTapped(orvex::OpenView& opener);
    void OnCutsceneStart();
    void OnCutsceneEnd();

    // What there is to achieve: LevelGoals.cpp
    /// One that runs once, before those of the scene.
    void AddRule(const OrvexBehaviour& source, ActionEventType action, std::string method,
                 const ActionArgument& argument, float delay = 0);
    void SetupFragment();
    void SetupPuzzles();
    void ConnectPuzzle(int connectorId);
    void SetupPortal();

    std::vector<engine::Ref<PuzzleConnector>> connectors;
    /// The terminal whose puzzle is open, or was left unfinished.
    int currentConnectorId = -1;
    bool pinchCooldown = false;
    /// The robot has yet to make its entrance.
    bool levelEntry = true;
    /// It is the scene on screen.
    bool isActive = false;
};

}  // namespace orvex
