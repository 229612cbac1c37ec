#include "engine/animation/Animated.h"

#include "engine/scene/Class.h"
#include "engine/scene/Clock.h"

namespace engine {

class Animated::Runner : public System {
public:
    void Update() override {
        const float seconds = The<Clock>().Delta();
        // By index: what a clip shows joins the list, and is posed before it is first drawn.
        for (std::size_t i = 0; i < list.size(); ++i) {
            Animated* animated = list[i].Get();
            if (animated && animated->IsRunning()) Guarded(animated, [&] { animated->Advance(seconds); });
        }
        std::erase_if(list, [](const Ref<Animated>& each) { return !each || !(each->isListed = each->IsRunning()); });
    }

    std::vector<Ref<Animated>> list;
};

void Animated::Describe(Class<Animated>& c) {
    c.Field("optional", &Animated::optional).Cloned(&Animated::rig);
}

void Animated::Enabled() {
    if (!std::exchange(isListed, true)) The<Runner>().list.emplace_back(this);
}

}  // namespace engine
