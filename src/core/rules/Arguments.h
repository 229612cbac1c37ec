#pragma once

#include "engine/math/Color.h"

namespace orvex {

/// A parameter of a method that rules may call. It converts to and from its plain value. Texts are passed as
/// `std::string`, and objects and components as `Ref`.
template <class T>
struct BaseArgument {
    using Wrapped = T;

    BaseArgument(T value = {}) : value(value) {}
    operator T() const { return value; }

    T value;
};

using BoolArgument = BaseArgument<bool>;
using IntArgument = BaseArgument<int>;
using FloatArgument = BaseArgument<float>;
using Vector2Argument = BaseArgument<engine::Vec2>;
using Vector3Argument = BaseArgument<engine::Vec3>;
using ColorArgument = BaseArgument<engine::Color>;
template <class Enumeration>
using EnumArgument = BaseArgument<Enumeration>;

}  // namespace orvex
