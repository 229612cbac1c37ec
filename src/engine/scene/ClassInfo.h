#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/base/Names.h"
#include "engine/base/Ref.h"
#include "engine/math/Color.h"

namespace engine {

class Component;
class Object;
class Value;

/// From each object and component of a cloned tree to its copy.
using CloneMap = std::unordered_map<const Referent*, Referent*>;

/// A described field. `instance` points to a whole object of the described class: for a component,
/// `dynamic_cast<void*>(component)`.
struct FieldInfo {
    /// Empty, and `read` and `extend` null, for one that is only cloned.
    std::string name;
    std::type_index type;
    std::function<void*(void* instance)> locate;
    void (*read)(const Value& value, void* field);
    /// Like `read`, but a list keeps what it has.
    void (*extend)(const Value& value, void* field);
    void (*copy)(const void* from, void* to, const CloneMap& copies);
    bool required = false;

    /// Null when the field is not an `F`.
    template <class F>
    F* In(void* instance) const {
        return type == typeid(F) ? static_cast<F*>(locate(instance)) : nullptr;
    }
};

/// A value for a parameter of a callable method. An enumeration goes as its number.
using Argument = std::variant<Ref<Referent>, bool, int, float, std::string, Vec2, Vec3, Color>;

struct ParameterInfo {
    /// A value of the kind that it takes.
    Argument blank;
    /// Empty unless it takes an enumeration.
    std::span<const Enumerator> enumerators;
    /// Fails with file and line when the value does not fit.
    Argument (*read)(const Value& value);
};

/// A method that content may call by name.
struct MethodInfo {
    std::string name;
    std::vector<ParameterInfo> parameters;
    /// Needs an argument of the right kind for each parameter. An object of the wrong class arrives as an empty `Ref`.
    std::function<void(Component& target, std::span<const Argument> arguments)> call;
};

/// A key of an object in content that stands for a field of one of its components.
struct ShorthandInfo {
    std::string key;
    std::string field;
};

/// What a class has said about itself (see Class.h), with all that it inherits.
class ClassInfo {
public:
    std::string name;
    const ClassInfo* base = nullptr;
    /// From an instance to its base's part of it.
    const void* (*toBase)(const void* instance) = nullptr;
    std::vector<FieldInfo> fields;
    /// Its own first, then its base's.
    std::vector<MethodInfo> methods;
    std::vector<const ClassInfo*> companions;
    /// Its own only.
    std::vector<ShorthandInfo> shorthands;

    /// Set for components, abstract ones too.
    bool (*isInstance)(const Component&) = nullptr;
    /// Set for components that can be made.
    std::unique_ptr<Component> (*makeComponent)() = nullptr;
    /// Set for the other classes, which can be the whole of a file.
    std::shared_ptr<const void> (*readAsset)(const Value&) = nullptr;

    bool IsA(const ClassInfo& other) const { return this == &other || (base && base->IsA(other)); }
    const FieldInfo* FindField(std::string_view name) const;
    const MethodInfo* FindMethod(std::string_view name) const;
    /// The object's first component of this class or a subclass.
    Component* FindOn(const Object& object) const;

    /// Reads a map of fields and leaves the others alone. `otherKey` is the caller's to read.
    void Read(const Value& map, void* instance, std::string_view otherKey = {}) const;
    /// Makes an asset of this class, or of the subclass that the map's `class` names.
    std::shared_ptr<const void> ReadAsset(const Value& map) const;
    /// Fails at `where` when `isGiven` denies a required field.
    void CheckRequired(const Value& where, const std::function<bool(const std::string&)>& isGiven) const;
    void Copy(const void* from, void* to, const CloneMap& copies) const;
};

/// Among the registered classes; null when there is none.
const ClassInfo* FindClass(std::string_view name);
const ClassInfo* FindClass(std::type_index type);
/// By name.
std::vector<const ClassInfo*> AllClasses();

namespace detail {
bool Register(std::string name, std::type_index type, ClassInfo& (*describe)());
}

}  // namespace engine
