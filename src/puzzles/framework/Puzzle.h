#pragma once

#include <vector>

#include "core/settings/PuzzleSettings.h"
#include "engine/assets/Asset.h"
#include "engine/input/PointerTarget.h"
#include "engine/math/Color.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"
#include "ui/framework/UIMenuType.h"

namespace engine {
class Object;
class Template;
}  // namespace engine

namespace orvex {

class GameCamera;
struct PuzzleSceneSetting;

/// The base of the pieces of a puzzle that take presses. The one that took the press in progress is `currentPart`.
class PuzzlePart : public engine::Component, public engine::PointerTarget {
public:
    static void Describe(engine::Class<PuzzlePart>&) {}

    static inline engine::Ref<PuzzlePart> currentPart;

    void SetPuzzlePart() { currentPart = this; }
    /// Whichever piece it was.
    static void ClearPuzzlePart() { currentPart = nullptr; }

protected:
    /// Whether a press at the pointer now should be taken: nothing flat of the interface is over it.
    static bool PointerIsFree();
};

/// The base of the puzzle games, each of which has a scene that opens over a level or the hub. Its object holds the
/// puzzle's camera and decor, and the board is built below it from one authored board, when `Game` calls `Create`.
///
/// It speaks to the rest of the game only through `Puzzles`: Create when its board stands, Complete when it is solved,
/// and it hears Skip and Restart there while it is open.
class Puzzle : public engine::Component {
public:
    static void Describe(engine::Class<Puzzle>& c);

    /// Who opened it.
    enum class PuzzleLoadType { Level, Challenge, Arcade };

    /// Resolves the game and the board and builds it. With an unknown game or board it builds nothing and raises
    /// nothing, and the scene stays empty.
    void Create(PuzzleSettings settings, PuzzleLoadType loadType);
    /// Shows it or hides it with its camera. Shown, its scene's light and fog apply.
    void SetActive(bool flag);
    void SetEnvironmentState(bool challenge);
    /// Called by a subclass when the player has done the tutorial's last step.
    void TutorialComplete();
    void TryShowGameInfo();
    /// Stops the buttons of the puzzle's screen, from the winning move on.
    void SetPreComplete();
    void FinishComplete();

    virtual void Complete();
    /// Places the solution, where a subclass knows it, and completes.
    virtual void Skip();
    /// Puts the board back as it started.
    virtual void Restart() {}
    /// Its screen has closed; the board stays as it is.
    virtual void Closed();
    /// Its screen is about to open: the camera flies in.
    virtual void Opened();

    bool Completed() const { return completed; }
    bool InTutorial() const { return inTutorial; }
    bool IsActive() const { return isActive; }

    engine::Ref<GameCamera> puzzleCamera;
    /// Bases by size, as `GetBaseSize` counts.
    std::vector<engine::Asset<engine::Template>> basesTemplates;
    /// Seconds from the win to Complete.
    float completeDelay = 0;
    /// The tutorial's board is seen from so much further away.
    float tutorialCameraOffset = 0;
    /// The decor outside a daily challenge, and in one.
    engine::Ref<engine::Object> defaultState;
    engine::Ref<engine::Object> challengeState;
    engine::Color challengeFogColor = engine::colors::white;
    /// Where the board is built: the puzzle's own object unless content names another.
    engine::Ref<engine::Object> root;
    /// Given to everything drawn below it, so that a level's lights, which may be there too, leave it alone.
    engine::LightLayers lightLayers;

    engine::Asset<PuzzleSceneSetting> sceneSettings;
    /// Its own copy.
    PuzzleSettings settings;
    engine::Asset<PuzzleDifficultySetting> currentDifficultySetting;
    PuzzleLoadType loadType = PuzzleLoadType::Level;

protected:
    /// Places the base of `GetBaseSize`, when there is one. An override calls this first.
    virtual void Build();
    virtual int GetBaseSize() const { return 0; }
    virtual void EnableTutorialElements(bool /*flag*/) {}
    /// An override calls this first: it enables the first step's pieces a moment later.
    virtual void TutorialStarted();
    virtual void EnableTutorialStepElement() {}

    void Destroyed() override;
    engine::Object& Root() const;

    engine::Ref<engine::Object> currentBase;
    /// Further from the board, as the subclass's `Build` works it out.
    float cameraDistanceOffset = 0;
    bool completed = false;
    bool inTutorial = false;

private:
    void BoardCreated();
    void StartTutorial();
    void OnMenuChange(UIMenuType menu, UIMenuType oldMenu);
    void OnAdStarted(bool started);
    void Listen(bool flag);

    engine::Color defaultFogColor = engine::colors::white;
    bool fogColorRetreived = false;
    bool isActive = false;
    bool canShowGameInfo = false;
};

}  // namespace orvex
