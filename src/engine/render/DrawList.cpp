/*
 * Gathers triangles into one vertex array and one index array, and divides the indices into
 * batches that each hold one style. Only the last batch can grow, so triangles keep the order of
 * the calls.
 */
#include "engine/render/DrawList.h"

namespace engine {
namespace {

bool Agree(const TexturePtr& a, const TexturePtr& b) {
    return !a || !b || a == b;
}

bool CanShare(const DrawList::Style& a, const DrawList::Style& b) {
    // Here an empty texture differs from a set one, unlike in `Agree`.
    if ((a.large || b.large) && (a.image != b.image || a.glyphs != b.glyphs)) return false;
    return a.additive == b.additive && a.clip == b.clip && Agree(a.image, b.image) && Agree(a.glyphs, b.glyphs);
}

}  // namespace

void DrawList::Add(const Style& style, std::span<const Vertex> corners, std::span<const std::uint32_t> triangles) {
    if (triangles.empty()) return;
    // This comes before the indices are added, because a new batch starts at their present count.
    // After 4 earlier vertices, a quad's 0, 1, 2 become 4, 5, 6.
    BatchFor(style).indexCount += triangles.size();
    const auto first = static_cast<std::uint32_t>(vertices.size());
    for (const std::uint32_t index : triangles) indices.push_back(first + index);
    vertices.insert(vertices.end(), corners.begin(), corners.end());
}

void DrawList::AddQuad(const Style& style, const std::array<Vertex, 4>& corners) {
    constexpr std::uint32_t triangles[] = {0, 1, 2, 0, 2, 3};
    Add(style, corners, triangles);
}

void DrawList::Clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
}

DrawList::Batch& DrawList::BatchFor(const Style& style) {
    if (batches.empty() || !CanShare(batches.back().style, style)) {
        return batches.emplace_back(Batch{.style = style, .firstIndex = indices.size()});
    }
    Batch& batch = batches.back();
    // The batch takes on what it lacked, so that later styles are compared with the textures it
    // now has.
    if (!batch.style.image) batch.style.image = style.image;
    if (!batch.style.glyphs) batch.style.glyphs = style.glyphs;
    batch.style.large |= style.large;
    return batch;
}

}  // namespace engine
