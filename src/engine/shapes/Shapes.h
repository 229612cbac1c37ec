#pragma once

#include "engine/scene/Component.h"
#include "engine/shapes/Shape.h"

namespace engine {

/// An object's `shapes:`. When its file has been read, the shapes of objects that never move apart become one baked
/// mesh, which goes to the `MeshRenderer` of the topmost of them.
class Shapes : public Component {
public:
    static void Describe(Class<Shapes>& c);

    enum class Merge {
        /// Into its parent's mesh, unless something suggests that it may move, vanish or look different.
        Auto,
        /// The author's word that it does none of those.
        Always,
        Never,
        /// Baked with all below it as if nothing else were there, so that equal ones share their meshes.
        Alone,
    };

    /// The list, until it has been handed on to the bake.
    struct Written {
        ShapeList list;
        Bounds bounds;
    };

    Merge merge = Merge::Auto;

    /// The box round this object's own shapes, in its own space, whether they are merged or not.
    Bounds LocalBounds() const { return written.bounds; }

    bool IsPassive() const override { return true; }

private:
    friend class Merger;

    void Assembled() override;

    Written written;
    bool isHandedOn = false;
};

}  // namespace engine
