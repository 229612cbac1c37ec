#pragma once

#include <unordered_map>

#include "engine/assets/Document.h"
#include "engine/assets/Value.h"
#include "engine/base/Ref.h"

namespace engine {

/// Lets a map keyed by names be searched with a `string_view`, without making a string for each search.
struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
};

/// A parameter bound to one pick for a use that is not repeated. Read from two places, or by two copies, it would give
/// them all the same choice, where a pick is written for variety; so the second reader is refused.
struct PickedOnce {
    std::string name;
    /// The choice, where the pick is written.
    Value choice;
    const Node* reader = nullptr;
    std::uint64_t readerSeed = 0;

    void Read(const Node& node, std::uint64_t seed);
};

/// One link in the chain of what a `Value` can see. The chain never leaves its file; each link adds a parameter, an
/// object's names or a seed.
struct Scope {
    std::shared_ptr<const Scope> outer;
    std::uint64_t seed = 0;

    std::string parameter;
    Value value;
    /// Stands in for `value` when the parameter was counted and not written.
    std::optional<Node> counted;
    /// Watches the readers of a parameter that is one pick.
    std::shared_ptr<PickedOnce> picked;

    /// The object that is being written about.
    Ref<Object> object;
    /// Notes a child that this file gives it, under the name written there.
    void Declare(const std::string& name, Object& child);
    /// The children that it was given under that name or that have that name, in the order they were declared.
    std::vector<Object*> Declared(std::string_view name) const;

    /// On the outermost link: the file, and the place that used it as a template.
    std::shared_ptr<const Document> document;
    Value user;

    const Scope& Outermost() const { return outer ? outer->Outermost() : *this; }

    /// What the two above use: the children by both names, so that a room of thousands finds each one at once.
    std::unordered_map<std::string, std::vector<Ref<Object>>, NameHash, std::equal_to<>> declared;
};

/// The top of a scene or template, seeing its parameters. `user` is empty unless another file uses this one.
Value OpenFile(const Value& file, const Value& user, std::span<const Value> withs, Object* object);

/// How much of the text is a parameter's name with its parts: all of "size.x", half of "size / 2".
std::size_t ParameterLength(std::string_view text);

}  // namespace engine
