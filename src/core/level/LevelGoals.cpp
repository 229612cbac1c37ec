// What there is to achieve in a level: its fragment, its puzzles and its portal.

#include <algorithm>

#include "core/flow/Game.h"
#include "core/level/GameCamera.h"
#include "core/level/Level.h"
#include "core/level/PortalBall.h"
#include "core/level/View.h"
#include "core/pieces/Fragment.h"
#include "core/pieces/PuzzleConnector.h"
#include "core/pieces/Touchable.h"
#include "core/rules/Reactor.h"
#include "core/save/Model.h"
#include "core/services/Sounds.h"
#include "core/settings/SceneSetting.h"
#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "puzzles/framework/PuzzleManager.h"
#include "ui/framework/UIManager.h"
#include "ui/hud/Collector.h"
#include "ui/hud/LevelCharacter.h"
#include "ui/hud/LevelUI.h"

namespace orvex {

using namespace engine;

namespace {

// In seconds.
constexpr float puzzleFadeTime = 0.2f;
constexpr float puzzleFadeDelay = 2.25f;
constexpr float puzzleExitLock = 2;
constexpr float ballJumpLock = 3.25f;
constexpr float portalShakeDelay = 0.35f;
constexpr float portalShakeTime = 0.5f;
// Outlasts completeDelay, so the lock of 3 seconds still holds when Complete runs after 0.6.
constexpr float portalEnterLock = 3;
constexpr float completeDelay = 0.6f;

constexpr float portalShakePower = 0.5f;
constexpr float portalArriveSensitivity = 1.35f;

/// A scene may hold the fragments of several stories. All but the setting's are hidden.
Fragment* ChooseFragment(const LevelSceneSetting& setting) {
    const std::vector<Fragment*> all = FindAll<Fragment>(Hidden::Include);
    // Without an id, a Challenge level takes the first fragment found and other levels have none.
    // Nothing is hidden on this path.
    if (setting.fragmentId.empty())
        return setting.levelType == LevelType::Challenge && !all.empty() ? all.front() : nullptr;

    const auto isChosen = [&](const Fragment* fragment) { return fragment->GetObject().name == setting.fragmentId; };
    const auto chosen = std::ranges::find_if(all, isChosen);
    // Returns before the loop below, so an id that matches no fragment leaves them all as they
    // were.
    if (chosen == all.end()) return nullptr;
    for (Fragment* fragment : all) {
        if (!isChosen(fragment)) fragment->GetObject().SetActive(false);
    }
    return *chosen;
}

// A base fragment is judged by chapter progress: with CURRENT_ARTEFACT at 3, that of chapter 2 is
// collected and that of chapter 3 is not. The others are looked up by id in the saved list.
bool IsCollected(const Fragment& fragment, const LevelSceneSetting& setting) {
    if (fragment.isBase) return Model::GetData(Model::CURRENT_ARTEFACT) > Game::Instance()->GetLevelChapter(setting.id);
    return std::ranges::count(Model::GetData(Model::COLLECTED_FRAGMENTS), setting.fragmentId, &FragmentData::id) > 0;
}

}  // namespace

// Puts a rule with a single argument on the level's own Reactor. The method is named by a string,
// so the compiler will not notice when CollectFragment, PortalOpen, FinishLevel or Lock is
// renamed.
void Level::AddRule(const OrvexBehaviour& source, ActionEventType action, std::string method,
                    const ActionArgument& argument, float delay) {
    EventData rule(source.GetDispatcher(), action, std::move(method));
    rule.actionEvent.arguments = {argument};
    rule.actionDelay = delay;
    GetObject().Get<Reactor>()->AddEvent(std::move(rule), true);
}

void Level::SetupFragment() {
    const Asset<LevelSceneSetting> setting = Setting();
    if (!setting) return log::Error("Level {} is not in the catalogue", id);
    Fragment* const fragment = ChooseFragment(*setting);
    if (!fragment) return;

    const bool collected = IsCollected(*fragment, *setting);
    // A fragment chosen without an id has nothing to be saved under, so it is put in its collected
    // state at once and gets no rule for a tap.
    if (collected || setting->fragmentId.empty()) {
        fragment->Collected(true);
    } else {
        AddRule(*fragment, ActionEventType::PointerUp, "CollectFragment", {.objectArgument = fragment});
    }
    UIManager::Instance()->LoadFragmentTexture(setting->fragmentId);
    if (levelUi) levelUi->SetFragmentData(fragment->textId.id, fragment->isBase, collected);
}

void Level::CollectFragment(Ref<Fragment> fragment) {
    if (fragment->isBase) {
        // One past the chapter, because IsCollected asks for a strictly greater value: collecting
        // in chapter 2 stores 3.
        Model::SetData(Model::CURRENT_ARTEFACT, Game::Instance()->GetLevelChapter(id) + 1, true);
    } else {
        std::vector<FragmentData> collected = Model::GetData(Model::COLLECTED_FRAGMENTS);
        collected.push_back({.id = Setting()->fragmentId, .levelId = id});
        Model::SetData(Model::COLLECTED_FRAGMENTS, std::move(collected), true);
    }
    // Progress is stored by now, so a level without a HUD loses just the display.
    if (!levelUi) return;
    levelUi->SetFragmentData(fragment->textId.id, fragment->isBase, true);
    levelUi->collector->CollectFragment(fragment);
}

void Level::SetupPuzzles() {
    for (PuzzleConnector* connector : FindAll<PuzzleConnector>(Hidden::Include)) {
        // Kept so that PuzzleComplete can find the connector by its id later.
        connectors.push_back(connector);
        connector->OnConnect.Add(this, &Level::ConnectPuzzle);
    }
    Puzzles::OnPuzzleEvent.Add(this, [this](Puzzles::PuzzleEvent event, Puzzle&) {
        // A skip sets a flag and no more; the connector is finished by the Complete event.
        if (event == Puzzles::PuzzleEvent::Skip) puzzleSkipped = true;
        if (event == Puzzles::PuzzleEvent::Complete) PuzzleComplete();
    });
}

void Level::ConnectPuzzle(int connectorId) {
    if (IsLocked()) return;
    const Asset<LevelSceneSetting> setting = Setting();
    // The id is an index into puzzleSettings: with three puzzles, 0 to 2 pass. The signed size
    // keeps the comparison with an int correct.
    if (!setting || connectorId < 0 || connectorId >= std::ssize(setting->puzzleSettings)) {
        return log::Error("Level {} has no puzzle {}", id, connectorId);
    }
    // A lock without a time limit, which holds while the puzzle is open. DisconnectPuzzle replaces
    // it with a timed one.
    Lock(0);
    if (puzzleManager) puzzleManager->OnConnect(connectorId);
    if (levelUi) levelUi->ConnectToPuzzle();
    // Must be worked out before currentConnectorId is overwritten below. Opening the same
    // connector again keeps the previous puzzle loaded, while the -1 left by PuzzleComplete
    // differs from every id that passes the check above.
    const bool unloadPrevious = connectorId != currentConnectorId;
    Game::Instance()->OpenPuzzle(setting->GetPuzzle(connectorId), Puzzle::PuzzleLoadType::Level, colors::white,
                                 unloadPrevious, puzzleFadeTime, puzzleFadeDelay);
    currentConnectorId = connectorId;
    SetLocation(LevelLocation::Puzzle);
}

// Finishes the connector of the open puzzle and stops listening to it, so that it no longer leads
// to ConnectPuzzle. References that have become null are passed over.
void Level::PuzzleComplete() {
    for (const Ref<PuzzleConnector>& connector : connectors) {
        if (!connector || connector->id != currentConnectorId) continue;
        connector->Completed();
        connector->OnConnect.Remove(this, &Level::ConnectPuzzle);
        break;
    }
    // ConnectPuzzle refuses negative ids, so -1 means that no puzzle is pending.
    currentConnectorId = -1;
}

void Level::DisconnectPuzzle(bool complete) {
    Lock(puzzleExitLock);
    if (levelUi) levelUi->DisconnectFromPuzzle(complete);
    // A terminal in the room itself has no view to come back to.
    SetLocation(currentView ? LevelLocation::View : LevelLocation::Orbit);
    GameCamera::CurrentCamera = currentView ? currentView->currentCamera : gameCamera->mainCamera;
}

// The ball's Init ties its jump to the same tap on openBall that locks the input here. At the end
// of the jump the ball raises Action, and PortalOpen follows 0.35 seconds later.
void Level::SetupPortal() {
    if (!ball) return;
    AddRule(*ball->exit, ActionEventType::PointerUp, "FinishLevel", {});
    AddRule(*ball, ActionEventType::Action, "PortalOpen", {}, portalShakeDelay);
    AddRule(*ball->openBall, ActionEventType::PointerUp, "Lock", {.floatArgument = ballJumpLock});
}

void Level::PortalOpen() {
    Shake(portalShakePower, portalShakeTime);
    if (levelUi) levelUi->character->PortalOpen();
}

void Level::FinishLevel() {
    Lock(portalEnterLock);
    if (ball) {
        // Comes before GoToView, because it places the final camera that the flight is aimed at.
        ball->PrepareEnter();
        gameCamera->GoToView(*ball->finalCamera, portalArriveSensitivity);
    }
    CallLater("Complete", completeDelay, [this] { Complete(); });
    Sounds::Instance()->PlaySound("portalEnter");
}

void Level::Complete() {
    OrvexPlayable::Complete();
    Game::Instance()->LevelComplete();
}

}  // namespace orvex
