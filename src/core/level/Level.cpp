/*
 * Gathers the parts of a room, connects their events, and switches input, pieces and HUD as play
 * moves on. `Assemble` fills the lists, and `Started` runs `Init` once the main scene is there.
 * After that events drive it: the transition into the scene calls `Play` and then `DoDialogue`,
 * and `Ready` hands the room to the player, at once or after the dialogue.
 */
#include "core/level/Level.h"

#include "core/Extensions.h"
#include "core/flow/Game.h"
#include "core/flow/Main.h"
#include "core/guidance/HintManager.h"
#include "core/inventory/Inventory.h"
#include "core/level/Cutscene.h"
#include "core/level/GameCamera.h"
#include "core/level/PortalBall.h"
#include "core/level/View.h"
#include "core/level/ViewMember.h"
#include "core/pieces/ComponentController.h"
#include "core/pieces/Fragment.h"
#include "core/pieces/OpenView.h"
#include "core/rules/Reactor.h"
#include "core/save/Model.h"
#include "core/services/Quality.h"
#include "core/services/Sounds.h"
#include "core/settings/SceneSetting.h"
#include "engine/render/Camera.h"
#include "engine/scene/Class.h"
#include "puzzles/framework/PuzzleManager.h"
#include "ui/dialogue/Dialogue.h"
#include "ui/framework/UIManager.h"
#include "ui/hud/Collector.h"
#include "ui/hud/LevelCharacter.h"
#include "ui/hud/LevelUI.h"

