#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

// These hashes seed content and name baked files, so unlike std::hash they are the same on every machine.

/// A well-stirred combination of two numbers.
constexpr std::uint64_t Hash(std::uint64_t seed, std::uint64_t value) {
    std::uint64_t x = seed * 0xD1342543DE82EF95 + value + 0x9E3779B97F4A7C15;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EB;
    return x ^ (x >> 31);
}

constexpr std::uint64_t Hash(std::uint64_t seed, std::string_view text) {
    std::uint64_t x = 0xCBF29CE484222325;
    for (const char c : text) x = (x ^ static_cast<unsigned char>(c)) * 0x100000001B3;
    return Hash(seed, x);
}

/// A hash as a number from 0 up to, but not including, 1.
constexpr float HashToUnit(std::uint64_t hash) {
    return static_cast<float>(hash >> 40) / static_cast<float>(1 << 24);
}

}  // namespace engine
