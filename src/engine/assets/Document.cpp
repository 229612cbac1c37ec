#include "engine/assets/Document.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numeric>
#include <utility>

#include <fmt/core.h>
#include <yaml.h>

#include "engine/assets/ContentError.h"
#include "engine/base/Hash.h"
#include "engine/text/Unicode.h"

namespace engine {
namespace {

std::optional<float> PlainNumber(const std::string& text) {
    float number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
    return number;
}

/// How deeply lists and maps may lie inside one another: far beyond the depth of objects that a file may have, and
/// well short of what would use up the stack as the nodes are freed.
constexpr int maxNesting = 1000;

/// As YAML reads them: an empty value, `~` and `null` are nothing, unless they are quoted or tagged.
bool IsNull(const yaml_event_t& event) {
    const auto& scalar = event.data.scalar;
    if (scalar.style != YAML_PLAIN_SCALAR_STYLE || scalar.tag) return false;
    const std::string_view text(reinterpret_cast<const char*>(scalar.value), scalar.length);
    return text.empty() || text == "~" || text == "null" || text == "Null" || text == "NULL";
}

/// Builds the nodes straight from the parser's events.
class TreeMaker {
public:
    explicit TreeMaker(Document& document) : document(document) {}

    /// Returns false at the end of the text.
    bool Take(const yaml_event_t& event) {
        const int line = static_cast<int>(event.start_mark.line) + 1;
        switch (event.type) {
            case YAML_DOCUMENT_START_EVENT:
                if (std::exchange(begun, true)) Fail(line, "unexpected text after the end of the content");
                break;
            case YAML_ALIAS_EVENT: Fail(line, "use a parameter or a template in place of an alias");
            case YAML_SCALAR_EVENT:
                if (IsNull(event)) {
                    Add(line, Node::Kind::Null);
                } else {
                    Scalar(line, std::string(reinterpret_cast<const char*>(event.data.scalar.value),
                                             event.data.scalar.length));
                }
                break;
            case YAML_SEQUENCE_START_EVENT: Open(line, Node::Kind::List); break;
            case YAML_MAPPING_START_EVENT: Open(line, Node::Kind::Map); break;
            case YAML_MAPPING_END_EVENT: Index(*open.back()); [[fallthrough]];
            case YAML_SEQUENCE_END_EVENT: open.pop_back(); break;
            case YAML_STREAM_END_EVENT: return false;
            default: break;
        }
        return true;
    }

private:
    bool ExpectsKey() const { return !open.empty() && open.back()->kind == Node::Kind::Map && !key; }

    void Scalar(int line, std::string text) {
        if (ExpectsKey()) {
            key = std::move(text);
            keyLine = line;
            return;
        }
        Node& node = Add(line, Node::Kind::Scalar);
        node.text = std::move(text);
        node.number = PlainNumber(node.text);
    }

    void Open(int line, Node::Kind kind) {
        if (std::ssize(open) >= maxNesting) Fail(line, fmt::format("lists and maps lie more than {} deep", maxNesting));
        open.push_back(&Add(line, kind));
    }

    Node& Add(int line, Node::Kind kind) {
        if (ExpectsKey()) Fail(line, "expected a name as the key");
        Node& node = open.empty() ? document.root : open.back()->children.emplace_back();
        node.kind = kind;
        node.document = &document;
        node.line = key ? keyLine : line;
        if (key) {
            node.key = *std::exchange(key, std::nullopt);
            node.salt = Hash(open.back()->salt, node.key);
        } else if (!open.empty()) {
            node.salt = Hash(open.back()->salt, open.back()->children.size());
        }
        return node;
    }

    /// Sorts the keys of a finished map, which also shows any that is given twice.
    void Index(Node& map) const {
        std::vector<std::uint32_t>& byKey = map.byKey;
        byKey.resize(map.children.size());
        std::iota(byKey.begin(), byKey.end(), 0);
        const auto keyOf = [&](std::uint32_t place) -> const std::string& { return map.children[place].key; };
        // Keys that are given twice stay in the order they were written, so that the second is the one named.
        std::ranges::sort(byKey, [&](std::uint32_t a, std::uint32_t b) {
            const int order = keyOf(a).compare(keyOf(b));
            return order < 0 || (order == 0 && a < b);
        });
        const auto twice = std::ranges::adjacent_find(byKey, std::equal_to(), keyOf);
        if (twice == byKey.end()) return;
        const Node& again = map.children[twice[1]];
        throw ContentError(document.file, again.line, fmt::format("'{}' is given twice", again.key));
    }

    [[noreturn]] void Fail(int line, const std::string& message) const {
        throw ContentError(document.file, line, message);
    }

    Document& document;
    std::vector<Node*> open;
    std::optional<std::string> key;
    int keyLine = 0;
    bool begun = false;
};

int LineAt(std::string_view text, std::size_t offset) {
    return static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(offset), '\n')) + 1;
}

/// Names the first byte that makes no character, with the word that it ends, since it would quietly lose
/// characters on the screen.
void CheckUtf8(const std::string& file, std::string_view yaml) {
    const std::size_t bad = FindInvalidUtf8(yaml);
    if (bad == yaml.npos) return;
    const std::size_t lineStart = yaml.rfind('\n', bad) + 1;
    const std::size_t wordStart = std::max(lineStart, yaml.find_last_of(" \t{}[],:\"'", bad) + 1);
    throw ContentError(file, LineAt(yaml, bad), DescribeInvalidUtf8(yaml.substr(wordStart, bad - wordStart + 1)));
}

/// Frees the parser and each event on every way out.
struct Parser {
    Parser() { yaml_parser_initialize(&parser); }
    ~Parser() { yaml_parser_delete(&parser); }
    Parser(const Parser&) = delete;
    Parser& operator=(const Parser&) = delete;
    yaml_parser_t parser;
};

struct Event {
    ~Event() { yaml_event_delete(&event); }
    yaml_event_t event{};
};

}  // namespace

const Node* Node::Find(std::string_view name) const {
    if (byKey.size() != children.size()) {
        const auto found = std::ranges::find(children, name, &Node::key);
        return found == children.end() ? nullptr : &*found;
    }
    const auto found = std::ranges::lower_bound(
        byKey, name, std::less(), [&](std::uint32_t place) -> std::string_view { return children[place].key; });
    return found != byKey.end() && children[*found].key == name ? &children[*found] : nullptr;
}

std::shared_ptr<const Document> Document::Parse(std::string file, const std::string& yaml) {
    CheckUtf8(file, yaml);
    auto document = std::make_shared<Document>();
    document->file = std::move(file);
    document->root.document = document.get();
    document->root.line = 1;
    Parser reader;
    yaml_parser_set_input_string(&reader.parser, reinterpret_cast<const unsigned char*>(yaml.data()), yaml.size());
    TreeMaker maker(*document);
    for (bool more = true; more;) {
        Event next;
        if (!yaml_parser_parse(&reader.parser, &next.event)) {
            const yaml_parser_t& failed = reader.parser;
            // A mistake in the bytes themselves has a place only as an offset.
            const int line = failed.error == YAML_READER_ERROR ? LineAt(yaml, failed.problem_offset)
                                                               : static_cast<int>(failed.problem_mark.line) + 1;
            std::string message = failed.problem ? failed.problem : "this is not YAML";
            if (failed.context) message = fmt::format("{} {}", message, failed.context);
            throw ContentError(document->file, line, message);
        }
        more = maker.Take(next.event);
    }
    return document;
}

}  // namespace engine
