#pragma once

#include "engine/scene/Component.h"

namespace orvex {

class LocalizedText;

/// The frame-rate monitor: a small overlay that counts the frames drawn each half second of real time, and shows how
/// many that makes in a second.
class FpsMonitor : public engine::Component {
public:
    static void Describe(engine::Class<FpsMonitor>& c);

    /// What the panel calls it.
    static constexpr const char* title = "fps monitor";
    /// Real seconds between readings.
    static constexpr double interval = 0.5;

    /// Shows it and starts counting afresh, or hides it.
    void Show(bool flag);
    /// The last reading, 0 before the first.
    int FramesPerSecond() const { return framesPerSecond; }

    engine::Ref<LocalizedText> text;

protected:
    void Update() override;

private:
    void ShowReading();

    int frames = 0;
    double counted = 0;
    int framesPerSecond = 0;
};

}  // namespace orvex
