/*
 * Moves the game between levels, cinematics, puzzles and the bonus game behind a screen
 * transition. A request stores what to load and starts the transition; OnTransition loads it once
 * the screen is covered, and OnSceneLoaded finishes the setup and uncovers the screen.
 * SceneCompleted then follows the chain from a cinematic to its level, to the closing cinematic,
 * and finally to the level complete menu. A puzzle's scene is loaded beside the level and can
 * outlive its closing, so an unsolved one is reopened as it was.
 */
#include "core/OrvexUtils.h"
#include "core/flow/Cinematic.h"
#include "core/flow/Game.h"
#include "core/flow/Main.h"
#include "core/level/Level.h"
#include "core/services/AnalyticsManager.h"
#include "core/services/Sounds.h"
#include "engine/base/Log.h"
#include "puzzles/arcade/Arcade.h"
#include "ui/framework/UIManager.h"

namespace orvex {

using namespace engine;
using TransitionType = Transition::TransitionType;

namespace {

constexpr const char* levelName = "Level";
constexpr const char* cinematicName = "Cinematic";
constexpr const char* bonusGameName = "VavoZuvor";

/// A new scene stays covered for so long, while its loose things come to rest.
constexpr float settleTime = 2;
constexpr float puzzleUnloadDelay = 1;

// Null for a cinematic, and for a null scene too, so callers can pass sceneToLoad unchecked.
const LevelSceneSetting* AsLevel(const SceneSetting* scene) {
    return dynamic_cast<const LevelSceneSetting*>(scene);
}

std::string SceneNameOf(const SceneSetting& scene) {
    return OrvexUtils::GetGameSceneName(scene.id, !AsLevel(&scene));
}

/// Null for a game that the catalogue lacks.
Asset<PuzzleSceneSetting> PuzzleGameOf(const PuzzleSettings& settings) {
    const Ref<Arcade> arcade = Arcade::Instance();
    return arcade ? arcade->GetPuzzleSettingById(settings.puzzleId) : nullptr;
}

}  // namespace

Asset<SceneSetting> Game::GetSceneSettingByName(std::string_view sceneName) const {
    for (const Asset<SceneSetting>& scene : sceneSettings->allScenes) {
        if (SceneNameOf(*scene) == sceneName) return scene;
    }
    return nullptr;
}

void Game::LoadLevel(int id) {
    const Asset<LevelSceneSetting> settings = GetLevelSettingById(id);
    if (!settings) return;
    // An opening cinematic goes first; when it ends, SceneAfter finds the level that it belongs
    // to.
    LoadScene(settings->preCinematic ? Asset<SceneSetting>(settings->preCinematic) : settings);
}

void Game::LoadScene(Asset<SceneSetting> scene) {
    // The first is what the transition will load, the second is where SceneCompleted looks up what
    // follows.
    sceneToLoad = lastLoadedScene = std::move(scene);
    Transition::Instance()->StartTransition(TransitionType::LoadScene);
}

void Game::LoadBonusGame() {
    Transition::Instance()->StartTransition(TransitionType::LoadBonusGame);
    AnalyticsManager::TrackBonusGame();
}

void Game::OnTransition(Transition::TransitionState state, TransitionType type) {
    // Scenes are swapped only when the transition in is complete, so the player doesn't see them
    // come and go.
    if (state != Transition::TransitionState::TransitionInComplete) return;
    if (type == TransitionType::LoadScene) SwapScenes();
    if (type == TransitionType::LoadBonusGame) The<Scenes>().Load(bonusGameName);
    if (type == TransitionType::PuzzleEnter) LoadPuzzle();
}

void Game::LoadPuzzle() {
    // Left unsolved, it waits as the player left it.
    if (puzzle) return PuzzleOpened();
    const Asset<PuzzleSceneSetting> game = puzzleToLoad ? PuzzleGameOf(*puzzleToLoad) : nullptr;
    if (!game) {
        log::Error("There is no puzzle game {}", puzzleToLoad ? puzzleToLoad->puzzleId : -1);
        // The screen is covered at this point, so a failure must still uncover it.
        return Transition::Instance()->TransitionOut();
    }
    The<Scenes>().Load(game->SceneName());
}

void Game::PuzzleLoaded(Scene& scene) {
    for (Object* top : scene.Roots()) {
        // Inactive objects are searched too, and the first puzzle found is taken.
        if (Puzzle* found = top->GetInTree<Puzzle>(Hidden::Include)) {
            puzzle = found;
            break;
        }
    }
    if (!puzzle) return Transition::Instance()->TransitionOut();
    // Created only on a fresh load. A puzzle that was kept goes straight to PuzzleOpened, so its
    // state isn't built anew.
    puzzle->Create(*puzzleToLoad, puzzleLoadType);
    PuzzleOpened();
}

void Game::PuzzleOpened() {
    puzzle->Opened();
    Transition::Instance()->TransitionOut();
}

void Game::SwapScenes() {
    UnloadScenes();
    if (!sceneToLoad) return;
    if (const LevelSceneSetting* settings = AsLevel(sceneToLoad.get())) {
        // A challenge doesn't replace the last started level.
        if (settings->levelType != LevelType::Challenge) lastStartedLevelId = settings->id;
    } else {
        UIManager::Instance()->GotoMenu(UIMenuType::CINEMATIC, true);
    }
    The<Scenes>().Load(SceneNameOf(*sceneToLoad));
}

void Game::UnloadScenes() {
    // Delayed calls for the old scenes must not fire after the swap: a leftover SceneReady would
    // uncover the screen before the new scene has settled.
    CancelCall("UnloadPuzzle");
    CancelCall("SceneReady");
    Sounds::Instance()->UnloadDynamicSounds();
    for (Scene* scene : The<Scenes>().Loaded()) {
        if (!Main::IsScenePersistent(*scene)) The<Scenes>().Unload(*scene);
    }
}

void Game::OnSceneLoaded(Scene& scene) {
    const std::string& name = scene.Name();
    // Names are matched by a part of them, so any scene with either word in its name takes this
    // path, before the bonus game and puzzles are considered.
    if (name.find(levelName) != name.npos || name.find(cinematicName) != name.npos) {
        CallLater("SceneReady", settleTime, [this] { SceneReady(); });
    } else if (name == bonusGameName) {
        CallLater("BonusGameReady", settleTime, [] { Transition::Instance()->TransitionOut(); });
    } else if (const Asset<PuzzleSceneSetting> game = puzzleToLoad ? PuzzleGameOf(*puzzleToLoad) : nullptr;
               game && name == game->SceneName()) {
        PuzzleLoaded(scene);
    }
}

void Game::SceneReady() {
    if (AsLevel(sceneToLoad.get())) {
        LevelLoaded();
    } else if (sceneToLoad) {
        CinematicLoaded();
    }
    Transition::Instance()->TransitionOut();
}

void Game::LevelLoaded() {
    level = FindFirst<Level>();
    if (!level) return;
    // The id comes from the level found in the scene, and everything at completion is looked up by
    // it.
    levelId = level->id;
    OnLevelStateEvent.Raise(LevelState::Loaded, level);
}

void Game::CinematicLoaded() {
    cinematic = FindFirst<Cinematic>();
    isInCinematic = true;
}

Asset<SceneSetting> Game::SceneAfter(const SceneSetting& scene) const {
    // Null when the level has no closing cinematic, which ends the chain.
    if (const LevelSceneSetting* settings = AsLevel(&scene)) return settings->postCinematic;
    for (const Asset<LevelSceneSetting>& settings : sceneSettings->storyLevels) {
        if (settings->preCinematic.get() == &scene) return settings;
        // A closing cinematic has nothing after it. The search stops at the first level that uses
        // the scene, so one that closes level 3 and also opens level 4 ends the chain at level 3.
        if (settings->postCinematic.get() == &scene) break;
    }
    return nullptr;
}

void Game::SceneCompleted() {
    const Asset<SceneSetting> next = lastLoadedScene ? SceneAfter(*lastLoadedScene) : nullptr;
    UIManager& ui = *UIManager::Instance();
    if (!next) return ui.GotoMenu(UIMenuType::LEVEL_COMPLETE, false);
    // The cinematic's menu is closed before the next scene; if that is a cinematic as well,
    // SwapScenes opens the menu again.
    if (ui.CurrentMenuType() == UIMenuType::CINEMATIC) ui.DisableMenu();
    LoadScene(next);
}

void Game::CinematicComplete() {
    // Clearing the flag as it is read lets each cinematic complete once, even if interrupting it
    // also reports its end.
    if (std::exchange(isInCinematic, false)) SceneCompleted();
}

void Game::InterruptCinematic() {
    if (cinematic) cinematic->Interrupt();
    CinematicComplete();
}

bool Game::LevelGoBack() {
    // False tells the caller that the level didn't handle the step back.
    if (!level || !level->IsInView()) return false;
    level->GoBack();
    return true;
}

void Game::OpenPuzzle(PuzzleSettings settings, Puzzle::PuzzleLoadType loadType, Color transitionColor,
                      bool unloadPrevious, float fadeSpeed, float delay) {
    const PuzzleSettings& forced = gameSettings->debugPuzzleSettings;
    // Both ids must be set to force a puzzle. This comes before the comparison below, so the
    // forced one is also what decides whether the open puzzle can stay.
    if (forced.puzzleId != -1 && forced.difficultyId != -1) settings = forced;
    // The same puzzle is kept unless the caller wants it unloaded. Clearing the pointer makes
    // LoadPuzzle load a new scene instead of reopening the old one.
    if (puzzle && (unloadPrevious || puzzleToLoad != settings)) {
        The<Scenes>().Unload(*puzzle->GetObject().GetScene());
        puzzle = nullptr;
    }
    puzzleToLoad = settings;
    puzzleLoadType = loadType;
    Transition::Instance()->StartTransition(TransitionType::PuzzleEnter, transitionColor, fadeSpeed, delay);
}

void Game::PuzzleClosed(bool complete) {
    if (puzzle) puzzle->Closed();
    // The level is told only while it is at a puzzle, so closing one opened elsewhere leaves it
    // alone.
    if (level && level->state == LevelLocation::Puzzle) level->DisconnectPuzzle(complete);
}

void Game::OnPuzzleEvent(Puzzles::PuzzleEvent event, Puzzle& source) {
    if (event != Puzzles::PuzzleEvent::Complete) return;
    // The scene is remembered now because the puzzle pointer may have changed when the delayed
    // unload runs.
    puzzleScene = source.GetObject().GetScene();
    CallLater("UnloadPuzzle", puzzleUnloadDelay, [this] { UnloadPuzzle(); });
}

void Game::UnloadPuzzle() {
    Sounds::Instance()->UnloadDynamicSounds();
    if (puzzleScene) The<Scenes>().Unload(*puzzleScene);
}

}  // namespace orvex
