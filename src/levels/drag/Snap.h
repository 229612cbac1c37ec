#pragma once

#include <vector>

#include "core/rules/OrvexBehaviour.h"
#include "levels/drag/IDragComponent.h"

namespace orvex {

class Draggable;

/// Makes the rotator or slider on its object settle, when it is let go, on the value nearest to where it was heading.
/// It raises `Snap` with that value's index.
class Snap : public OrvexBehaviour, public IDragComponent {
public:
    static void Describe(engine::Class<Snap>& c);

    /// Degrees for a rotator, progress for a slider.
    std::vector<float> values;
    int snapPosition = 0;
    /// The same index is not raised twice running.
    bool sendUniqueSnapEvents = true;

    Draggable* GetDraggable() const;

    void Init() override;
    /// Settles it now.
    void OnSnap();
    /// Sends it to that value. Without `sendSnapEvent` the index counts as raised already.
    void SetPosition(IntArgument position, BoolArgument sendSnapEvent);

private:
    void Assemble(const engine::Value& source) override;
    void HandleAction(Dispatcher& sender, ActionEventType type, const ActionData& data);
    float DistanceTo(float value) const;
    void MoveTarget();
    void Report();

    /// Angles that are whole turns apart count as far apart.
    bool useLongAngle = false;

    int oldSnapPosition = 0;
};

}  // namespace orvex
