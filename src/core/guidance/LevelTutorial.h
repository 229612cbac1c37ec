#pragma once

#include <vector>

#include "core/guidance/TutorialStep.h"
#include "core/level/LevelLocation.h"
#include "core/level/LogicObject.h"
#include "core/level/TouchControls.h"
#include "ui/framework/UIMenuType.h"

namespace orvex {

class Level;

/// Teaches the controls in the level above it, step by step: a caption, the hand, and only one piece that can be
/// touched. The caption of step N is the text "tutorialStepN". It is idle until a rule calls `GoToStep`.
class LevelTutorial : public LogicObject {
public:
    static void Describe(engine::Class<LevelTutorial>& c);

    void Init() override;
    void GoToStep(IntArgument step);
    /// Goes on to the next step, unless this one is the last or pauses.
    void StepComplete();

    /// -1 before the first.
    int CurrentStepId() const { return currentStepId; }

private:
    void Assemble(const engine::Value& source) override;
    void Destroyed() override { End(); }

    bool IsAt(TutorialStep::Role role) const;
    void AddStepRule(const Condition& until);
    void ActivateStep();
    void Pause();
    void End();
    void EnableHelpButton(bool flag);

    void OnLevelLocationChanged(LevelLocation location, LevelLocation old);
    void OnTouch(TouchControls::TouchType type, const TouchControls::TouchData& data);
    void OnMenuChange(UIMenuType menu, UIMenuType previous);

    engine::Ref<Level> level;
    std::vector<TutorialStep> steps;

    int currentStepId = -1;
    /// The current step is on show.
    bool activeStep = false;
    bool exploreStepComplete = false;
};

}  // namespace orvex
