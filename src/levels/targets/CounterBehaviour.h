#pragma once

#include "core/rules/OrvexBehaviour.h"

namespace orvex {

/// A number for rules to count with. Each call raises `Count` with the result.
class CounterBehaviour : public OrvexBehaviour {
public:
    static void Describe(engine::Class<CounterBehaviour>& c);

    int count = 0;
    /// `Add` raises `Action` when it lands on this, unless it is 0.
    int finishedActionCount = 0;

    void Add(IntArgument amount);
    void Set(IntArgument amount);
    /// Wraps round at `max`, unless that is 0. A negative count stays negative.
    void AddClamped(IntArgument amount, IntArgument max);
};

}  // namespace orvex
