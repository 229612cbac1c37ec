#pragma once

#include "engine/canvas/Layout.h"
#include "engine/canvas/Paintable.h"
#include "engine/text/Text.h"

namespace engine {

/// A text in its object's rectangle. It never stops the pointer. Written `label: Play`.
class Label : public Text, public Paintable, public SelfSizing {
public:
    static void Describe(Class<Label>& c);

    Fit fit = Fit::None;
    /// The widest that fitting makes it. A longer text wraps, or shrinks if it has a `minSize`.
    float maxWidth = infinity;

    Rectangle& GetRectangle() const;
    Rect Box() const override { return GetRectangle().Area(); }
    void Rebuild() override;
    void Paint(const Brush& brush) override;

protected:
    void LateUpdate() override { Rebuild(); }

private:
    /// The last measuring, and what it was of.
    struct Measure {
        std::string text;
        TextStyle style;
        float width = -1;
        Vec2 size{0};
    };

    mutable Ref<Rectangle> rectangle;
    Measure measured;
};

}  // namespace engine
