#include "engine/assets/Document.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numeric>
#include <sstream>
#include <utility>

#include <fmt/core.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/mark.h>
#include <yaml-cpp/parser.h>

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

/// Builds the nodes straight from the parser's events, which is much faster than going through its own tree.
class TreeMaker : public YAML::EventHandler {
public:
    explicit TreeMaker(Document& document) : document(document) {}

    void OnDocumentStart(const YAML::Mark& mark) override {
        if (std::exchange(begun, true)) Fail(mark, "unexpected text after the end of the content");
    }
    void OnDocumentEnd() override {}

    void OnNull(const YAML::Mark& mark, YAML::anchor_t) override { Add(mark, Node::Kind::Null); }
    void OnAlias(const YAML::Mark& mark, YAML::anchor_t) override {
        Fail(mark, "use a parameter or a template in place of an alias");
    }
    void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t, const std::string& text) override {
        // What is not UTF-8 would quietly lose characters on the screen.
        if (const std::string mistake = DescribeInvalidUtf8(text); !mistake.empty()) Fail(mark, mistake);
        if (ExpectsKey()) {
            key = text;
            keyLine = mark.line + 1;
            return;
        }
        Node& node = Add(mark, Node::Kind::Scalar);
        node.text = text;
        node.number = PlainNumber(text);
    }

    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t,
                         YAML::EmitterStyle::value) override {
        open.push_back(&Add(mark, Node::Kind::List));
    }
    void OnSequenceEnd() override { open.pop_back(); }
    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t, YAML::EmitterStyle::value) override {
        open.push_back(&Add(mark, Node::Kind::Map));
    }
    void OnMapEnd() override {
        Index(*open.back());
        open.pop_back();
    }

private:
    bool ExpectsKey() const { return !open.empty() && open.back()->kind == Node::Kind::Map && !key; }

    Node& Add(const YAML::Mark& mark, Node::Kind kind) {
        if (ExpectsKey()) Fail(mark, "expected a name as the key");
        Node& node = open.empty() ? document.root : open.back()->children.emplace_back();
        node.kind = kind;
        node.document = &document;
        node.line = key ? keyLine : mark.line + 1;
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
        std::ranges::stable_sort(byKey, std::less(), keyOf);
        const auto twice = std::ranges::adjacent_find(byKey, std::equal_to(), keyOf);
        if (twice == byKey.end()) return;
        const Node& again = map.children[twice[1]];
        throw ContentError(document.file, again.line, fmt::format("'{}' is given twice", again.key));
    }

    [[noreturn]] void Fail(const YAML::Mark& mark, const std::string& message) const {
        throw ContentError(document.file, mark.line + 1, message);
    }

    Document& document;
    std::vector<Node*> open;
    std::optional<std::string> key;
    int keyLine = 0;
    bool begun = false;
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
    auto document = std::make_shared<Document>();
    document->file = std::move(file);
    document->root.document = document.get();
    document->root.line = 1;
    std::istringstream stream(yaml);
    try {
        YAML::Parser parser(stream);
        TreeMaker maker(*document);
        while (parser.HandleNextDocument(maker)) {
        }
    } catch (const YAML::Exception& error) {
        throw ContentError(document->file, error.mark.line + 1, error.msg);
    }
    return document;
}

}  // namespace engine
