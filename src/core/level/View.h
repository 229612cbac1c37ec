#pragma once

#include <vector>

#include "core/pieces/IManageComponents.h"
#include "core/rules/OrvexBehaviour.h"

namespace engine {
class Camera;
}

namespace orvex {

class LogicObject;

/// A close-up in a level: some pieces, and the poses from which the player looks at them. Each pose is a camera below
/// the view that looks at its own parent. None of them ever draws; the level's camera flies there.
class View : public OrvexBehaviour, public IManageComponents {
public:
    static void Describe(engine::Class<View>& c);

    /// Where going back leads; the orbit when empty.
    engine::Ref<View> parentView;
    bool isEnabled = true;
    /// The corner of the orbit to go back to; -1 for the closest.
    int customExitSnap = -1;
    /// Its mechanisms, for the hints.
    std::vector<engine::Ref<LogicObject>> logicObjects;

    /// The pose that it opens with. Empty before `Init`.
    engine::Ref<engine::Camera> currentCamera;
    int cameraIndex = 0;
    bool isOpen = false;

    /// The open view has changed its pose; with a factor for the time of the flight.
    engine::Event<engine::Camera&, float> OnCameraChanged;
    /// With true when it opens, and false when it closes.
    engine::Event<View&, bool> OnOpen;
    engine::Event<bool> OnEnable;

    engine::Ref<ComponentController> Controller() const override;

    virtual void Init();
    /// False, and an error in the log, when it has no pose to fly to.
    bool CheckCameras() const;
    void Open();
    void Close();
    /// A disabled view cannot be opened.
    void Enable(BoolArgument flag);
    /// Chooses the pose, and with `doChange` flies there if the view is open. A sensitivity of 0 means 1.
    void SetCamera(IntArgument newCameraId, BoolArgument doChange, FloatArgument arriveSensitivity);
    /// Moves the point that a pose looks at, and the pose with it.
    void SetCameraLookAt(int cameraId, engine::Vec3 worldPos);

protected:
    void Assemble(const engine::Value& source) override;

private:
    float tabletCameraAdjustPercentage = 0.25f;
    std::vector<engine::Ref<engine::Camera>> cameras;
};

}  // namespace orvex
