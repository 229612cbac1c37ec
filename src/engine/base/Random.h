#pragma once

#include <cstdint>
#include <utility>

#include "engine/base/Hash.h"

namespace engine {

/// A seeded random sequence, the same on every machine. The game shares one: `The<Random>()`.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : seed(seed) {}

    /// Another sequence that follows from this one's seed, without drawing from it.
    Random Branch(std::uint64_t number) const { return Random(Hash(~seed, number)); }

    std::uint64_t Next() { return Hash(seed, drawn++); }
    /// From 0 up to 1.
    float Unit() { return HashToUnit(Next()); }
    float Range(float min, float max) { return min + (max - min) * Unit(); }
    /// Never `max` itself; `min` when there is nothing between them.
    int Range(int min, int max) {
        return max > min ? static_cast<int>(min + std::int64_t(Next() % (std::int64_t{max} - min))) : min;
    }

    template <class List>
    void Shuffle(List& list) {
        for (int i = static_cast<int>(list.size()) - 1; i > 0; --i) std::swap(list[i], list[Range(0, i + 1)]);
    }

private:
    std::uint64_t seed;
    std::uint64_t drawn = 0;
};

}  // namespace engine
