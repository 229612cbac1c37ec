/*
 * Runs a puzzle scene from the moment its board is asked for until the win is reported. Create
 * looks up the game and the board, lets the virtual Build make the pieces, then shows the scene
 * and, for difficulty 0, locks the interface and starts the tutorial. From then on the open menu
 * decides whether the scene is visible, while Restart and Skip are heard between Opened and
 * Closed. Complete sets `completed` once, and that flag shuts out later events.
 */
#include "puzzles/framework/Puzzle.h"

#include "core/OrvexUtils.h"
#include "core/flow/Game.h"
#include "core/flow/Puzzles.h"
#include "core/level/GameCamera.h"
#include "core/services/Sounds.h"
#include "core/settings/SceneSetting.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/render/Environment.h"
#include "engine/scene/Class.h"
#include "engine/scene/Scenes.h"
#include "puzzles/arcade/Arcade.h"
#include "ui/framework/UIManager.h"

namespace orvex {

using namespace engine;

namespace {

constexpr float tutorialStartDelay = 1.5f;
constexpr float tutorialStepDelay = 0.75f;
const Sound enterSound{.soundId = "minigameEnter", .volume = 0.5f};
/// What `IsPointerOverUIObject` says of a flat element of the interface.
constexpr int overFlatInterface = 2;

}  // namespace

bool PuzzlePart::PointerIsFree() {
    return OrvexUtils::IsPointerOverUIObject() < overFlatInterface;
}

ENGINE_CLASS(Puzzle);
void Puzzle::Describe(Class<Puzzle>& c) {
    c.Field("puzzleCamera", &Puzzle::puzzleCamera)
        .Field("basesTemplates", &Puzzle::basesTemplates)
        .Field("completeDelay", &Puzzle::completeDelay)
        .Field("tutorialCameraOffset", &Puzzle::tutorialCameraOffset)
        .Field("defaultState", &Puzzle::defaultState)
        .Field("challengeState", &Puzzle::challengeState)
        .Field("challengeFogColor", &Puzzle::challengeFogColor)
        .Field("root", &Puzzle::root)
        .Field("lightLayers", &Puzzle::lightLayers);
}

Object& Puzzle::Root() const {
    return root ? *root : GetObject();
}

void Puzzle::Create(PuzzleSettings newSettings, PuzzleLoadType newLoadType) {
    loadType = newLoadType;
    settings = newSettings;
    const Ref<Arcade> arcade = Arcade::Instance();
    sceneSettings = arcade ? arcade->GetPuzzleSettingById(settings.puzzleId) : nullptr;
    UIManager::OnMenuChange.Add(this, &Puzzle::OnMenuChange);
    Game::OnAdStarted.Add(this, &Puzzle::OnAdStarted);
    if (!sceneSettings) return log::Error("There is no puzzle game {}", settings.puzzleId);
    currentDifficultySetting = sceneSettings->GetDifficulty(settings.difficultyId);
    if (!currentDifficultySetting) {
        return log::Error("{} has no board {}", sceneSettings->puzzleName, settings.difficultyId);
    }
    Build();
    BoardCreated();
}

void Puzzle::Build() {
    const int index = GetBaseSize();
    // A size outside the list, or an empty entry, leaves `currentBase` unset, so an override must
    // be ready for a null base.
    if (index < 0 || index >= std::ssize(basesTemplates) || !basesTemplates[index]) return;
    currentBase = &basesTemplates[index]->Instantiate(&Root());
}

void Puzzle::BoardCreated() {
    // Runs after Build so that the pieces it made, hidden ones included, get the layers; pieces
    // instantiated later are not reached by it.
    for (Renderer* renderer : GetObject().GetAllInTree<Renderer>(Hidden::Include)) renderer->lightLayers = lightLayers;
    if (puzzleCamera) puzzleCamera->SetDistanceOffset(cameraDistanceOffset);
    SetActive(true);
    Puzzles::PuzzleCreated(*this);
    if (settings.difficultyId != 0) return;
    cameraDistanceOffset += tutorialCameraOffset;
    if (puzzleCamera) puzzleCamera->SetDistanceOffset(cameraDistanceOffset);
    StartTutorial();
}

void Puzzle::SetActive(bool flag) {
    isActive = flag;
    if (puzzleCamera) puzzleCamera->GetObject().SetActive(flag);
    GetObject().SetActive(flag);
    UIManager* ui = UIManager::Instance().Get();
    if (!flag) {
        if (ui) ui->HideTutorialInfo();
        return;
    }
    if (Scene* scene = GetObject().GetScene()) The<Scenes>().SetActive(*scene);
    // Read once, before SetEnvironmentState first overwrites the fog; a second read during a
    // challenge would take the challenge colour for the default.
    if (!std::exchange(fogColorRetreived, true)) {
        if (const Environment* environment = Environment::Current()) defaultFogColor = environment->fog.color;
    }
    SetEnvironmentState(loadType == PuzzleLoadType::Challenge);
    TryShowGameInfo();
}

void Puzzle::SetEnvironmentState(bool challenge) {
    if (challengeState) challengeState->SetActive(challenge);
    if (defaultState) defaultState->SetActive(!challenge);
    // Until SetActive has read the scene's fog, `defaultFogColor` is only the white it was
    // initialised with and must not be applied.
    if (!fogColorRetreived) return;
    if (Environment* environment = Environment::Current()) {
        environment->fog.color = challenge ? challengeFogColor : defaultFogColor;
    }
}

void Puzzle::OnMenuChange(UIMenuType menu, UIMenuType) {
    SetActive(menu == UIMenuType::PUZZLE);
}

void Puzzle::OnAdStarted(bool started) {
    // A hidden puzzle ignores this, or the end of an ad would switch its camera on over another
    // screen.
    if (isActive && puzzleCamera) puzzleCamera->GetObject().SetActive(!started);
}

void Puzzle::Listen(bool flag) {
    // Removing first keeps a second Opened without a Closed from running Restart or Skip twice for
    // one event.
    Puzzles::OnPuzzleEvent.RemoveAll(this);
    if (!flag) return;
    Puzzles::OnPuzzleEvent.Add(this, [this](Puzzles::PuzzleEvent event, Puzzle&) {
        if (completed) return;
        if (event == Puzzles::PuzzleEvent::Restart) Restart();
        if (event == Puzzles::PuzzleEvent::Skip) Skip();
    });
}

void Puzzle::Opened() {
    Listen(true);
    if (puzzleCamera) {
        puzzleCamera->mode = GameCamera::CameraMode::Start;
        puzzleCamera->GotoMainCamera(-1);
    }
    Sounds::Instance()->PlaySound(enterSound);
}

void Puzzle::Closed() {
    if (const Ref<UIManager> ui = UIManager::Instance()) ui->HideTutorialInfo();
    Listen(false);
}

void Puzzle::Destroyed() {
    Puzzles::OnPuzzleEvent.RemoveAll(this);
    UIManager::OnMenuChange.RemoveAll(this);
    Game::OnAdStarted.RemoveAll(this);
}

void Puzzle::StartTutorial() {
    if (std::exchange(inTutorial, true)) return;
    // This lock is held until TutorialComplete releases it, so a subclass has to call that after
    // its last step.
    UIManager::Instance()->Lock(true, false, 0);
    EnableTutorialElements(false);
    // With the base TutorialStarted, the first step's pieces come on 1.5 + 0.75 = 2.25 seconds
    // after the tutorial starts.
    CallLater("TutorialStarted", tutorialStartDelay, [this] { TutorialStarted(); });
}

void Puzzle::TutorialStarted() {
    CallLater("EnableTutorialStepElement", tutorialStepDelay, [this] { EnableTutorialStepElement(); });
}

void Puzzle::TutorialComplete() {
    UIManager& ui = *UIManager::Instance();
    ui.HideTutorialInfo();
    ui.Lock(false, false, 0);
    // Both flags have to change before TryShowGameInfo, which shows nothing during a tutorial or
    // before one has been completed.
    inTutorial = false;
    EnableTutorialElements(true);
    canShowGameInfo = true;
    TryShowGameInfo();
}

void Puzzle::TryShowGameInfo() {
    // SetActive also comes here each time the scene is shown, so the hint returns after another
    // screen has hidden it.
    if (settings.difficultyId != 0 || inTutorial || !canShowGameInfo || !sceneSettings) return;
    UIManager::Instance()->ShowTutorialInfo(sceneSettings->puzzleName + "TutorialInfo", true, Vec3(0), Vec3(0),
                                            TutorialPointer::PointerType::None);
}

void Puzzle::SetPreComplete() {
    UIManager::Instance()->DisableMenu();
}

void Puzzle::Complete() {
    if (completed) return;
    SetPreComplete();
    completed = true;
    CancelCall("FinishComplete");
    // With a delay of 0 or less, the win is reported before this call returns; otherwise
    // FinishComplete reports it later.
    if (completeDelay > 0) return CallLater("FinishComplete", completeDelay, [this] { FinishComplete(); });
    Puzzles::PuzzleCompleted();
}

void Puzzle::FinishComplete() {
    Puzzles::PuzzleCompleted();
}

void Puzzle::Skip() {
    if (!completed) Complete();
}

}  // namespace orvex
