#include "engine/animation/Animator.h"
#include "engine/animation/Timeline.h"
#include "engine/input/PointerTarget.h"
#include "engine/scene/Class.h"

namespace driver {
namespace {

using namespace engine;

/// A tap sets a trigger of the animator on its object, or plays the timeline there.
class AnimateOnTap : public Component, public PointerTarget {
public:
    static void Describe(Class<AnimateOnTap>& c) { c.Field("trigger", &AnimateOnTap::trigger); }

private:
    void PointerPressed() override {
        if (Animator* animator = GetObject().Get<Animator>()) animator->SetTrigger(trigger);
        if (Timeline* timeline = GetObject().Get<Timeline>()) timeline->Play();
    }

    std::string trigger;
};

ENGINE_CLASS(AnimateOnTap);

}  // namespace
}  // namespace driver
