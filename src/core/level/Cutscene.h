#pragma once

#include "core/rules/OrvexBehaviour.h"
#include "engine/base/Event.h"

namespace engine {
class Camera;
}

namespace orvex {

/// A timed shot within a level, from the pose of the camera below it.
class Cutscene : public engine::Component, public IReactBehaviour {
public:
    static void Describe(engine::Class<Cutscene>& c);

    bool isEnabled = true;
    float duration = 0;
    /// What follows: another cutscene or a view, or when empty the orbit.
    engine::Ref<engine::Object> targetView;
    /// A factor for the time of the flight to the shot.
    float arriveSensitivity = 1;
    /// Empty before `Init`.
    engine::Ref<engine::Camera> cam;

    engine::Event<> OnCutsceneEnd;

    void Init();
    /// Starts its clock, unless it is disabled.
    void StartCutscene();
    /// It ends without saying so.
    void Interrupt();

    void SetTargetView(engine::Ref<engine::Object> target) { targetView = target; }
    void Enable(BoolArgument flag) { isEnabled = flag; }
    void SetDuration(FloatArgument seconds) { duration = seconds; }

private:
    void Assemble(const engine::Value& source) override;

    float tabletCameraAdjustPercentage = 0.25f;
};

}  // namespace orvex
