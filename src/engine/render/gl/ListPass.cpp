#include "engine/render/gl/ListPass.h"

#include <cstddef>
#include <vector>

#include <fmt/core.h>

namespace engine::gl {
namespace {

constexpr int imageUnit = 0;
constexpr int glyphUnit = 2;
/// How strongly additive triangles, such as sparks, bloom.
constexpr float additiveBloom = 0.35f;
/// The most draw calls that one batch of sprites and text is split into.
constexpr std::size_t mostRuns = 32;

constexpr Shader listShader{
    .common = R"(
VARYING vec4 paint;
VARYING vec2 place;
VARYING vec4 style;  // is an image, is a glyph, edge, softness
)",
    .vertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in float mode;
layout(location = 4) in vec2 edgeAndSoftness;
uniform mat4 toClip;

void main() {
    gl_Position = toClip * vec4(position, 1.0);
    paint = color;
    place = uv;
    style = vec4(mode == 1.0, mode == 2.0, edgeAndSoftness);
}
)",
    .fragment = R"(
uniform sampler2D image;
uniform sampler2D glyphs;
uniform vec2 alphaUse;  // how much of the coverage, and of the brightness, is written as alpha
out vec4 result;

void main() {
    vec4 color = vec4(paint.rgb, 1.0) * paint.a;
#if IMAGE
    color *= mix(vec4(1.0), texture(image, place), style.x);
#endif
#if GLYPHS
    float inside = texture(glyphs, place).a - style.z;
    float fade = 0.7 * length(vec2(dFdx(inside), dFdy(inside))) + style.w + 0.5 / 255.0;
    color *= mix(1.0, smoothstep(-fade, fade, inside), style.y);
#endif
    result = vec4(color.rgb, dot(alphaUse, vec2(color.a, max(color.r, max(color.g, color.b)))));
}
)",
};

/// Which of a batch's textures some of its triangles read.
struct Reads {
    bool image = false;
    bool glyphs = false;

    Reads operator|(Reads other) const { return {image || other.image, glyphs || other.glyphs}; }
    bool operator==(const Reads&) const = default;
};

/// Consecutive triangles of a batch that are drawn with one shader.
struct Run {
    Reads reads;
    std::size_t firstIndex = 0;
    std::size_t indexCount = 0;
};

/// Every pixel of a draw call pays for each texture that its shader reads, though a sprite needs only the image and a
/// letter only the glyphs. So a batch of both is drawn in runs that read only what their triangles need; plain ones go
/// with the run that they are in. Where sprites and text take turns more often than `mostRuns`, as on a map of many
/// labelled buttons, the batch stays one draw call, so that the frame keeps to its budget of them.
std::vector<Run> RunsOf(const DrawList& list, const DrawList::Batch& batch) {
    const Reads all{bool(batch.style.image), bool(batch.style.glyphs)};
    const std::vector<Run> whole{{all, batch.firstIndex, batch.indexCount}};
    if (!all.image || !all.glyphs) return whole;

    std::vector<Run> runs;
    const std::size_t end = batch.firstIndex + batch.indexCount;
    for (std::size_t first = batch.firstIndex; first < end; first += 3) {
        Reads reads;
        for (std::size_t index = first; index < first + 3; ++index) {
            const DrawList::Mode mode = list.Vertices()[list.Indices()[index]].mode;
            reads = reads | Reads{mode == DrawList::Mode::Image, mode == DrawList::Mode::Glyph};
        }
        // A run takes the triangle when one of the two reads all that the other does.
        const bool joins =
            !runs.empty() && ((runs.back().reads | reads) == runs.back().reads || (runs.back().reads | reads) == reads);
        if (!joins && runs.size() == mostRuns) return whole;
        if (!joins) runs.push_back({reads, first, 0});
        runs.back().reads = runs.back().reads | reads;
        runs.back().indexCount += 3;
    }
    return runs;
}

void SetStyle(Resources& resources, const DrawList::Style& style, Reads reads, const Mat4& toClip, AlphaUse alphaUse) {
    Program& program =
        resources.Use(listShader, fmt::format("#define IMAGE {:d}\n#define GLYPHS {:d}", reads.image, reads.glyphs));
    program.Set("toClip", toClip);
    program.Set("image", imageUnit);
    program.Set("glyphs", glyphUnit);
    program.Set("alphaUse", style.additive ? Vec2(0, alphaUse == AlphaUse::Bloom ? additiveBloom : 0) : Vec2(1, 0));
    if (reads.image) resources.Bind(imageUnit, style.image, Sampling::Clamped);
    if (reads.glyphs) resources.Bind(glyphUnit, style.glyphs, Sampling::FullSize);
    SetBlending(style.additive ? Blending::Additive : Blending::Transparent, alphaUse);
    SetScissor(style.clip);
}

}  // namespace

ListPass::ListPass() {
    using Corner = DrawList::Vertex;
    geometry.AddAttribute(3, GL_FLOAT, false, sizeof(Corner), offsetof(Corner, position));
    geometry.AddAttribute(2, GL_FLOAT, false, sizeof(Corner), offsetof(Corner, uv));
    geometry.AddAttribute(4, GL_UNSIGNED_BYTE, true, sizeof(Corner), offsetof(Corner, color));
    geometry.AddAttribute(1, GL_UNSIGNED_BYTE, false, sizeof(Corner), offsetof(Corner, mode));
    geometry.AddAttribute(2, GL_FLOAT, false, sizeof(Corner), offsetof(Corner, edge));
}

void ListPass::Draw(Resources& resources, const DrawList& list, const Mat4& toClip, AlphaUse alphaUse) {
    const std::span vertices(list.Vertices());
    const std::span indices(list.Indices());
    geometry.Bind();
    glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), GL_STREAM_DRAW);

    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    for (const DrawList::Batch& batch : list.Batches()) {
        for (const Run& run : RunsOf(list, batch)) {
            SetStyle(resources, batch.style, run.reads, toClip, alphaUse);
            resources.DrawTriangles(run.firstIndex, run.indexCount);
        }
    }
    SetScissor(std::nullopt);
}

}  // namespace engine::gl
