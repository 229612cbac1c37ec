#pragma once

#include "core/level/LogicObject.h"

namespace orvex {

class DragBase;

/// Where a piece that is dragged freely must be brought: a puck to its ring, a maze's knob to the groove's end. The
/// goal's own detector tells the room when it gets there; this only knows the way, so that the piece can go by itself.
class DragGoal : public LogicObject, public ISkippable {
public:
    static void Describe(engine::Class<DragGoal>& c);

    engine::Ref<DragBase> piece;
    engine::Ref<engine::Object> goal;

    /// Sends the piece gliding to the goal, as if a finger had taken it there. Nothing while it can't be dragged.
    void Skip() override;

private:
    void Assemble(const engine::Value& source) override;
};

}  // namespace orvex
