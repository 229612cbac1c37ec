/*
 * Lets a piece travel to its goal without a finger on it: Assemble checks that both are set and
 * that the piece is dragged in one of two ways, and Skip picks the matching target call.
 */
#include "levels/mechanisms/DragGoal.h"

#include "engine/scene/Class.h"
#include "engine/scene/Object.h"
#include "levels/drag/DragOnPath.h"
#include "levels/drag/DragOnPlane.h"

namespace orvex {

using namespace engine;

ENGINE_CLASS(DragGoal);
void DragGoal::Describe(Class<DragGoal>& c) {
    c.Base<LogicObject>()
        .Field("piece", &DragGoal::piece)
        .Field("goal", &DragGoal::goal)
        .Callable("Skip", &DragGoal::Skip);
}

void DragGoal::Assemble(const Value& source) {
    if (!piece || !goal) source.Fail("it needs a piece and a goal");
    if (!piece.As<DragOnPlane>() && !piece.As<DragOnPath>())
        source.Fail("its piece needs a DragOnPlane or a DragOnPath");
}

void DragGoal::Skip() {
    if (!piece || !goal || !piece->isEnabled || !piece->doUpdate) return;
    const Vec3 there = goal->Position();
    if (const Ref<DragOnPath> onPath = piece.As<DragOnPath>()) return onPath->SetTargetPosition(there);
    // A path takes the goal in the world's space, a plane in that of the piece's parent, which is
    // the world when it has none.
    const Object* parent = piece->GetObject().Parent();
    piece.As<DragOnPlane>()->SetTargetPosition(parent ? parent->ToLocal(there) : there, false);
}

}  // namespace orvex
