/*
 * Sizes a label's rectangle to its text and draws the glyphs. Rebuild runs late in each update, or
 * earlier when a layout asks for it.
 */
#include "engine/canvas/Label.h"

#include "engine/scene/Class.h"

namespace engine {

ENGINE_CLASS(Label);
void Label::Describe(Class<Label>& c) {
    c.Base<Text>()
        .Requires<Rectangle>()
        .Field("fit", &Label::fit)
        .Field("maxWidth", &Label::maxWidth)
        .Field("text", &Label::text)
        .Shorthand("label");
}

Rectangle& Label::GetRectangle() const {
    if (!rectangle) rectangle = GetObject().Get<Rectangle>();
    return *rectangle;
}

void Label::Rebuild() {
    if (fit == Fit::None) return;
    const TextStyle& style = *this;
    // Fitting only the height wraps the text at the width that the rectangle already has.
    const float width = fit == Fit::Height ? Box().Size().x : maxWidth;
    // The text is measured again only when something that the result depends on has changed.
    if (measured.text != text || measured.style != style || measured.width != width) {
        measured = {text, style, width, PreferredSize(width)};
    }
    // Rounded up, so that the text doesn't wrap in the very box that was measured for it.
    FitTo(GetRectangle(), fit, {std::min(std::ceil(measured.size.x + 1), width), measured.size.y});
}

void Label::Paint(const Brush& brush) {
    if (color.a > 0) AddGlyphs(brush.list, brush.matrix, brush.alpha, brush.clip);
}

}  // namespace engine
