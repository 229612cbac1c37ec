/*
 * Reads an object's list of shapes together with the box around it, and once the object is
 * assembled has `Merger` work through the whole tree from its topmost object.
 */
#include "engine/shapes/Shapes.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Class.h"
#include "engine/shapes/Merger.h"
#include "engine/shapes/ReadShapes.h"

namespace engine {

static void Extend(const Value& value, Shapes::Written& out) {
    ReadShapes(value, out.list);
    out.bounds = out.list.BoundsIn();
}

static void Read(const Value& value, Shapes::Written& out) {
    // The assignment empties `out` before `Extend` sees it, so nothing of an earlier reading stays
    // behind.
    Extend(value, out = {});
}

ENGINE_CLASS(Shapes);
void Shapes::Describe(Class<Shapes>& c) {
    c.Requires<MeshRenderer>()
        .Field("shapes", &Shapes::written)
        .Shorthand("shapes")
        .Field("merge", &Shapes::merge)
        .Shorthand("merge");
}

void Shapes::Assembled() {
    // The first to be called sees to the whole file.
    if (isHandedOn) return;
    Object* top = &GetObject();
    while (top->Parent()) top = top->Parent();
    Merger::MergeTree(*top);
}

}  // namespace engine