namespace orvex {

using namespace engine;

namespace {

constexpr float openingDialogueDelay = 1;
constexpr float hudDelay = 0.5f;

}  // namespace

ENGINE_CLASS(Level);
void Level::Describe(Class<Level>& c) {
    c.Base<OrvexPlayable>()
        .Requires<ComponentController>()
        .Requires<Reactor>()
        .Callable("OpenView", &Level::OpenView)
        .Callable("UpgradeSubView", &Level::UpgradeSubView)
        .Callable("StartCutscene", &Level::StartCutscene)
        .Callable("StartDialogue", &Level::StartDialogue)
        .Callable("Shake", &Level::Shake)
        .Callable("PuzzleComplete", &Level::PuzzleComplete)
        .Callable("CollectFragment", &Level::CollectFragment)
        .Callable("PortalOpen", &Level::PortalOpen)
        .Callable("FinishLevel", &Level::FinishLevel);
}

void Level::Assemble(const Value& source) {
    const Object& room = GetObject();
    gameCamera = room.GetInTree<GameCamera>(Hidden::Include);
    if (!gameCamera) source.Fail("a level needs a GameCamera below it");
    inventory = room.GetInTree<Inventory>(Hidden::Include);
    levelUi = room.GetInTree<LevelUI>(Hidden::Include);
    ball = room.GetInTree<PortalBall>(Hidden::Include);
    puzzleManager = room.GetInTree<PuzzleManager>(Hidden::Include);

    for (View* view : room.GetAllInTree<View>(Hidden::Include)) views.push_back(view);
    for (Cutscene* cutscene : room.GetAllInTree<Cutscene>(Hidden::Include)) cutscenes.push_back(cutscene);
    for (LogicObject* mechanism : room.GetAllInTree<LogicObject>(Hidden::Include)) {
        if (const Ref<View> view = ViewMember::ViewOf(*mechanism))
            ListExtensions::AddUnique(view->logicObjects, mechanism);
    }
    for (BaseComponent* piece : room.GetAllInTree<BaseComponent>(Hidden::Include)) {
        // Each piece joins one controller, its view's or else the room's, so the two groups can be
        // switched separately.
        const Ref<View> view = ViewMember::ViewOf(*piece);
        (view ? view->Controller() : Controller())->AddComponent(piece);
        // The namespace is needed, as a plain `OpenView` in here names the method.
        if (auto* opener = dynamic_cast<orvex::OpenView*>(piece)) interactables.push_back(opener);
    }
}

void Level::Enabled() {
    TouchControls::OnTouch.Add(this, &Level::OnTouch);
}

void Level::Disabled() {
    TouchControls::OnTouch.Remove(this, &Level::OnTouch);
}

void Level::Started() {
    if (Main::Instance()) return Init();
    // The scene was opened by itself.
    The<Scenes>().OnLoaded.Add(this, [this](Scene& scene) {
        // Other scenes may load too, and only the main one lets the level begin.
        if (scene.Name() == Main::mainId) Init();
    });
    // Loading comes after the listener is added, so even a load that finishes at once is noticed.
    The<Scenes>().Load(Main::mainId);
}

void Level::Destroyed() {
    ClearEventManager();
}

void Level::Init() {
    OrvexPlayable::Init();
    ClearEventManager();
    // The parts are set up before the level subscribes to them below, so what they raise meanwhile
    // does not reach its handlers.
    for (Reactor* reactor : FindAll<Reactor>(Hidden::Include)) reactor->Init();
    for (LogicObject* mechanism : FindAll<LogicObject>(Hidden::Include)) mechanism->Init();
    for (const Ref<View>& view : views) view->Init();
    for (const Ref<Cutscene>& cutscene : cutscenes) cutscene->Init();
    if (levelUi) {
        levelUi->SetLevel(this);
        // It stays hidden until `Ready` shows it.
        levelUi->Activate(false, 0);
    }
    SetupLevelEvents();
    SutupGlobalEvents();
    for (const Ref<View>& view : views) {
        // A view's change of camera goes straight to the rig, without passing through the level.
        view->OnCameraChanged.Add(gameCamera.Get(), &GameCamera::GoToView);
        view->OnOpen.Add(this, &Level::HandleViewOpened);
    }
    SetActive(true);
}

void Level::SetupLevelEvents() {
    SetupFragment();
    SetupPortal();
    SetupPuzzles();
    for (const auto& opener : interactables) opener->OnTap.Add(this, &Level::OnOpenerTapped);
    for (const Ref<Cutscene>& cutscene : cutscenes) cutscene->OnCutsceneEnd.Add(this, &Level::OnCutsceneEnd);
}

void Level::SutupGlobalEvents() {
    Transition::OnTransition.Add(this, &Level::OnTransition);
    UIManager::OnMenuChange.Add(this, [this](UIMenuType menu, UIMenuType) { SetActive(menu == UIMenuType::LEVEL); });
    Dialogue::OnDialogueStarted.Add(this, [this](auto&&...) { OnDialogueStarted(); });
    Dialogue::OnDialogueFinished.Add(this, &Level::OnDialogueFinished);
    // Without the test, an ad that ends while another menu is up would switch the room's camera on
    // behind it.
    Game::OnAdStarted.Add(this, [this](bool started) {
        if (isActive) gameCamera->GetObject().SetActive(!started);
    });

    const auto useQuality = [this](int quality) { gameCamera->mainCamera->postProcessing = quality > 0; };
    Quality::OnQualitySet.Add(this, useQuality);
    // A saved level is applied at once, without waiting for the event. Under automatic quality the
    // camera keeps its setting until the event brings a level.
    if (const int saved = Model::GetData(Model::QUALITY_LEVEL); saved != Quality::autoQuality) useQuality(saved);
}

// Input goes off at the start of every transition, so each way out has to give it back: a puzzle
// unlocks after a second, a loaded scene goes through `DoDialogue` to `Ready`, and the rest turn
// it on directly.
void Level::OnTransition(Transition::TransitionState stage, Transition::TransitionType type) {
    using enum Transition::TransitionState;
    using enum Transition::TransitionType;
    constexpr float puzzleUnlockDelay = 1;

    if (stage == StartTransition) EnableInput(false);
    if (stage == TransitionOut && type == LoadScene) Play();
    if (stage != TransitionOutComplete) return;
    if (type == PuzzleEnter) {
        UnlockAfter(puzzleUnlockDelay);
    } else if (type == LoadScene) {
        DoDialogue();
    } else {
        EnableInput(true);
    }
}

void Level::SetActive(bool flag) {
    isActive = flag;
    gameCamera->GetObject().SetActive(flag);
    if (flag) The<Scenes>().SetActive(*GetObject().GetScene());
}

void Level::Play() {
    OpenMainCamera(GameCamera::closestSnap);
    DispatchAction(ActionEventType::Init);
    Sounds::Instance()->PlaySound("levelEnter");
}

void Level::DoDialogue() {
    const Asset<LevelSceneSetting> setting = Setting();
    // If no dialogue starts, none will finish and lead to `Ready`, so it is called here. Otherwise
    // the input would stay off. An override must keep to this too.
    if (!setting || !Dialogue::Instance()->StartDialogue(setting->startingDialogueId, openingDialogueDelay)) Ready();
}

void Level::StartDialogue(IntArgument dialogueId) {
    if (!Dialogue::Instance()->StartDialogue(dialogueId, 0)) Ready();
}

void Level::OnDialogueStarted() {
    EnableInput(false);
    ActivateComponents(false);
    if (!levelUi) return;
    levelUi->Activate(false, 0);
    levelUi->StopHelpTimer();
}

void Level::OnDialogueFinished(int) {
    Ready();
}

void Level::Ready() {
    EnableInput(true);
    // In a view the room's pieces stay off; `EnableInput` has just switched on those of the open
    // view.
    if (state == LevelLocation::Orbit) ActivateComponents(true);
    if (!levelUi) return;
    levelUi->Activate(true, hudDelay);
    // The player's idle time counts from here, and not from the room's first frame or a dialogue's start.
    levelUi->ResetHelpTimer();
    levelUi->character->ShowSmallRobot();
    // The exchange comes first in the test, so the entrance is used up even in the tutorial, which
    // does not play it.
    if (std::exchange(levelEntry, false) && id != Game::tutorialLevelId) levelUi->character->LevelEntry();
}

void Level::Lock(FloatArgument time) {
    OrvexPlayable::Lock(time);
    EnableHudButtons(false);
}

void Level::Unlock() {
    OrvexPlayable::Unlock();
    EnableHudButtons(true);
}

// The open view's pieces follow the input here, while `Ready` and `OnDialogueStarted` switch the
// room's own.
void Level::EnableInput(bool flag) {
    OrvexPlayable::EnableInput(flag);
    ActivateViewComponents(flag);
}

void Level::EnableHudButtons(bool flag) {
    if (levelUi) levelUi->EnableButtons(flag);
}

// The dialogue, the drag and the cutscene are looked up on each call, so `Unlock` does not lift
// them; each has to end by itself.
bool Level::IsLocked() const {
    if (Dialogue::Instance()->isInDialogue) return true;
    return OrvexPlayable::IsLocked() || (inventory && inventory->IsDragging()) || currentCutscene;
}

// Switching off always goes through; only switching on depends on `canOrbitAndBack`.
void Level::ActivateComponents(bool flag) {
    if (!flag || canOrbitAndBack) OrvexPlayable::ActivateComponents(flag);
}

void Level::ActivateViewComponents(bool flag) {
    if (currentView && currentView->isOpen) currentView->ActivateComponents(flag);
}

void Level::FocusComponent(Ref<BaseComponent> componentInFocus) {
    // Done before the base class takes the focus, since doing it afterwards could switch off the
    // very piece in focus. An empty focus skips this step.
    if (componentInFocus) ActivateViewComponents(false);
    OrvexPlayable::FocusComponent(componentInFocus);
}

// Searched for on each call and without `Hidden::Include`, unlike the parts that `Assemble`
// stores, so callers must expect an empty result.
Ref<HintManager> Level::GetHintManager() const {
    return GetObject().GetInTree<HintManager>();
}

// The count is kept by the HUD's collector, so a room without a HUD reports 0.
int Level::GetCollectedBatteries() const {
    return levelUi ? levelUi->collector->collectedBatteries : 0;
}

Asset<LevelSceneSetting> Level::Setting() const {
    return Game::Instance()->GetLevelSettingById(id);
}

}  // namespace orvex
