#pragma once

#include <utility>

#include "engine/assets/Read.h"
#include "engine/scene/ClassInfo.h"
#include "engine/scene/Object.h"

/// Makes a described class known by its name: a component to scenes and cloning, any other class to `Assets`. Records
/// that only appear inside fields don't need it.
#define ENGINE_CLASS(Name) [[maybe_unused]] static const bool registered##Name = ::engine::RegisterClass<Name>(#Name)

namespace engine {

/// How a class describes itself, once, in its .cpp. Loading, cloning, calls by name and content checks work from it:
///
///     ENGINE_CLASS(Slider);
///     void Slider::Describe(engine::Class<Slider>& c) {
///         c.Base<Draggable>().Field("endPosition", &Slider::endPosition).Callable("SetProgress",
///         &Slider::SetProgress);
///     }
///
/// Read.h lists the types that a field can have. A clone gets the described fields as they are at that moment.
template <class T>
class Class {
public:
    explicit Class(ClassInfo& info) : info(info) {}

    template <class B>
    Class& Base() {
        const ClassInfo& base = ClassOf<B>();
        info.base = &base;
        info.toBase = [](const void* self) -> const void* {
            return static_cast<const B*>(static_cast<const T*>(self));
        };
        for (FieldInfo field : base.fields) {
            field.locate = [inBase = field.locate](void* self) {
                return inBase(static_cast<B*>(static_cast<T*>(self)));
            };
            info.fields.push_back(std::move(field));
        }
        info.companions.insert(info.companions.end(), base.companions.begin(), base.companions.end());
        return *this;
    }

    template <class F, class Holder>
    Class& Field(std::string name, F Holder::*member) {
        Cloned(member);
        FieldInfo& field = info.fields.back();
        field.name = std::move(name);
        field.read = [](const Value& value, void* out) { Read(value, *static_cast<F*>(out)); };
        field.extend = [](const Value& value, void* out) { Extend(value, *static_cast<F*>(out)); };
        return *this;
    }

    /// State that a clone gets, but that content cannot write.
    template <class F, class Holder>
    Class& Cloned(F Holder::*member) {
        info.fields.push_back({
            .type = typeid(F),
            .locate = [member](void* self) -> void* { return &(static_cast<T*>(self)->*member); },
            .copy = [](const void* from, void* to,
                       const CloneMap& copies) { Remap(*static_cast<F*>(to) = *static_cast<const F*>(from), copies); },
        });
        return *this;
    }

    /// Content must give the field that was just described.
    Class& Required() {
        info.fields.back().required = true;
        return *this;
    }

    /// Lets an object in content say `key: value` for the field that was just described, which adds this component if
    /// need be. A list given this way adds to the template's.
    Class& Shorthand(std::string key) {
        info.shorthands.push_back({std::move(key), info.fields.back().name});
        return *this;
    }

    /// Lets content write `key:` in place of the class's name.
    Class& Alias(std::string key) {
        info.shorthands.push_back({std::move(key), {}});
        return *this;
    }

    /// Adding this component first adds a `Companion`, unless the object has one.
    template <class Companion>
    Class& Requires() {
        info.companions.push_back(&ClassOf<Companion>());
        return *this;
    }

    /// A parameter can be any kind of `Argument`, an enumeration, a `Ref`, or a wrapper of one of those: a class with a
    /// `value` of its type `Wrapped`.
    template <class Result, class Holder, class... Parameters>
    Class& Callable(std::string name, Result (Holder::*method)(Parameters...)) {
        const auto call = [method](Component& target, std::span<const Argument> arguments) {
            [&]<std::size_t... i>(std::index_sequence<i...>) {
                (static_cast<T&>(target).*method)(Unpack<std::decay_t<Parameters>>(arguments[i])...);
            }
            (std::index_sequence_for<Parameters...>());
        };
        info.methods.push_back({std::move(name), {DescribeParameter<std::decay_t<Parameters>>()...}, call});
        return *this;
    }

private:
    template <class P>
    static ParameterInfo DescribeParameter() {
        if constexpr (requires { typename P::Wrapped; }) {
            return DescribeParameter<typename P::Wrapped>();
        } else if constexpr (std::is_enum_v<P>) {
            return {0, Enumerators<P>(), [](const Value& value) { return Argument(static_cast<int>(value.As<P>())); }};
        } else if constexpr (isA<P, Ref>) {
            return {{}, {}, [](const Value& value) { return Argument(value.As<P>().template As<Referent>()); }};
        } else {
            return {P(), {}, [](const Value& value) { return Argument(value.As<P>()); }};
        }
    }

    template <class P>
    static P Unpack(const Argument& argument) {
        if constexpr (requires { typename P::Wrapped; }) {
            return P(Unpack<typename P::Wrapped>(argument));
        } else if constexpr (std::is_enum_v<P>) {
            return static_cast<P>(std::get<int>(argument));
        } else if constexpr (isA<P, Ref>) {
            return dynamic_cast<decltype(P().Get())>(std::get<Ref<Referent>>(argument).Get());
        } else {
            return std::get<P>(argument);
        }
    }

    ClassInfo& info;
};

namespace detail {

template <class T>
ClassInfo Describe() {
    ClassInfo info;
    info.name = TypeName<T>();
    if constexpr (std::is_base_of_v<Component, T>) {
        info.isInstance = [](const Component& component) { return dynamic_cast<const T*>(&component) != nullptr; };
        if constexpr (std::is_default_constructible_v<T>) {
            info.makeComponent = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
        }
    } else if constexpr (std::is_default_constructible_v<T>) {
        info.readAsset = [](const Value& value) -> std::shared_ptr<const void> {
            auto asset = std::make_shared<T>();
            Read(value, *asset);
            return asset;
        };
    }
    Class<T> description(info);
    T::Describe(description);
    if (info.base) info.methods.insert(info.methods.end(), info.base->methods.begin(), info.base->methods.end());
    return info;
}

template <class T>
ClassInfo& Description() {
    static ClassInfo info = Describe<T>();
    return info;
}

}  // namespace detail

template <class T>
const ClassInfo& ClassOf() {
    return detail::Description<T>();
}

/// What `ENGINE_CLASS` does, for classes that are made from a list. Call it before `main`.
template <class T>
bool RegisterClass(std::string name) {
    return detail::Register(std::move(name), typeid(T), &detail::Description<T>);
}

}  // namespace engine
