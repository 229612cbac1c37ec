/*
 * Places a rectangle within the nearest one above it and keeps its object's local position in
 * step. Setters, assembly and reparenting lead to Refresh, which computes position and area from
 * the parent's area and goes on to the rectangles below if the area changed. `offset` is the
 * distance from the anchor, while `placedAt` remembers where the last refresh put the object, so
 * that later moves of the object itself can be told apart and kept.
 */
#include "engine/canvas/Rectangle.h"

#include "engine/scene/Class.h"

namespace engine {
namespace {

/// Three by three, from the bottom left.
enum class Place { BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight };

}  // namespace

void Anchor::Read(const Value& value) {
    if (value.IsName()) {
        const int place = static_cast<int>(value.As<Place>());
        // TopRight is 8, giving (2, 2) / 2 = (1, 1); Bottom is 1, giving (0.5, 0).
        share = Vec2(place % 3, place / 3) / 2.f;
    } else {
        share = value.As<Vec2>();
    }
}

void Insets::Read(const Value& value) {
    if (value.IsList() && value.Items().size() == 2) {
        const auto both = value.As<Vec2>();
        *this = {both.x, both.y, both.x, both.y};
    } else {
        const auto each = value.As<Vec4>();
        *this = {each.x, each.y, each.z, each.w};
    }
}

void Rectangle::Extent::Read(const Value& value) {
    // A single value serves both axes.
    const std::vector<Value> sides = value.IsList() ? value.Items(2) : std::vector{value, value};
    for (const int axis : {0, 1}) wanted[axis] = sides[axis].Is("fill") ? fill : sides[axis].Number();
}

ENGINE_CLASS(Rectangle);
void Rectangle::Describe(Class<Rectangle>& c) {
    c.Alias("rect")
        .Field("anchor", &Rectangle::anchor)
        .Field("pivot", &Rectangle::pivot)
        .Field("size", &Rectangle::size)
        .Field("inset", &Rectangle::inset)
        .Field("offset", &Rectangle::offset)
        .Cloned(&Rectangle::placedAt);
}

void Rectangle::SetSize(Vec2 newSize) {
    if (std::exchange(size.wanted, newSize) != newSize) Refresh(Keep::LocalPose);
}

Vec2 Rectangle::AnchoredPosition() const {
    // Counts what the object was moved since it was placed: an offset of 10, placed at 60 and now
    // at 65, gives 15.
    return offset + (Vec2(GetObject().LocalPosition()) - placedAt);
}

void Rectangle::SetAnchoredPosition(Vec2 position) {
    offset = position;
    // Cancels any move since the last refresh, which would otherwise be added to the new offset.
    placedAt = GetObject().LocalPosition();
    Refresh(Keep::LocalPose);
}

void Rectangle::SetAnchor(Vec2 share) {
    anchor.share = share;
    Refresh(Keep::LocalPose);
}

void Rectangle::SetPivot(Vec2 share) {
    pivot.share = share;
    Refresh(Keep::LocalPose);
}

Rectangle* Rectangle::Parent() const {
    const Object* parent = GetObject().Parent();
    return parent ? parent->GetInParents<Rectangle>() : nullptr;
}

void Rectangle::Assemble(const Value&) {
    Refresh(Keep::LocalPose);
}

void Rectangle::Reparented(Keep keep) {
    Refresh(keep);
}

void Rectangle::LateUpdate() {
    // Catches an offset that was written straight to the field.
    if (offset != placedOffset) SetAnchoredPosition(offset);
}

void Rectangle::Refresh(Keep keep) {
    Object& object = GetObject();
    const Rectangle* parent = Parent();
    const Rect room = parent ? inset.Shrink(parent->area) : Rect{};

    Vec2 origin = anchor.In(room);
    Vec2 extent = size.wanted;
    for (const int axis : {0, 1}) {
        if (!Fills(axis)) continue;
        // A filled axis ignores the anchor: its origin is the pivot's point in the room, so that
        // an offset of 0 covers the room exactly.
        origin[axis] = pivot.In(room)[axis];
        // Insets larger than the parent leave a size of zero, not a negative one.
        extent[axis] = std::max(room.Size()[axis], 0.f);
    }

    const Vec3 position = object.LocalPosition();
    // Keeping the world pose leaves the object where it is and derives the offset; otherwise the
    // offset is kept and the object moves.
    placedOffset = offset = keep == Keep::WorldPose ? Vec2(position) - origin : AnchoredPosition();
    placedAt = origin + offset;
    if (placedAt != Vec2(position)) object.SetLocalPosition({placedAt, position.z});

    // The object sits at the pivot: 100 by 40 with a centred pivot spans (-50, -20) to (50, 20).
    const Vec2 corner = -extent * pivot.share;
    const Rect newArea{corner, corner + extent};
    // The rectangles below depend on this area, not on the position, so a mere move stops here.
    if (std::exchange(area, newArea) != newArea) RefreshBelow(object);
}

void Rectangle::RefreshBelow(const Object& object) {
    for (const Object* child : object.Children()) {
        if (auto* rectangle = child->Get<Rectangle>()) {
            rectangle->Refresh(Keep::LocalPose);
        } else {
            // Looks past objects without a rectangle, to match Parent, which skips them on the way
            // up.
            RefreshBelow(*child);
        }
    }
}

}  // namespace engine
