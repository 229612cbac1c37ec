#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/flow/Game.h"
#include "core/guidance/Hint.h"
#include "core/rules/ActionEventType.h"
#include "engine/scene/Component.h"
#include "tools/autoplay/AutoplayLog.h"
#include "tools/autoplay/LevelChain.h"
#include "tools/overlay/OverlayWindow.h"

namespace orvex {
class BaseComponent;
class Dispatcher;
class Inventory;
class ISkippable;
class Item;
class Level;
class LogicObject;
class View;

/// Plays the current level by itself, for testing: it taps the pieces of the level's views, uses the items that it
/// holds, steps snaps, drags sliders and rotators, plugs cables, throws, has mechanisms and puzzles solve themselves,
/// taps through dialogues, and may follow the hints. It stops when it goes round in circles or finds nothing to do,
/// and when a level is complete it may play it again or go on to the next. Each level gets a few lines in its log.
///
/// One sits in the first scene, which lasts the whole run. Nothing calls it but the developer overlay, which switches
/// it on and sets its options, the driver's `autoplay`, and the game's level events, which take it from level to level.
class Autoplay : public engine::Component, public OverlayWindow {
public:
    static void Describe(engine::Class<Autoplay>& c);

    /// A candidate: a view of the level, and one piece of that view's controller.
    struct Candidate {
        engine::Ref<View> view;
        engine::Ref<BaseComponent> piece;
    };

    /// Why it stops by itself.
    static constexpr const char* stuck = "Stuck";
    static constexpr const char* nothingToDo = "Found no active components.";
    static constexpr const char* noHints = "No hints available.";

    float timeScale = 1;
    bool isEnabled = false;
    /// The overlay shows the options.
    bool isExpanded = false;
    bool useHints = false;
    /// A hint pass takes any hint, not the best.
    bool randomHints = false;
    /// 0 to 10: how often a pass follows a hint. At 0, one in eleven still does.
    int useHintsRatio = 10;
    /// Plays a completed level `loopLevelCount` more times.
    bool loopLevel = false;
    int loopLevelCount = 1;
    bool logToConsole = false;
    /// After a completion, goes on to the next level: by id, or in the story's order with `incrementLevelsByChapter`.
    bool persistBetweenLevels = false;
    bool incrementLevelsByChapter = false;
    /// Empty passes, and steps round the same cycle, that stop it.
    int loopedThroughComponentsThreshold = 5;
    int historyUsageIndexThreshold = 5;

    /// Why it stopped by itself; empty when it didn't, or once the overlay has been told.
    std::string disabledReason;
    float averageFPS = 0;
    int frameCount = 0;

    void Enable();
    /// Switches off, and stops what it was doing. The reason is shown until it is dismissed.
    void Disable(std::string reason = {});
    bool IsRunning() const { return runningSequence.IsRunning(); }
    /// Runs one action on the game, and turns a failure into a stop that the log records. False then.
    bool TryRunAndLog(const std::function<void()>& action);
    /// Appends the level's pending lines to the run's log file.
    void WriteLog();

    const AutoplayLog& Log() const { return log; }
    const LevelChain& Chain() const { return chain; }

    void DrawWindow() override;

private:
    class Candidates;

    void Created() override;
    void Started() override;
    void Update() override;

    void OnLevelStateChanged(Game::LevelState state, engine::Ref<Level> level);
    void LevelLoaded(engine::Ref<Level> level);
    void LevelCompleted(Level& level);

    engine::Coroutine Run();
    /// Plays any dialogue and waits out whatever else locks the level.
    engine::Coroutine WaitWhileLocked();
    engine::Coroutine PlayThroughDialogue();
    engine::Coroutine ProcessComponent(engine::Ref<BaseComponent> piece);
    engine::Coroutine UseItem(engine::Ref<BaseComponent> piece);
    engine::Coroutine Drag(engine::Ref<BaseComponent> piece);
    engine::Coroutine SolvePuzzle();
    engine::Coroutine Throw(engine::Ref<BaseComponent> piece);
    engine::Coroutine LoadNextLevel(int completedId);
    engine::Coroutine ReloadCurrentLevel(int completedId);

    Candidates LevelComponents();
    bool ShouldSkipComponent(const BaseComponent& piece) const;
    ISkippable* TryGetSkippableLogicObject(const BaseComponent& piece);
    /// The item of its list that an inventory copy holds, if any.
    engine::Ref<Item> HeldItemFor(const BaseComponent& piece) const;
    /// As a named call at the next chance, through `TryRunAndLog`.
    void CallSoon(std::string_view name, std::function<void()> action);
    bool HasLevel() const;
    void Note(const std::string& line) const;
    /// By its address only, as it may be gone by now.
    void FollowCycle(const BaseComponent* piece);
    void OnDraggedAction(Dispatcher& sender, ActionEventType type, const ActionData& data);
    void SampleFrameRate();

    void AddViewUsageCount(const View* view) { ++viewUsages[view]; }
    int GetViewUsageCount(const View& view) const;
    void AddComponentUsageCount(const BaseComponent* piece);
    int GetComponentUsageCount(const BaseComponent& piece) const;

    engine::Routine runningSequence;
    AutoplayLog log{engine::DateTime()};
    LevelChain chain;

    int loopedThroughComponentsCount = 0;
    bool hintWasUsed = false;
    int currentLoopCount = 0;
    bool wasEnabledPreviousLevel = false;
    engine::Ref<Level> levelCurrent;
    engine::Ref<Inventory> inventoryCurrent;

    /// Mechanisms that have solved themselves in this level.
    std::vector<engine::Ref<LogicObject>> skippableObjects;
    std::map<const View*, int> viewUsages;
    std::map<const BaseComponent*, int> componentUsages;
    int totalStepsCount = 0;
    engine::Ref<View> previousView;
    std::vector<const BaseComponent*> historyUsage;
    int historyUsageIndex = -1;
    int historyUsageCount = 0;
    std::optional<Hint> currentHint;
    /// The draggable that is being dragged has heard that it completes itself.
    bool autoCompleted = false;
};

}  // namespace orvex
