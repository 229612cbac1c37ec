/*
 * Works out an expression in a single pass over `rest`, keeping no tree: each level of precedence
 * is a method that calls the next tighter one and combines the numbers as it returns. Truth is a
 * number as well, 1 or 0, and anything but 0 counts as true. Reading an operand is what moves
 * `rest` on, so both sides of an operator are read even when one decides the result. All random
 * draws come from one generator, in the order the text is read.
 */
#include "engine/assets/Expression.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/core.h>

#include "engine/assets/Scope.h"
#include "engine/math/Math.h"

namespace engine {
namespace {

// `apply` indexes its arguments unchecked, so `Call` compares their count with `arity` first.
struct Function {
    std::string_view name;
    std::size_t arity;
    float (*apply)(const float* x);
};

// Angles are in degrees both ways, and `atan` takes y before x: `atan(1, 0)` is 90. `round` takes
// halves to the even neighbour in the default rounding mode, so 2.5 gives 2.
constexpr Function functions[] = {
    {"sin", 1, [](const float* x) { return std::sin(glm::radians(x[0])); }},
    {"cos", 1, [](const float* x) { return std::cos(glm::radians(x[0])); }},
    {"atan", 2, [](const float* x) { return glm::degrees(std::atan2(x[0], x[1])); }},
    {"sqrt", 1, [](const float* x) { return std::sqrt(x[0]); }},
    {"abs", 1, [](const float* x) { return std::abs(x[0]); }},
    {"floor", 1, [](const float* x) { return std::floor(x[0]); }},
    {"round", 1, [](const float* x) { return std::nearbyint(x[0]); }},
    {"min", 2, [](const float* x) { return std::min(x[0], x[1]); }},
    {"max", 2, [](const float* x) { return std::max(x[0], x[1]); }},
    {"mix", 3, [](const float* x) { return LerpUnclamped(x[0], x[1], x[2]); }},
};

}  // namespace

float Expression::Evaluate() {
    const float result = Either();
    // An empty token only skips spaces. Whatever is left after that was not understood, such as
    // the `< 3` of `1 < 2 < 3`, since comparisons don't chain.
    Take("");
    if (!rest.empty()) Fail();
    if (!std::isfinite(result)) source.Fail(fmt::format("'{}' has no finite result", text));
    return result;
}

float Expression::Either() {
    float result = Both();
    while (Take("or ")) result = (Both() != 0) | (result != 0);
    return result;
}

float Expression::Both() {
    float result = Comparison();
    while (Take("and ")) result = (Comparison() != 0) & (result != 0);
    return result;
}

float Expression::Comparison() {
    // Applies to the whole comparison after it: `not 1 == 2` is `not (1 == 2)`, which gives 1.
    if (Take("not ")) return Comparison() == 0;
    if (const std::optional<bool> result = WordComparison()) return *result;
    const float left = Range();
    if (Take("==")) return left == Range();
    if (Take("!=")) return left != Range();
    // The two-character signs go before `<` and `>`, which would otherwise match their first
    // character and leave the `=` behind.
    if (Take("<=")) return left <= Range();
    if (Take(">=")) return left >= Range();
    if (Take("<")) return left < Range();
    if (Take(">")) return left > Range();
    return left;
}

/// `$kind == round` compares words, not numbers. A parameter that is null equals `none`.
std::optional<bool> Expression::WordComparison() {
    // Reads ahead, and puts `rest` back if no plain word follows, as in `$n == max(1, 2)`, so that
    // `Comparison` can read the same text as numbers.
    const std::string_view start = rest;
    if (Take("$")) {
        const std::string_view parameter = TakeName();
        const bool equal = Take("==");
        const std::string_view word = equal || Take("!=") ? TakeName() : "";
        if (!word.empty() && !Take("(")) {
            const Value value = source.Parameter(parameter);
            // For a null `$kind`, `$kind != none` matches the word while `equal` is false, so the
            // result is false.
            return (value ? value.Is(word) : word == "none") == equal;
        }
    }
    rest = start;
    return std::nullopt;
}

float Expression::Range() {
    const float low = Sum();
    return Take("..") ? random.Range(low, Sum()) : low;
}

// Groups from the left: `10 - 3 - 2` is 5.
float Expression::Sum() {
    for (float result = Product();;) {
        if (Take("+")) {
            result += Product();
        } else if (Take("-")) {
            result -= Product();
        } else {
            return result;
        }
    }
}

float Expression::Product() {
    for (float result = Signed();;) {
        if (Take("*")) {
            result *= Signed();
        } else if (Take("/")) {
            result /= Signed();
        } else if (Take("%")) {
            // The result takes the sign of the divisor: `-7 % 3` is 2, not -1.
            result = glm::mod(result, Signed());
        } else {
            return result;
        }
    }
}

// A sign applies after the power, so `-2 ^ 2` is -4. Powers group from the right: `2 ^ 3 ^ 2` is 2
// ^ 9, or 512.
float Expression::Signed() {
    if (Take("-")) return -Signed();
    if (Take("~")) {
        const float spread = Signed();
        return random.Range(-spread, spread);
    }
    const float base = Operand();
    return Take("^") ? std::pow(base, Signed()) : base;
}

float Expression::Operand() {
    if (Take("(")) {
        const float result = Either();
        if (!Take(")")) Fail();
        return result;
    }
    if (Take("$")) return source.Parameter(TakeName()).Number();
    if (const std::string_view name = TakeName(); !name.empty()) {
        if (name == "true" || name == "false") return name == "true";
        if (!Take("(")) Fail();
        return Call(name);
    }
    // The dots of a range are no decimal point.
    const std::string_view digits = rest.substr(0, rest.find(".."));
    float number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (error != std::errc()) Fail();
    rest.remove_prefix(end - digits.data());
    return number;
}

float Expression::Call(std::string_view name) {
    const auto function = std::ranges::find(functions, name, &Function::name);
    if (function == std::end(functions)) {
        std::vector<std::string> known;
        for (const Function& other : functions) known.emplace_back(other.name);
        source.FailUnknown("function", name, known);
    }
    // The first argument is read unconditionally, so empty brackets fail.
    std::vector<float> arguments{Either()};
    while (Take(",")) arguments.push_back(Either());
    if (!Take(")")) Fail();
    if (arguments.size() != function->arity) source.Fail(fmt::format("{} takes {} numbers", name, function->arity));
    return function->apply(arguments.data());
}

// Drops leading spaces even when it returns false.
bool Expression::Take(std::string_view token) {
    while (rest.starts_with(' ')) rest.remove_prefix(1);
    if (!rest.starts_with(token)) return false;
    rest.remove_prefix(token.size());
    return true;
}

std::string_view Expression::TakeName() {
    Take("");
    const std::string_view name = rest.substr(0, ParameterLength(rest));
    rest.remove_prefix(name.size());
    return name;
}

void Expression::Fail() const {
    source.Fail(fmt::format("cannot work out '{}'", text));
}

}  // namespace engine
