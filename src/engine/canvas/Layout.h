#pragma once

#include <optional>
#include <vector>

#include "engine/canvas/Element.h"

namespace engine {

/// Which sides of a rectangle follow the size of what it holds.
enum class Fit { None, Width, Height, Both };

/// A component that sizes its rectangle by its content. A layout asks for that before it measures a child.
class SelfSizing {
public:
    virtual ~SelfSizing() = default;

    /// Does at once what would otherwise happen late in the frame. It works on hidden objects too.
    virtual void Rebuild() = 0;
};

/// Gives the sides that `fit` names the content's size.
void FitTo(Rectangle& rectangle, Fit fit, Vec2 content);

/// Places its active children that have a rectangle, from the top left, whenever they or it change. Along an axis on
/// which a child fills, the child is left alone; so one that fills both serves as a background.
class Layout : public Element, public SelfSizing {
public:
    static void Describe(Class<Layout>& c);

    enum class Flow { Row, Column, Grid };

    Flow flow = Flow::Row;
    /// Of a grid. With 0 it has as many as there is room for.
    int columns = 0;
    /// The size that every child is given. Without it they keep their own.
    std::optional<Vec2> cellSize;
    Vec2 spacing{0};
    Insets padding;
    /// Where the children sit as a block, and each in its row and column.
    Anchor align;
    Fit fit = Fit::None;

    void Rebuild() override;

protected:
    void LateUpdate() override { Rebuild(); }

private:
    struct Placement {
        Ref<Rectangle> child;
        Vec2 position;

        bool operator==(const Placement&) const = default;
    };

    std::vector<Rectangle*> SizeChildren() const;
    int ColumnCount(const std::vector<Rectangle*>& children) const;
    void Apply(std::vector<Placement> placements);

    std::vector<Placement> applied;
    Rect appliedArea;
};

}  // namespace engine
