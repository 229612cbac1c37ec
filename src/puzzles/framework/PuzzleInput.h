#pragma once

#include <optional>

#include "engine/base/Event.h"
#include "puzzles/framework/Puzzle.h"

namespace orvex {

/// Turns a press, a drag and a release on its collider into one step on a puzzle's grid: x is the change of row, y of
/// column. Up the screen, towards the board's far side, is (-1, 0); to the right is (0, 1).
class PuzzleInput : public PuzzlePart {
public:
    static void Describe(engine::Class<PuzzleInput>& c);

    /// The step of a drag by `delta`, in the object's own space: none when it is shorter than `threshold`. Only the
    /// larger of z and x decides, x when they are equal, while y counts towards the length alone.
    static std::optional<engine::Vec2> StepOf(engine::Vec3 delta, float threshold);

    /// In the object's own units.
    float swipeThreshold = 0.3f;
    /// With the step of each finished swipe.
    engine::Event<engine::Vec2> OnSwipe;

    /// Switches the component too. A press that is held meanwhile raises nothing when it ends.
    void Enable(bool flag);
    bool IsDragging() const { return dragging; }

private:
    void PointerPressed() override;
    void PointerReleased() override;
    /// The pointer, at the depth of the object, in its own space.
    engine::Vec3 PointerInLocal() const;

    bool dragging = false;
    bool isEnabled = true;
    engine::Vec3 dragStartPosition{0};
    engine::Vec3 screenPoint{0};
};

}  // namespace orvex
