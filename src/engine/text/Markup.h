#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

/// What the tags around a character say about it.
struct Emphasis {
    std::optional<Color> color;
    bool bold = false;
    /// Its size, as a share of the text's.
    float scale = 1;
    /// How far it sits above the baseline, in ems of the text.
    float lift = 0;

    bool operator==(const Emphasis&) const = default;
};

/// Characters that look alike.
struct TextRun {
    std::u32string characters;
    Emphasis emphasis;
};

/// Finds the colour for the value of a `color` tag.
using ColorLookup = std::function<std::optional<Color>(std::string_view)>;

/// Splits a text at its tags: `<b>`, `<color=coral>`, `<sub>`, `<uppercase>` and `<voffset=22>`, whose value is in
/// the units of `fontSize`. Tags nest, and one that is never closed holds to the end. Anything else in angle brackets
/// is plain text, except the beginning of a tag at the very end, which a typewriter has yet to finish.
std::vector<TextRun> ParseMarkup(std::string_view text, float fontSize, const ColorLookup& findColor);

}  // namespace engine
