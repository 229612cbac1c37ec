#pragma once

#include <optional>

#include "core/rules/ActionEventType.h"
#include "core/services/Sound.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "levels/drag/IDragComponent.h"

namespace orvex {

class Dispatcher;
class Draggable;

/// Answers a mere tap on a drag piece with a nudge the way it is dragged and a knock, so that the player sees that it
/// moves, and which way.
class TapReact : public engine::Component, public IDragComponent {
public:
    static void Describe(engine::Class<TapReact>& c);

    void Init() override;

private:
    void HandleAction(Dispatcher& sender, ActionEventType type, const ActionData& data);
    void React();
    engine::Tween StartWiggle();
    void ReactComplete();

    /// A press whose `dragDelta` adds up to more is a drag. Left out, this and the next suit the piece.
    std::optional<float> reactThreshold;
    /// Degrees for a rotator, progress for a slider.
    std::optional<float> reactSize;
    /// Seconds for each way, and then before the next tap counts.
    float reactTime = 0.2f;
    float cooldownDelay = 0.2f;
    /// Played as the nudge starts.
    Sound reactSound{.soundId = "nudge"};

    engine::Ref<Draggable> dragComponent;
    engine::Tween wiggle;
    bool moved = false;
    float pressTravel = 0;
    bool isInCooldown = false;
};

}  // namespace orvex
