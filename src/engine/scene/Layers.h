#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

class Value;

/// Every object is on one of 32 layers, by which cameras and physics pick what they deal with.
/// Settings/Layers.yaml names them.
constexpr int layerCount = 32;

/// Throws `ContentError` for an unknown name.
int LayerNamed(std::string_view name);
/// A name or a number.
int ReadLayer(const Value& value);

/// A set of layers; all of them by default. Written as `all`, a list of layers, or `{except: [layers]}`.
struct LayerMask {
    std::uint32_t bits = ~0u;

    static constexpr LayerMask Only(int layer) { return {1u << layer}; }
    constexpr bool Has(int layer) const { return bits >> layer & 1; }
    bool operator==(const LayerMask&) const = default;

    void Read(const Value& value);
};

}  // namespace engine
