#pragma once

#include <vector>

#include "core/pieces/IHintable.h"
#include "core/services/Sound.h"
#include "levels/mechanisms/Mechanism.h"

namespace orvex {

class Touchable;

/// A switch that goes round its states. A `ToggleMechanism` presses it, through the `Touchable` on its object.
class ToggleBase : public engine::Component, public IReactBehaviour {
public:
    static void Describe(engine::Class<ToggleBase>& c);

    static constexpr int anyState = -1;

    int statesCount = 2;
    int currentState = 0;
    int correctState = 1;
    /// The only state in which the player can press it, or `anyState`. Links move it regardless.
    int enabledState = 0;
    /// These advance whenever it is pressed.
    std::vector<engine::Ref<ToggleBase>> connectedToggles;

    /// While it is on its way to its state.
    bool busy = false;

    bool IsCorrect() const { return currentState == correctState; }
    bool CanToggle() const { return enabledState == anyState || enabledState == currentState; }
    void DoToggle() { SetState((currentState + 1) % statesCount); }
    /// Its mechanism notices only at the next press.
    void SetState(IntArgument state);

protected:
    void Assemble(const engine::Value& source) override;
    virtual void StateUpdated() {}

private:
    bool HasState(int state) const { return state >= 0 && state < statesCount; }
};

/// A toggle that slides to a place for each state. Put it at the place of the state that it starts in.
class ToggleMove : public ToggleBase {
public:
    static void Describe(engine::Class<ToggleMove>& c);

    /// Within its parent.
    std::vector<engine::Vec3> statePositions;
    float toggleTime = 0.2f;

protected:
    void Assemble(const engine::Value& source) override;
    void StateUpdated() override;
};

/// Linked toggles. It raises `Action` with true when all come to be correct, and with false when that is spoilt.
class ToggleMechanism : public Mechanism, public IHintable, public ISkippable {
public:
    static void Describe(engine::Class<ToggleMechanism>& c);

    std::vector<engine::Ref<ToggleBase>> toggles;
    bool disableOnComplete = true;
    /// No hint leads here before the player has seen its clue.
    bool hintSeen = false;
    Sound soundOnToggle;

    void Init() override;
    /// Refused while it, or a toggle that it would move, is busy.
    void PressToggle(engine::Ref<ToggleBase> toggle);
    void Skip() override;
    void HintSeen() { hintSeen = true; }
    bool HintEnabled() const override { return hintSeen && !isComplete; }

private:
    void Assemble(const engine::Value& source) override;
    void SetComplete(bool flag);

    std::vector<engine::Ref<Touchable>> toggleTouchables;
    bool isComplete = false;
};

}  // namespace orvex
