#pragma once

#include <optional>

#include "core/guidance/Hint.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace orvex {

class BaseComponent;

/// The arrow of a hint, on an overlay canvas. It points where the player can act now: at the way into the close-up
/// that holds the hinted piece while that is shut, then at the piece, and at the way back from any other close-up. Over
/// a piece that is dragged, turned or given an item it acts the gesture out, so that a drag is never mistaken for a
/// tap. It follows its target, and stops at the edge of the screen.
class HintPointer : public engine::Component {
public:
    static void Describe(engine::Class<HintPointer>& c);

    void Show(const Hint& shown);
    /// With `isUI`, the target is on an overlay canvas too.
    void Show(engine::Ref<engine::Object> newTarget, bool isUI);
    void Hide();

    /// The pixel where the gesture that it shows begins: where a player would press.
    engine::Vec2 Tip() const;

    /// The button that leaves a close-up, whose position is its pixel: the way to a hint from a close-up off its way.
    engine::Ref<engine::Object> wayBack;

private:
    void LateUpdate() override;
    void UpdatePosition();
    /// The piece of the hint, or the opener of the first view on the way to it; none when the way is back.
    engine::Ref<BaseComponent> Aimed() const;

    std::optional<Hint> hint;
    engine::Ref<engine::Object> target;
    bool targetIsUI = false;
    float shownFor = 0;
    engine::Vec2 tip{0};
    engine::Ref<BaseComponent> lastAimed;
    /// From the aim to where a press reaches the piece, when something else is drawn over the aim.
    engine::Vec2 reachNudge{0};
    float sinceReach = 0;
};

}  // namespace orvex
