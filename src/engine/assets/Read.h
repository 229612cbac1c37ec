#pragma once

#include <array>
#include <map>
#include <optional>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/Value.h"
#include "engine/scene/ClassInfo.h"
#include "engine/scene/Object.h"

/// How content becomes C++ values. Include Class.h, which includes this.
///
/// A field can be a bool, number, string, vector, `Quat` (written as Euler angles), `Color`, enumeration or raw
/// `Value`; a `Ref` to an object, component or interface; an `Asset`; a described record, or a `shared_ptr` to one; or
/// a `vector`, `array`, `optional` or string-keyed `map` of any of these.
///
/// A type with a short form of its own has a method `void Read(const Value&)`, which may call `ReadFields`. One that
/// keeps references outside described fields has `void Remap(const CloneMap&)`.
namespace engine {

template <class T>
const ClassInfo& ClassOf();

template <class T, template <class...> class Template>
constexpr bool isA = false;
template <template <class...> class Template, class... Args>
constexpr bool isA<Template<Args...>, Template> = true;

template <class T>
concept Described = requires(Class<T>& description) {
    T::Describe(description);
};

void Read(const Value& value, Value& out);
void Read(const Value& value, bool& out);
void Read(const Value& value, int& out);
void Read(const Value& value, float& out);
void Read(const Value& value, double& out);
void Read(const Value& value, std::string& out);
/// A list, or one number for every axis.
void Read(const Value& value, Int2& out);
void Read(const Value& value, Vec2& out);
void Read(const Value& value, Vec3& out);
void Read(const Value& value, Vec4& out);
void Read(const Value& value, Quat& out);
/// A name from Settings/Palette.yaml, "#RRGGBB(AA)", `[r, g, b(, a)]`, `{mix: [from, to, share]}` or
/// `{color: c, alpha: a}`.
void Read(const Value& value, Color& out);

template <class T>
void Read(const Value& value, T& out);

namespace detail {
int FindEnumerator(std::string_view name, const Value& where, std::string_view kind,
                   std::span<const Enumerator> enumerators);
Component& ReadComponent(const Value& value, Object& object, std::string_view kind, bool (*fits)(Component*));
void ReadRecord(const Value& value, const ClassInfo& info, void* instance);
}  // namespace detail

/// Whatever its capitals. An unknown name fails at `where`.
template <class E>
E EnumNamed(std::string_view name, const Value& where) {
    return static_cast<E>(detail::FindEnumerator(name, where, TypeName<E>(), Enumerators<E>()));
}

/// Reads a map by the class's description.
template <Described T>
void ReadFields(const Value& value, T& out) {
    detail::ReadRecord(value, ClassOf<T>(), &out);
}

/// The object itself, or its component of that class.
template <class T>
Ref<T> RefOn(const Value& value, Object& object) {
    if constexpr (std::is_same_v<T, Object>) {
        return &object;
    } else {
        const auto fits = [](Component* component) { return dynamic_cast<T*>(component) != nullptr; };
        return dynamic_cast<T*>(&detail::ReadComponent(value, object, TypeName<T>(), fits));
    }
}

template <class T>
void Read(const Value& value, Ref<T>& out) {
    out = value.Is("none") ? nullptr : RefOn<T>(value, value.FindObject());
}

/// An address; a described class can also be written in place.
template <class T>
void Read(const Value& value, Asset<T>& out) {
    if constexpr (Described<T>) {
        if (value.IsMap()) {
            out = std::static_pointer_cast<const T>(ClassOf<T>().ReadAsset(value));
            return;
        }
    }
    out = nullptr;
    if (!value.Is("none")) value.Blame([&] { out = The<Assets>().Load<T>(value.Text()); });
}

template <class T>
void Extend(const Value& value, T& out) {
    Read(value, out);
}

template <class T>
void Extend(const Value& value, std::vector<T>& out) {
    for (const Value& item : value.OneOrMore()) {
        if (item) out.push_back(item.As<T>());
    }
}

/// The name of a repeated object stands for all its copies.
template <class T>
void Extend(const Value& value, std::vector<Ref<T>>& out) {
    for (const Value& item : value.OneOrMore()) {
        if (item.Is("none")) {
            out.emplace_back();
        } else if (item) {
            for (Object* object : item.FindObjects()) out.push_back(RefOn<T>(item, *object));
        }
    }
}

template <class T, std::size_t size>
void Read(const Value& value, std::array<T, size>& out) {
    const std::vector<Value> items = value.Items(size);
    for (std::size_t i = 0; i < size; ++i) Read(items[i], out[i]);
}

template <class T>
void Read(const Value& value, T& out) {
    if constexpr (requires { out.Read(value); }) {
        out.Read(value);
    } else if constexpr (std::is_enum_v<T>) {
        out = EnumNamed<T>(value.Text(), value);
    } else if constexpr (isA<T, std::vector>) {
        out.clear();
        Extend(value, out);
    } else if constexpr (isA<T, std::optional>) {
        if (value.Is("none")) return out.reset();
        Read(value, out ? *out : out.emplace());
    } else if constexpr (isA<T, std::shared_ptr>) {
        out = std::make_shared<typename T::element_type>();
        Read(value, *out);
    } else if constexpr (isA<T, std::map>) {
        for (const auto& entry : value.Entries()) Read(entry.value, out[std::string(entry.key)]);
    } else {
        static_assert(Described<T>, "content cannot hold this type");
        ReadFields(value, out);
    }
}

template <class T>
T Value::As() const {
    T out{};
    Read(*this, out);
    return out;
}

/// Turns the references in a copied value towards the clone.
template <class T>
void Remap(T& value, const CloneMap& copies) {
    if constexpr (requires { value.Remap(copies); }) {
        value.Remap(copies);
    } else if constexpr (isA<T, Ref>) {
        const auto copy = copies.find(dynamic_cast<const Referent*>(value.Get()));
        if (copy != copies.end()) value = dynamic_cast<decltype(value.Get())>(copy->second);
    } else if constexpr (std::is_same_v<T, Argument>) {
        if (auto* ref = std::get_if<Ref<Referent>>(&value)) Remap(*ref, copies);
    } else if constexpr (isA<T, std::map>) {
        for (auto& entry : value) Remap(entry.second, copies);
    } else if constexpr (isA<T, std::optional>) {
        if (value) Remap(*value, copies);
    } else if constexpr (isA<T, std::shared_ptr>) {
        // Assets are shared; anything else belongs to the component.
        if constexpr (!std::is_const_v<typename T::element_type>) {
            if (value) Remap(*(value = std::make_shared<typename T::element_type>(*value)), copies);
        }
    } else if constexpr (Described<T>) {
        const T original = value;
        ClassOf<T>().Copy(&original, &value, copies);
    } else if constexpr (requires {
                             requires std::is_class_v<typename T::value_type>;
                             value.begin();
                         }) {
        for (auto& item : value) Remap(item, copies);
    }
}

}  // namespace engine
