/*
 * Reads content through pairs of a node and a scope chain. Stepping into a child replaces a whole
 * "$name" or a pick by what it stands for, while expressions wait until Number or Text is asked
 * for. With, Bind, Reseeded and Unseeded return the same node behind one new link and leave the
 * old chain as it was, so values can share it. Errors go through Fail, which adds the place and
 * the files that led there.
 */
#include "engine/assets/Value.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include <fmt/format.h>

#include "engine/assets/Expression.h"
#include "engine/assets/Scope.h"
#include "engine/base/Hash.h"
#include "engine/base/Names.h"
#include "engine/math/Math.h"

namespace engine {
namespace {

bool StartsName(unsigned char c) {
    return std::isalpha(c) || c == '_';
}

/// "x" to "w" and "0" to "9" pick from a list.
std::size_t IndexNamed(std::string_view part) {
    // "y" gives 1 and "3" gives 3. A longer part such as "10", or another letter, gives npos.
    if (part.size() != 1) return part.npos;
    return std::isdigit(static_cast<unsigned char>(part[0])) ? part[0] - '0' : std::string_view("xyzw").find(part[0]);
}

bool IsWholeParameter(std::string_view text) {
    // True for "$size" and "$size.x", false for "$size / 2" and a lone "$".
    return text.size() > 1 && text[0] == '$' && ParameterLength(text.substr(1)) == text.size() - 1;
}

bool IsPick(const Node& node) {
    // A map with a second key beside `pick` is not a pick.
    return node.children.size() == 1 && node.children[0].key == "pick";
}

}  // namespace

std::size_t ParameterLength(std::string_view text) {
    const auto inName = [&](std::size_t i) {
        return i < text.size() && (StartsName(text[i]) || std::isdigit(static_cast<unsigned char>(text[i])));
    };
    if (text.empty() || !StartsName(text[0])) return 0;
    // A dot counts only when a name character follows: "size.x" gives 6, but "size." gives 4, so a
    // full stop after a parameter stays in the text.
    std::size_t length = 0;
    while (inName(length) || (length < text.size() && text[length] == '.' && inName(length + 1))) ++length;
    return length;
}

// `node` is a bare pointer into the document. The outermost scope owns the document, which keeps
// the tree alive for as long as a value holds the chain.
Value::Value(std::shared_ptr<const Document> document) : node(&document->root) {
    const std::uint64_t seed = Hash(0, document->file);
    scope = std::make_shared<Scope>(Scope{.seed = seed, .document = std::move(document)});
}

Value::operator bool() const {
    return node && !absent && node->kind != Node::Kind::Null;
}

bool Value::IsList() const {
    return *this && node->kind == Node::Kind::List;
}

bool Value::IsMap() const {
    return *this && node->kind == Node::Kind::Map;
}

bool Value::IsName() const {
    return *this && StartsName(node->text[0]) && node->text.find('(') == std::string::npos;
}

bool Value::Is(std::string_view word) const {
    return *this && node->kind == Node::Kind::Scalar && node->text == word;
}

const std::string& Value::Scalar(std::string_view expected) const {
    if (!*this || node->kind != Node::Kind::Scalar) Fail(fmt::format("expected {}", expected));
    return node->text;
}

std::string Value::Text() const {
    std::string_view rest = Scalar("a text");
    std::string text;
    for (std::size_t dollar = 0; (dollar = rest.find('$')) != rest.npos;) {
        text += rest.substr(0, dollar);
        rest.remove_prefix(dollar + 1);
        std::size_t length = ParameterLength(rest);
        if (length > 0) {
            text += Parameter(rest.substr(0, length)).Text();
        } else if (rest.starts_with('{')) {
            // Without a closing brace, npos + 1 wraps round to 0, which the next line tests. For
            // "{n + 1}" the length is 7 and the inside is "n + 1".
            length = rest.find('}') + 1;
            if (length == 0) Fail("a '${' is not closed");
            const std::string_view inside = rest.substr(1, length - 2);
            const bool isParameter = !inside.empty() && ParameterLength(inside) == inside.size();
            // A parameter alone is inserted as text and may be a word; anything else must evaluate
            // to a number.
            text += isParameter ? Parameter(inside).Text() : fmt::to_string(Expression(*this, inside).Evaluate());
        } else {
            text += '$';
            // Skips the second dollar of "$$", so "a$$b" becomes "a$b". A dollar before anything
            // else, as in "$5", stays.
            length = rest.starts_with('$');
        }
        rest.remove_prefix(length);
    }
    return text += rest;
}

float Value::Number() const {
    const std::string& text = Scalar("a number");
    return node->number ? *node->number : Expression(*this, text).Evaluate();
}

int Value::Integer() const {
    const float number = Number();
    // The tolerance forgives rounding in expressions: 2.99999 becomes 3, while 2.5 fails.
    if (std::abs(number - std::nearbyint(number)) > 1e-4f) Fail(fmt::format("expected a whole number, not {}", number));
    return RoundToInt(number);
}

bool Value::Flag() const {
    // Called for its check alone, so that a list or map is reported as "expected true or false"
    // and not as a bad number.
    Scalar("true or false");
    return Number() != 0;
}

Value Value::Child(const Node& child) const {
    const Value value(child, scope);
    if (IsWholeParameter(child.text)) return value.Parameter(std::string_view(child.text).substr(1));
    if (IsPick(child)) {
        const std::vector<Value> choices = value["pick"].Items();
        if (choices.empty()) value.Fail("there is nothing to pick from");
        // The seed depends on scope and node, so reading this node again under the same seed gives
        // the same choice. With three choices, a seed of 7 takes index 1.
        return choices[value.Seed() % choices.size()];
    }
    return value;
}

Value Value::Parameter(std::string_view path) const {
    if (const std::size_t dot = path.rfind('.'); dot != path.npos) {
        const Value whole = Parameter(path.substr(0, dot));
        const std::string_view part = path.substr(dot + 1);
        if (whole.IsMap()) return whole[part];
        const std::size_t index = IndexNamed(part);
        // One number stands for every axis.
        if (!whole.IsList() && index != part.npos) return whole;
        // An unknown part has index npos and fails here too, like "z" of a list of two.
        if (index >= whole.node->children.size()) Fail(fmt::format("there is no ${}", path));
        return whole.Child(whole.node->children[index]);
    }
    if (const Scope* link = Link(path)) {
        // The node lives inside the link, which the reader's scope keeps alive.
        if (link->counted) return {*link->counted, scope};
        if (link->picked) link->picked->Read(*node, scope->seed);
        return link->value;
    }
    std::vector<std::string> known;
    for (const Scope* link = scope.get(); link; link = link->outer.get()) {
        if (!link->parameter.empty()) known.emplace_back(link->parameter);
    }
    FailUnknown("parameter", path, known);
}

const Scope* Value::Link(std::string_view name) const {
    for (const Scope* link = scope.get(); link; link = link->outer.get()) {
        // Links without a parameter have an empty name, which an empty `name` would otherwise
        // match.
        if (!name.empty() && link->parameter == name) return link;
    }
    return nullptr;
}

bool Value::InCopy() const {
    // The repetition may lie in a file that uses this one, so the search goes on through the
    // users.
    for (const Value* at = this; at->node; at = &at->scope->Outermost().user) {
        for (const Scope* link = at->scope.get(); link; link = link->outer.get()) {
            // Every kind of copy sees its number.
            if (link->parameter == "i") return true;
        }
    }
    return false;
}

std::vector<Value> Value::Items() const {
    std::vector<Value> items;
    if (!*this) return items;
    if (!IsList()) Fail("expected a list");
    items.reserve(node->children.size());
    for (const Node& child : node->children) items.push_back(Child(child));
    return items;
}

std::vector<Value> Value::Items(std::size_t exactCount) const {
    if (!IsList() || node->children.size() != exactCount) Fail(fmt::format("expected a list of {}", exactCount));
    return Items();
}

std::vector<Value> Value::OneOrMore() const {
    // Null gives no items, a list its own, and anything else becomes a list of one.
    return !*this || IsList() ? Items() : std::vector{*this};
}

std::vector<Value::Entry> Value::Entries() const {
    std::vector<Entry> entries;
    if (!*this) return entries;
    if (!IsMap()) Fail("expected a map");
    // The third member is the entry as written, so that an error can point there even when the
    // value came from a parameter.
    for (const Node& child : node->children) entries.push_back({child.key, Child(child), Value(child, scope)});
    return entries;
}

std::vector<std::string> Value::Keys() const {
    std::vector<std::string> keys;
    if (!*this) return keys;
    if (!IsMap()) Fail("expected a map");
    for (const Node& child : node->children) keys.push_back(child.key);
    return keys;
}

Value Value::operator[](std::string_view key) const {
    if (*this) {
        if (!IsMap()) Fail("expected a map");
        if (const Node* child = node->Find(key)) return Child(*child);
    }
    // Keeps the map's node, so that a later Fail can still name a place.
    Value missing = *this;
    missing.absent = true;
    return missing;
}

Value Value::Need(std::string_view key) const {
    Value value = (*this)[key];
    if (!value) Fail(fmt::format("'{}' is missing", key));
    return value;
}

void Value::AllowKeys(std::initializer_list<std::string_view> keys, std::span<const std::string_view> more) const {
    if (!*this) return;
    if (!IsMap()) Fail("expected a map");
    for (const Node& child : node->children) {
        if (std::ranges::count(keys, child.key) || std::ranges::count(more, child.key)) continue;
        std::vector<std::string> known(keys.begin(), keys.end());
        for (const std::string_view key : more) known.emplace_back(key);
        Value(child, scope).FailUnknown("key", child.key, known);
    }
}

Value Value::LookUp(std::string_view kind, const Value& table) const {
    const std::string name = Text();
    Value found = table[name];
    // Tests `absent` and not the value itself, so an entry written as null still counts as found.
    if (found.absent) FailUnknown(kind, name, table.Keys());
    return found;
}

std::uint64_t Value::Seed() const {
    return Hash(scope->seed, node->salt);
}

std::shared_ptr<Scope> Value::InnerScope() const {
    auto inner = std::make_shared<Scope>();
    inner->outer = scope;
    // Seed() looks at the innermost link only, so each new link must carry the seed on.
    inner->seed = scope->seed;
    return inner;
}

Value Value::With(std::string_view name, const Value& value) const {
    const auto inner = InnerScope();
    inner->parameter = name;
    inner->value = value;
    return {*node, inner};
}

Value Value::With(std::string_view name, float number) const {
    const auto inner = InnerScope();
    inner->parameter = name;
    // Borrows the document and line of the current node, so that errors about the number have a
    // place.
    inner->counted = {.kind = Node::Kind::Scalar,
                      .text = fmt::to_string(number),
                      .number = number,
                      .document = node->document,
                      .line = node->line};
    return {*node, inner};
}

Value Value::Bind(std::string_view name, const Value& written) const {
    const auto inner = InnerScope();
    inner->parameter = name;
    const std::string_view text = written.node->text;
    // "$size.x" is looked up under that full text, so a parameter `size` does not match and Child
    // resolves the part below.
    const Scope* handed = IsWholeParameter(text) ? written.Link(text.substr(1)) : nullptr;
    if (handed && handed->picked) {
        // Handed on whole, it is still the same pick, and its readers are counted where it ends up.
        inner->value = handed->value;
        inner->picked = handed->picked;
    } else {
        // Resolved now, in the scope where it was written, so a pick is settled here once for all
        // its readers.
        inner->value = written.Child(*written.node);
        if (IsPick(*written.node) && !written.InCopy()) {
            inner->picked = std::make_shared<PickedOnce>(PickedOnce{.name = std::string(name), .choice = inner->value});
        }
    }
    return {*node, inner};
}

Value Value::Written(std::string_view key) const {
    const Node* child = IsMap() ? node->Find(key) : nullptr;
    // Need throws in this case, so `child` is not null below.
    if (!child) Need(key);
    return {*child, scope};
}

Value Value::Reseeded(std::uint64_t salt) const {
    const auto inner = InnerScope();
    inner->seed = Hash(scope->seed, salt);
    return {*node, inner};
}

Value Value::Unseeded() const {
    const auto inner = InnerScope();
    // Picks then depend on the node's salt alone and come out the same in each copy.
    inner->seed = 0;
    return {*node, inner};
}

void PickedOnce::Read(const Node& node, std::uint64_t seed) {
    if (!reader) {
        reader = &node;
        readerSeed = seed;
    } else if (reader != &node || readerSeed != seed) {
        // The same node under another seed is a second copy; another node is a second place. Both
        // fail at the pick, not at the reader.
        choice.Fail(
            fmt::format("'{}' is picked once, and every copy and shape that uses it gets the same choice: pass a "
                        "list and write '{{pick: ${}}}' at each use",
                        name, name));
    }
}

void Value::Fail(const std::string& message) const {
    if (!node) throw ContentError(message);
    std::string trail;
    // Lists the users from the inside out, as in "(used at b.yaml:12) (used at a.yaml:3)".
    for (const Value* user = &scope->Outermost().user; user->node; user = &user->scope->Outermost().user) {
        trail += fmt::format(" (used at {}:{})", user->node->document->file, user->node->line);
    }
    throw ContentError(node->document->file, node->line, message + trail);
}

void Value::FailUnknown(std::string_view kind, std::string_view name, std::span<const std::string> known) const {
    Fail(UnknownNameMessage(kind, name, known));
}

void Value::Blame(const std::function<void()>& work) const {
    try {
        work();
    } catch (const ContentError& error) {
        // An error that already has a place is nearer to the cause and passes unchanged; others
        // get the place of this value.
        if (error.IsPlaced()) throw;
        Fail(error.what());
    }
}

}  // namespace engine
