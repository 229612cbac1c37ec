#pragma once

#include "engine/math/Geometry.h"
#include "engine/scene/Component.h"

namespace engine {

/// A point of a rectangle, from (0, 0) at its bottom left to (1, 1). Written as a pair or by name: `topLeft`, `top`,
/// `center`...
struct Anchor {
    Vec2 share{0.5f};

    Vec2 In(const Rect& rect) const { return rect.min + rect.Size() * share; }
    bool operator==(const Anchor&) const = default;

    void Read(const Value& value);
};

/// Margins. Written as one number, `[sides, ends]` or `[left, top, right, bottom]`.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    Vec2 Total() const { return {left + right, top + bottom}; }
    Rect Shrink(const Rect& rect) const { return {rect.min + Vec2(left, bottom), rect.max - Vec2(right, top)}; }
    Rect Grow(const Rect& rect) const { return {rect.min - Vec2(left, bottom), rect.max + Vec2(right, top)}; }

    void Read(const Value& value);
};

/// Gives an object a size and a place within the nearest rectangle above it, y up. Written `rect: {...}`.
///
/// Its pivot is the object's position, so moving the object in any way moves the rectangle. The anchored position is
/// the same place measured from the anchor; it is what stays when the parent changes size.
class Rectangle : public Component {
public:
    static void Describe(Class<Rectangle>& c);

    /// As a width or height: all of the parent's, less the insets.
    static constexpr float fill = infinity;

    /// In its object's own space.
    const Rect& Area() const { return area; }
    Vec2 Size() const { return area.Size(); }
    bool Fills(int axis) const { return size.wanted[axis] == fill; }
    void SetSize(Vec2 size);
    void SetWidth(float width) { SetSize({width, size.wanted.y}); }
    void SetHeight(float height) { SetSize({size.wanted.x, height}); }

    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);

    /// Both keep the anchored position, so the rectangle moves.
    void SetAnchor(Vec2 share);
    void SetPivot(Vec2 share);
    Vec2 Pivot() const { return pivot.share; }

    /// The nearest rectangle above it, if any.
    Rectangle* Parent() const;

protected:
    void Assemble(const Value& source) override;
    void Reparented(Keep keep) override;
    void LateUpdate() override;

private:
    struct Extent {
        Vec2 wanted{fill};

        void Read(const Value& value);
    };

    /// Works out its area and position afresh, and those of the rectangles below it.
    void Refresh(Keep keep);
    static void RefreshBelow(const Object& object);

    Anchor anchor;
    Anchor pivot;
    Extent size;
    Insets inset;
    Vec2 offset{0};

    Rect area;
    /// The offset at the last refresh, and the local position that came of it. An animation may have written the one
    /// since, and anything may have moved the object from the other.
    Vec2 placedOffset{0};
    Vec2 placedAt{0};
};

}  // namespace engine
