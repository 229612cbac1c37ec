#pragma once

#include <set>
#include <variant>
#include <vector>

#include "engine/base/Event.h"
#include "engine/input/Input.h"
#include "engine/scene/Component.h"

namespace orvex {

/// Turns the fingers into the gestures that cameras and turntables follow. The mouse wheel pinches too.
class TouchControls : public engine::Component {
public:
    static void Describe(engine::Class<TouchControls>& c);

    enum class TouchType {
        /// In each frame that the fingers move, with how far.
        Swipe,
        /// In each frame that their spread changes, with a number.
        Pinch,
        /// When the first of them lifts.
        SwipeComplete,
    };
    using TouchData = std::variant<std::monostate, engine::Vec2, float>;

    enum class DeltaCoordinatesType {
        Screen,
        /// As if the screen had the reference height, so that a swipe does the same in any window.
        Scaled,
    };
    /// For a spread that has doubled: 2, 0.5 and 1.
    enum class ScaleType { PinchScale, PinchRatio, PinchShift };

    static inline engine::Event<TouchType, const TouchData&> OnTouch;

    void Init();
    void Enable(bool flag) { isEnabled = flag; }

private:
    void Started() override { Init(); }
    void Update() override;
    void HandleFingerDown(const engine::Finger& finger);
    void HandleFingerUp(const engine::Finger& finger);
    std::vector<engine::Finger> CountedFingers() const;
    void RaisePinch(float scale) const;

    bool IgnoreStartedOverGui = true;
    bool IgnoreIsOverGui = false;
    /// 0 for any number.
    int RequiredFingerCount = 0;
    DeltaCoordinatesType DeltaCoordinates = DeltaCoordinatesType::Screen;
    ScaleType Scale = ScaleType::PinchScale;
    /// How much one notch spreads the fingers, in -1..1.
    float WheelSensitivity = 0.25f;

    bool isEnabled = false;
    bool touching = false;
    std::set<std::int64_t> startedOverGui;
};

}  // namespace orvex
