#include <optional>

#include "engine/physics/Collider.h"
#include "engine/scene/Class.h"

namespace orvex {

using namespace engine;

/// Measures the thing that a view or a cutscene is under, so that a room need not. Its object's position counts from
/// the middle of that thing's shapes, and the `opener` is wrapped round them.
class Framing : public Component {
public:
    static void Describe(Class<Framing>& c) { c.Field("opener", &Framing::opener).Field("size", &Framing::size); }

private:
    void Assemble(const Value&) override {
        Object& object = GetObject();
        const Bounds subject = object.Parent() ? ShapeBounds(*object.Parent()) : Bounds();
        if (!subject.IsEmpty()) object.SetLocalPosition(subject.Center() + object.LocalPosition());
        if (!opener) return;
        if (size) {
            opener->SetSize(*size);
        } else if (!subject.IsEmpty()) {
            opener->SetSize(subject.Size());
            opener->SetCenter(subject.Center() - object.LocalPosition());
        }
    }

    Ref<BoxCollider> opener;
    /// Of an opener round the point that is looked at, in place of the fitted one.
    std::optional<Vec3> size;
};

ENGINE_CLASS(Framing);

}  // namespace orvex
