#pragma once

#include <optional>
#include <string_view>

#include "engine/assets/Value.h"
#include "engine/base/Random.h"

namespace engine {

/// Works out the arithmetic that content writes in place of a number. From loosest to tightest: `or`, `and`, `not`,
/// comparisons, the random range `a..b`, `+ -`, `* / %`, the signs `-` and `~` (anything within plus or minus), `^`.
class Expression {
public:
    Expression(const Value& source, std::string_view text)
        : source(source), text(text), rest(text), random(source.Seed()) {}

    float Evaluate();

private:
    float Either();
    float Both();
    float Comparison();
    std::optional<bool> WordComparison();
    float Range();
    float Sum();
    float Product();
    float Signed();
    float Operand();
    float Call(std::string_view function);

    bool Take(std::string_view token);
    std::string_view TakeName();
    [[noreturn]] void Fail() const;

    const Value& source;
    std::string_view text;
    std::string_view rest;
    Random random;
};

}  // namespace engine
