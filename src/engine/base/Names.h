#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

bool EqualIgnoringCase(std::string_view a, std::string_view b);

/// "unknown colour 'corral'; did you mean 'coral'?"
std::string UnknownNameMessage(std::string_view kind, std::string_view name, std::span<const std::string> known);

struct Enumerator {
    std::string_view name;
    int value;
};

namespace detail {

/// The last word of the template argument in a function's signature; empty for a cast such as "(Color)7".
std::string_view NameInSignature(std::string_view signature);

template <class T>
const char* TypeSignature() {
    return __PRETTY_FUNCTION__;
}

template <auto value>
constexpr const char* ValueSignature() {
    return __PRETTY_FUNCTION__;
}

std::vector<Enumerator> NamedValues(std::span<const char* const> signatures, int first);

}  // namespace detail

/// A class's name without its namespace.
template <class T>
std::string_view TypeName() {
    return detail::NameInSignature(detail::TypeSignature<T>());
}

/// The values of an `enum class` in ascending order, with their names as the compiler knows them. They must lie in
/// -1..126.
template <class E>
std::span<const Enumerator> Enumerators() {
    constexpr int first = -1;
    static const auto all = []<int... i>(std::integer_sequence<int, i...>) {
        static constexpr const char* signatures[] = {detail::ValueSignature<static_cast<E>(first + i)>()...};
        return detail::NamedValues(signatures, first);
    }
    (std::make_integer_sequence<int, 128>());
    return all;
}

/// Empty for a value without a name.
template <class E>
std::string_view EnumName(E value) {
    for (const Enumerator& enumerator : Enumerators<E>()) {
        if (enumerator.value == static_cast<int>(value)) return enumerator.name;
    }
    return {};
}

}  // namespace engine
