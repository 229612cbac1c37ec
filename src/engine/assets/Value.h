#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/assets/ContentError.h"

namespace engine {

class Object;
struct Document;
struct Node;
struct Scope;

/// A piece of content, together with the parameters and object names that are visible where it was written.
/// `$parameter` and `{pick: [...]}` are already replaced. Reading it twice gives the same result, random ranges too.
/// Whatever doesn't fit throws `ContentError` with the file and line.
class Value {
public:
    struct Entry;

    Value() = default;
    explicit Value(std::shared_ptr<const Document> document);

    /// False when it is absent or null.
    explicit operator bool() const;
    bool IsList() const;
    bool IsMap() const;
    /// A scalar that starts with a letter, and is no function call.
    bool IsName() const;
    bool Is(std::string_view word) const;

    /// With `$parameter` and `${arithmetic}` filled in.
    std::string Text() const;
    float Number() const;
    int Integer() const;
    bool Flag() const;
    /// Any type that a field can have. Needs Class.h.
    template <class T>
    T As() const;
    template <class T>
    T Or(T fallback) const {
        return *this ? As<T>() : fallback;
    }

    /// Of a list; none when it is absent.
    std::vector<Value> Items() const;
    std::vector<Value> Items(std::size_t exactCount) const;
    /// Like `Items`, but a lone item needs no brackets.
    std::vector<Value> OneOrMore() const;

    /// Of a map, in their order; none when it is absent.
    std::vector<Entry> Entries() const;
    std::vector<std::string> Keys() const;
    /// Absent when the map lacks the key.
    Value operator[](std::string_view key) const;
    Value Need(std::string_view key) const;
    /// Fails for any other key.
    void AllowKeys(std::initializer_list<std::string_view> keys, std::span<const std::string_view> more = {}) const;
    /// The entry of `table` that this names.
    Value LookUp(std::string_view kind, const Value& table) const;

    /// The object that this names, or that `path` would name if it stood here. Only while its file is being built.
    Object& FindObject() const { return FindObject(Text()); }
    Object& FindObject(std::string_view path) const;
    /// The same, but the name of a repeated object gives all its copies.
    std::vector<Object*> FindObjects() const { return FindObjects(Text()); }
    std::vector<Object*> FindObjects(std::string_view path) const;

    /// Differs from one place, copy and use of a template to the next, and is the same in every run.
    std::uint64_t Seed() const;

    /// The same, with one more parameter visible.
    Value With(std::string_view name, const Value& value) const;
    Value With(std::string_view name, float number) const;
    /// The same, with `name` bound to what `written` gives, as a template's parameters and `let` are bound.
    Value Bind(std::string_view name, const Value& written) const;
    /// What stands at the key, as it is written: a pick not yet drawn and a parameter not yet looked up.
    Value Written(std::string_view key) const;
    /// The same, with other random numbers.
    Value Reseeded(std::uint64_t salt) const;
    /// The same, with random numbers that don't depend on what it is within or used by.
    Value Unseeded() const;

    [[noreturn]] void Fail(const std::string& message) const;
    [[noreturn]] void FailUnknown(std::string_view kind, std::string_view name,
                                  std::span<const std::string> known) const;
    /// Runs `work`; a `ContentError` from it that has no place of its own gets this one.
    void Blame(const std::function<void()>& work) const;

private:
    friend class Expression;
    friend class ObjectBuilder;
    friend class Template;
    friend Value OpenFile(const Value& file, const Value& user, std::span<const Value> withs, Object* object);

    Value(const Node& node, std::shared_ptr<const Scope> scope) : node(&node), scope(std::move(scope)) {}

    Value Child(const Node& child) const;
    /// "size" or "size.x"
    Value Parameter(std::string_view path) const;
    /// The link that binds the parameter, if one does.
    const Scope* Link(std::string_view name) const;
    /// Whether this stands in a copy, or in a file that a copy uses.
    bool InCopy() const;
    std::shared_ptr<Scope> InnerScope() const;
    const std::string& Scalar(std::string_view expected) const;
    std::vector<Object*> Resolve(std::string_view path) const;

    /// When absent, the map that lacks it.
    const Node* node = nullptr;
    std::shared_ptr<const Scope> scope;
    bool absent = false;
};

struct Value::Entry {
    std::string_view key;
    Value value;
    /// Where the key stands, even when the value came from elsewhere.
    Value where;
};

}  // namespace engine
