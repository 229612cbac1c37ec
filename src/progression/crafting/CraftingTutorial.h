#pragma once

#include <vector>

#include "core/guidance/TutorialStep.h"
#include "core/rules/OrvexBehaviour.h"
#include "ui/framework/UIMenuType.h"

namespace engine {
class Button;
}

namespace orvex {

class Artefact;
class CraftMenu;
class Reactor;
class UIBaseEffect;

/// Teaches the first artefact: turning it, placing its fragments and going on to the next level, with the hand and a
/// caption. The caption of step N is the text "craftTutorialStepN". The artefact's rules set it up, and it starts on
/// the craft screen only while the game's own tutorial is at its crafting step.
class CraftingTutorial : public OrvexBehaviour {
public:
    static void Describe(engine::Class<CraftingTutorial>& c);

    /// Whether a turn to that angle, in any lap, lies within the range, both ends included.
    static bool InRange(float angle, engine::Vec2 range);

    /// Once; later calls do nothing.
    void Init();
    void StartTutorial();
    /// While the rotate step is on show, each turn of the artefact.
    void RotatorUpdate();
    void StepComplete();

    /// -1 before the first.
    int CurrentStepId() const { return currentStepId; }
    bool IsRunning() const { return started && !finished; }

    /// The snap position that the rotate step leaves the artefact at.
    static constexpr int rotateSnapPosition = 8;

private:
    void Assemble(const engine::Value& source) override;
    void Started() override;
    void Destroyed() override;

    void GoToStep(int step);
    void ActivateStep();
    void Complete();
    void Release();
    /// The step points at a fragment that is not there to place.
    bool NothingToPlace(const TutorialStep& step) const;
    void OnMenuChange(UIMenuType menu, UIMenuType oldMenu);
    engine::Ref<CraftMenu> Menu() const;

    std::vector<TutorialStep> steps;
    engine::Ref<Artefact> artefact;
    engine::Vec2 orbitAngleRange{0};
    int rotateStep = 0;
    /// The step that the player ends by leaving the screen.
    int leaveStep = 3;

    engine::Ref<Reactor> reactor;
    int currentStepId = -1;
    bool activeStep = false;
    bool started = false;
    bool finished = false;
    engine::Ref<UIBaseEffect> nextLevelEffect;
    engine::Ref<engine::Button> backButton;
};

}  // namespace orvex
