#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/text/FontMaterial.h"
#include "engine/text/TextLayout.h"

namespace engine {

class DrawList;

/// A text that is shown, on the canvas or in the world. Change its fields, and those of its style, at will: it is set
/// afresh when it is next drawn or measured.
class Text : public Component, public TextStyle {
public:
    static void Describe(Class<Text>& c);

    /// May hold tags (see Markup.h). A `color` tag takes a name from the palette, or "#RRGGBB(AA)".
    std::string text;
    Color color;
    /// Empty for plain letters.
    Asset<FontMaterial> material;

    /// The room that it is set in, in its object's own space.
    virtual Rect Box() const = 0;
    const TextLayout& Layout() const;
    /// The box that it would like at its full font size, given no more than `maxWidth` to wrap in.
    Vec2 PreferredSize(float maxWidth = infinity) const;
    /// What a reader sees: the text without its tags.
    std::string PlainText() const;

protected:
    /// Starts in the game's main font.
    Text();

    /// `matrix` leads from its object's space into the list's.
    void AddGlyphs(DrawList& list, const Mat4& matrix, float alpha = 1, std::optional<Rect> clip = {}) const;

private:
    /// The last layout, and what it was made from.
    struct Setting {
        std::string text;
        TextStyle style;
        Rect box;
        TextLayout layout;
    };

    mutable Setting last;
};

}  // namespace engine
