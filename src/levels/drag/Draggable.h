#pragma once

#include "levels/drag/DragBase.h"

namespace orvex {

/// A drag piece with a progress: 0 at one end of its travel and 1 at the other. It raises `Update` with the progress
/// whenever that changes, and `Finish` each time it comes to rest at its target.
class Draggable : public DragBase {
public:
    static void Describe(engine::Class<Draggable>& c);

    /// How far the player may drag it. Rules can set it beyond them.
    float minProgress = 0;
    float maxProgress = 1;

    float progress = 0;
    float previousProgress = 0;
    /// Where it is heading.
    float targetProgress = 0;
    /// How far the last frame of a drag moved it: degrees for a rotator, the pointer's pixels for a slider.
    float dragDelta = 0;

    /// Disabling it ends a drag, without a `PointerUp`.
    void Enable(BoolArgument flag) override;
    /// It glides there.
    virtual void SetProgress(FloatArgument newProgress) { targetProgress = newProgress; }
    /// It jumps there, even when it is frozen.
    virtual void TweenProgressUpdate(float val) = 0;
    /// From the next step of a drag on.
    void SetMaxProgress(FloatArgument newMax) { maxProgress = newMax; }
    /// Brings the progress in line with the pose.
    virtual void CalculateProgress() = 0;

protected:
    void Init() override;
    void ReportProgress(float ofPose, float ofTarget);
    void CheckTargetReached(float currentDistance);

    bool targetReached = true;

private:
    /// In degrees for a rotator, and in its parent's units for a slider.
    float targetReachedThreshold = 0.01f;
};

}  // namespace orvex
