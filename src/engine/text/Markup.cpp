/*
 * Turns tagged text into runs of characters with the same emphasis. Parse goes from left to right:
 * ReadTag consumes a tag and changes the list of open tags, and Write appends the text between
 * tags under whatever is open at that moment. A tag that ReadTag refuses falls through to Write
 * and shows as typed.
 */
#include "engine/text/Markup.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "engine/text/Unicode.h"

namespace engine {
namespace {

constexpr float subscriptScale = 0.6f;
constexpr float subscriptDrop = 0.12f;

enum class Kind { Bold, Color, Subscript, UpperCase, Offset };

struct Spelling {
    std::string_view name;
    Kind kind;
    bool hasValue = false;
};

// Names match exactly, case included. A new tag needs a Kind, an entry here and a case in Write.
constexpr std::array spellings{
    Spelling{"b", Kind::Bold},
    Spelling{"color", Kind::Color, true},
    Spelling{"sub", Kind::Subscript},
    Spelling{"uppercase", Kind::UpperCase},
    Spelling{"voffset", Kind::Offset, true},
};

/// What stands between angle brackets, taken apart.
struct TagText {
    bool closes = false;
    std::string_view name;
    std::optional<std::string_view> value;

    explicit TagText(std::string_view text) : closes(text.starts_with('/')) {
        if (closes) text.remove_prefix(1);
        const std::size_t equals = text.find('=');
        name = text.substr(0, equals);
        if (equals != text.npos) value = text.substr(equals + 1);
    }

    // An opening tag has a value exactly when its spelling asks for one, and a closing tag has
    // none: "</color>" counts, while "<color>" and "<b=1>" do not.
    bool Is(const Spelling& spelling) const {
        return name == spelling.name && value.has_value() == (spelling.hasValue && !closes);
    }
    // Whether an unfinished tag could still become this one: "<", "<vo" and "</col" could, "<big"
    // could not.
    bool Begins(const Spelling& spelling) const { return value ? Is(spelling) : spelling.name.starts_with(name); }
};

std::optional<float> ParseNumber(std::string_view text) {
    float number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text has to be a finite number, so "22px" and "inf" are refused.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
    return number;
}

class Parser {
public:
    Parser(float fontSize, const ColorLookup& findColor) : fontSize(fontSize), findColor(findColor) {}

    std::vector<TextRun> Parse(std::string_view text) {
        while (!text.empty()) {
            std::size_t length = text.front() == '<' ? ReadTag(text) : 0;
            if (length == 0) {
                // The search starts at 1 to step over a "<" that opened no tag, so the loop always
                // moves on: "<2<b>" writes "<2" and then reads the tag.
                length = std::min(text.find('<', 1), text.size());
                Write(text.substr(0, length));
            }
            text.remove_prefix(length);
        }
        return std::move(runs);
    }

private:
    struct OpenTag {
        Kind kind;
        std::optional<Color> color;
        std::optional<float> offset;
    };

    /// The length of the tag that `text` starts with; 0 when it is none.
    std::size_t ReadTag(std::string_view text) {
        const std::size_t end = text.find('>');
        const TagText tag(text.substr(1, end - 1));
        for (const Spelling& spelling : spellings) {
            if (end == text.npos && tag.Begins(spelling)) return text.size();
            if (end == text.npos || !tag.Is(spelling)) continue;
            if (tag.closes) Close(spelling.kind);
            // A closing tag is swallowed even when nothing was open. An opening one with a bad
            // value is not, and ends up as plain text.
            if (tag.closes || Open(spelling.kind, tag.value.value_or(""))) return end + 1;
        }
        return 0;
    }

    bool Open(Kind kind, std::string_view value) {
        OpenTag tag{kind};
        if (kind == Kind::Color && findColor) tag.color = findColor(value);
        if (kind == Kind::Offset) tag.offset = ParseNumber(value);
        if ((kind == Kind::Color && !tag.color) || (kind == Kind::Offset && !tag.offset)) return false;
        open.push_back(tag);
        return true;
    }

    // Removes the newest tag of that kind wherever it stands, so tags may overlap: in
    // "<b><sub></b>" the subscript stays open.
    void Close(Kind kind) {
        const auto newest = std::ranges::find(open.rbegin(), open.rend(), kind, &OpenTag::kind);
        if (newest != open.rend()) open.erase(std::prev(newest.base()));
    }

    void Write(std::string_view text) {
        Emphasis emphasis;
        bool upperCase = false;
        // Goes from the outermost tag inwards: the inner colour wins, while offsets and subscripts
        // add up. Two nested subscripts give a lift of -0.12 - 0.072 = -0.192 and a scale of 0.36.
        for (const OpenTag& tag : open) {
            switch (tag.kind) {
                case Kind::Bold: emphasis.bold = true; break;
                case Kind::Color: emphasis.color = tag.color; break;
                case Kind::UpperCase: upperCase = true; break;
                case Kind::Offset: emphasis.lift += *tag.offset / fontSize; break;
                case Kind::Subscript:
                    emphasis.lift -= subscriptDrop * emphasis.scale;
                    emphasis.scale *= subscriptScale;
                    break;
            }
        }
        // Upper case is no part of the emphasis, so a change of case alone does not start a new
        // run.
        if (runs.empty() || runs.back().emphasis != emphasis) runs.push_back({.emphasis = emphasis});
        for (const char32_t character : DecodeUtf8(text)) {
            runs.back().characters += upperCase ? ToUpperCase(character) : character;
        }
    }

    float fontSize;
    const ColorLookup& findColor;
    std::vector<OpenTag> open;
    std::vector<TextRun> runs;
};

}  // namespace

std::vector<TextRun> ParseMarkup(std::string_view text, float fontSize, const ColorLookup& findColor) {
    return Parser(fontSize, findColor).Parse(text);
}

}  // namespace engine
