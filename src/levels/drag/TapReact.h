#pragma once

#include <optional>

#include "core/rules/ActionEventType.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "levels/drag/IDragComponent.h"

namespace orvex {

class Dispatcher;
class Draggable;

/// Answers a mere tap on a drag piece with a wiggle, to show which way it moves.
class TapReact : public engine::Component, public IDragComponent {
public:
    static void Describe(engine::Class<TapReact>& c);

    void Init() override;

private:
    void HandleAction(Dispatcher& sender, ActionEventType type, const ActionData& data);
    void React();
    engine::Tween StartWiggle();
    void ReactComplete();

    /// A frame whose `dragDelta` is larger makes the press a drag. Left out, this and the next suit the piece.
    std::optional<float> reactThreshold;
    /// Degrees for a rotator, progress for a slider.
    std::optional<float> reactSize;
    /// Seconds for each way, and then before the next tap counts.
    float reactTime = 0.2f;
    float cooldownDelay = 0.2f;

    engine::Ref<Draggable> dragComponent;
    engine::Tween wiggle;
    bool moved = false;
    bool isInCooldown = false;
};

}  // namespace orvex
