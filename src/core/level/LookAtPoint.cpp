#include "engine/scene/Class.h"

namespace orvex {

/// Keeps a camera pose aimed at its parent, wherever either of them goes.
class LookAtPoint : public engine::Component {
public:
    static void Describe(engine::Class<LookAtPoint>&) {}

private:
    void Update() override {
        const engine::Object* lookAtPoint = GetObject().Parent();
        if (lookAtPoint) GetObject().LookAt(lookAtPoint->Position());
    }
};

ENGINE_CLASS(LookAtPoint);

}  // namespace orvex
