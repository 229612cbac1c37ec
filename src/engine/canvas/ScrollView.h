#pragma once

#include "engine/base/Event.h"
#include "engine/canvas/CanvasInput.h"
#include "engine/canvas/Element.h"

namespace engine {

/// A window, its own rectangle, on a larger `content` that can be dragged. The content glides on when let go, and
/// springs back from beyond its ends. Content that fits stays at the top left. The mouse wheel scrolls it too.
class ScrollView : public Element, public HitTarget, public DragHandler, public WheelHandler {
public:
    static void Describe(Class<ScrollView>& c);

    /// With the new `NormalizedPosition`, late in each frame in which it has changed.
    Event<Vec2> OnValueChanged;
    Event<> OnBeginDrag;
    Event<> OnEndDrag;

    /// A child.
    Ref<Rectangle> content;
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    /// Of the content, in units a second.
    Vec2 velocity{0};

    /// From (0, 0), when the content's bottom left shows, to (1, 1).
    Vec2 NormalizedPosition() const;
    /// It also stops the glide.
    void SetNormalizedPosition(Vec2 position);

    std::optional<Rect> HitArea() const override { return Area(); }
    void DragBegan(const Press& press) override;
    void Dragged(const Press& press) override;
    void DragEnded(const Press& press) override;
    void Wheeled(const Press& press, float notches) override;

protected:
    void LateUpdate() override;
    void Disabled() override;

private:
    /// The local positions that the content may rest at.
    Rect Range() const;
    Vec2 ContentPosition() const;
    /// Only along the axes that scroll.
    void Drift(Vec2 position);
    void Glide(float seconds);
    std::optional<Vec2> Under(const Press& press) const;

    /// From the pointer to the content, during a drag.
    std::optional<Vec2> grip;
    Vec2 reported{0, 1};
};

}  // namespace engine
