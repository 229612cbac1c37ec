/*
 * Arranges child rectangles in rows and columns. Rebuild first lets the children settle their
 * sizes, then derives the tracks from the largest child in each, fits its own rectangle, and works
 * out a position for each child. Apply writes the positions only when they or the layout's area
 * differ from the last time. Nested layouts work from the inside out, because SizeChildren
 * rebuilds self-sizing children before they are measured.
 */
#include "engine/canvas/Layout.h"

#include <numeric>

#include "engine/scene/Class.h"

namespace engine {
namespace {

/// The columns, or the rows, of a layout.
struct Tracks {
    std::vector<float> sizes;
    float spacing = 0;

    // Sizes of 30 and 40 with a spacing of 5 put index 2 at 80; Length takes the last gap off
    // again and gives 75.
    float Start(std::size_t index) const {
        return std::accumulate(sizes.begin(), sizes.begin() + index, 0.f) + spacing * index;
    }
    float Length() const { return sizes.empty() ? 0 : Start(sizes.size()) - spacing; }
};

}  // namespace

void FitTo(Rectangle& rectangle, Fit fit, Vec2 content) {
    if (fit == Fit::Width || fit == Fit::Both) rectangle.SetWidth(content.x);
    if (fit == Fit::Height || fit == Fit::Both) rectangle.SetHeight(content.y);
}

ENGINE_CLASS(Layout);
void Layout::Describe(Class<Layout>& c) {
    c.Base<Element>()
        .Field("flow", &Layout::flow)
        .Field("columns", &Layout::columns)
        .Field("cellSize", &Layout::cellSize)
        .Field("spacing", &Layout::spacing)
        .Field("padding", &Layout::padding)
        .Field("align", &Layout::align)
        .Field("fit", &Layout::fit);
}

void Layout::Rebuild() {
    const std::vector<Rectangle*> children = SizeChildren();
    const std::size_t count = children.size();
    const std::size_t across = ColumnCount(children);

    Tracks widths{std::vector<float>(std::min(across, count)), spacing.x};
    // Rounds up, so 7 children in 3 columns make 3 rows.
    Tracks heights{std::vector<float>((count + across - 1) / across), spacing.y};
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 size = children[i]->Size();
        // A child that fills an axis takes its size from this layout, so it must not help to
        // decide it.
        if (!children[i]->Fills(0)) widths.sizes[i % across] = std::max(widths.sizes[i % across], size.x);
        if (!children[i]->Fills(1)) heights.sizes[i / across] = std::max(heights.sizes[i / across], size.y);
    }
    const Vec2 block(widths.Length(), heights.Length());
    // Has to come before Area is read below, as it can change it.
    FitTo(GetRectangle(), fit, block + padding.Total());

    // The y axis points up. A centred block of 100 by 40 starts 50 left of and 20 above the
    // middle.
    const Vec2 topLeft = align.In(padding.Shrink(Area())) + block * (Vec2(0, 1) - align.share);
    std::vector<Placement> placements;
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 size(widths.sizes[i % across], heights.sizes[i / across]);
        const Vec2 corner = topLeft + Vec2(widths.Start(i % across), -heights.Start(i / across) - size.y);
        // A child's area is relative to its own position, so the difference of the two aligned
        // points is where the child has to be.
        placements.push_back({children[i], align.In({corner, corner + size}) - align.In(children[i]->Area())});
    }
    Apply(std::move(placements));
}

std::vector<Rectangle*> Layout::SizeChildren() const {
    std::vector<Rectangle*> children;
    for (const Object* object : GetObject().Children()) {
        auto* child = object->IsActive() ? object->Get<Rectangle>() : nullptr;
        if (!child) continue;
        // Set before the rebuild, so that a child wraps its content at the cell's width, and may
        // then still change the sides it fits.
        if (cellSize) child->SetSize(*cellSize);
        if (auto* sizing = object->Get<SelfSizing>()) sizing->Rebuild();
        if (!child->Fills(0) || !child->Fills(1)) children.push_back(child);
    }
    return children;
}

int Layout::ColumnCount(const std::vector<Rectangle*>& children) const {
    if (flow == Flow::Column || children.empty()) return 1;
    if (flow == Flow::Row) return static_cast<int>(children.size());
    if (columns > 0) return columns;
    // One spacing is added because the last column needs none: a width of 320 with children of 100
    // and a spacing of 10 gives 330 / 110, or 3 columns. The first child stands for all.
    const float room = padding.Shrink(Area()).Size().x + spacing.x;
    return std::max(1, static_cast<int>(room / std::max(children.front()->Size().x + spacing.x, 1.f)));
}

void Layout::Apply(std::vector<Placement> placements) {
    // While nothing changes the children are left free to be animated.
    if (placements == applied && Area() == appliedArea) return;
    applied = std::move(placements);
    appliedArea = Area();
    for (const auto& [child, target] : applied) {
        Vec3 position = child->GetObject().LocalPosition();
        for (const int axis : {0, 1}) {
            // On an axis that it fills, the child's own rectangle decides the position.
            if (!child->Fills(axis)) position[axis] = target[axis];
        }
        child->GetObject().SetLocalPosition(position);
    }
}

}  // namespace engine
