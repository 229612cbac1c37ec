#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/math/Geometry.h"
#include "engine/render/Texture.h"

namespace engine {

/// Unlit, two-sided triangles that are drawn in the order given: sprites, text, particles and lines. Their colours
/// reach the screen as they are written.
class DrawList {
public:
    /// What a vertex's colour is multiplied by.
    enum class Mode : std::uint8_t { Plain, Image, Glyph };

    struct Vertex {
        Vec3 position{0};
        Vec2 uv{0};
        Pixel color{255};
        Mode mode = Mode::Plain;
        /// For a glyph: the value in the atlas at which its outline lies (lower is bolder), and over how much of that
        /// value, to each side, it fades beyond what smooths the edge.
        float edge = 0.5f;
        float softness = 0;
    };

    /// What the triangles of one draw call share.
    struct Style {
        TexturePtr image;
        /// Its alpha is a signed distance that grows towards the inside of a glyph.
        TexturePtr glyphs;
        bool additive = false;
        /// In pixels of the screen, or of the texture that is drawn into.
        std::optional<Rect> clip;
        /// Every pixel of a draw call pays for all its textures, so what covers much of the screen shares one only with
        /// triangles of the very same textures.
        bool large = false;
    };

    struct Batch {
        Style style;
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;
    };

    /// Adds triangles, whose indices count from the first of `corners`. They join the last batch when they can; a
    /// texture that a style leaves empty agrees with any, so sprites and text share a draw call.
    void Add(const Style& style, std::span<const Vertex> corners, std::span<const std::uint32_t> triangles);
    /// The corners go round the quad.
    void AddQuad(const Style& style, const std::array<Vertex, 4>& corners);
    /// Empties the list and keeps its memory for the next frame.
    void Clear();

    bool IsEmpty() const { return batches.empty(); }
    const std::vector<Vertex>& Vertices() const { return vertices; }
    const std::vector<std::uint32_t>& Indices() const { return indices; }
    const std::vector<Batch>& Batches() const { return batches; }

private:
    Batch& BatchFor(const Style& style);

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;
};

}  // namespace engine
