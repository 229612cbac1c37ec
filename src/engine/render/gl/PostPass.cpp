#include "engine/render/gl/PostPass.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/render/gl/MeshPass.h"

namespace engine::gl {
namespace {

constexpr int pictureUnit = 0;
constexpr int bloomUnit = 2;
/// The bloom has its own resolution, so that halos are the same share of the picture in any window.
constexpr int bloomHeight = 192;
constexpr int bloomLevelCount = 4;
/// How much of each level of the bloom comes from the wider ones.
constexpr float bloomSpread = 0.72f;
/// The halo of a bloom of intensity 1, over the blurred picture of the lamps.
constexpr float bloomGain = 3.2f;

constexpr std::string_view coverCommon = "VARYING vec2 place;";
constexpr std::string_view coverVertex = R"(
void main() {
    place = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(place * 2.0 - 1.0, 0.0, 1.0);
}
)";

constexpr Shader backdropShader{coverCommon, R"(
void main() {
    place = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(place * 2.0 - 1.0, 1.0, 1.0);
}
)",
                                R"(
uniform sampler2D picture;
uniform vec4 scale;
out vec4 result;

void main() {
    result = texture(picture, place) * scale;
}
)"};

constexpr Shader blurShader{coverCommon, coverVertex, R"(
uniform sampler2D picture;
uniform vec2 reach;
uniform float gathers;  // 1 while reading the view's own picture, whose alpha says what blooms
out vec4 result;

vec3 Tap(float x, float y) {
    vec4 texel = texture(picture, place + reach * vec2(x, y));
    // The filmic curve has bleached the lamp; its halo gets the colour back.
    vec3 cubed = texel.rgb * texel.rgb * texel.rgb;
    return mix(texel.rgb, cubed * cubed * texel.a, gathers);
}

void main() {
    result = vec4((Tap(-1.0, -1.0) + Tap(1.0, -1.0) + Tap(-1.0, 1.0) + Tap(1.0, 1.0)) * 0.25, 1.0);
}
)"};

/// The vignette and the filter change slowly across the screen, so they are worked out at the corners of these cells.
constexpr Int2 deliveryCells{24, 14};

constexpr Shader deliveryShader{"VARYING vec2 place;\nVARYING vec3 shade;", R"(
uniform vec2 cells;
uniform vec3 colorFilter;
uniform vec3 vignetteColor;
uniform vec2 vignette;  // intensity, smoothness

const ivec2 corners[6] = ivec2[6](ivec2(0, 0), ivec2(1, 0), ivec2(0, 1), ivec2(1, 0), ivec2(1, 1), ivec2(0, 1));

void main() {
    int cell = gl_VertexID / 6;
    ivec2 column = ivec2(cell % int(cells.x), cell / int(cells.x));
    place = vec2(column + corners[gl_VertexID % 6]) / cells;
    gl_Position = vec4(place * 2.0 - 1.0, 0.0, 1.0);

    vec2 fromMiddle = (place - 0.5) * 3.0 * vignette.x;
    float clear = pow(max(1.0 - dot(fromMiddle, fromMiddle), 1e-4), vignette.y * 1.2);
    shade = colorFilter * mix(vignetteColor, vec3(1.0), clear);
}
)",
                                R"(
uniform sampler2D picture;
uniform sampler2D bloom;
uniform vec2 pixel;
uniform float bloomIntensity;
out vec4 result;

#if EDGE_BLUR
float Brightness(float x, float y) {
    return dot(texture(picture, place + pixel * vec2(x, y)).rgb, vec3(0.3, 0.55, 0.15));
}

// Finds which way an edge runs through the pixel, and averages along it.
vec4 Picture() {
    float rising = Brightness(0.5, 0.5) - Brightness(-0.5, -0.5);
    float falling = Brightness(0.5, -0.5) - Brightness(-0.5, 0.5);
    vec2 along = vec2(falling - rising, rising + falling);
    vec2 reach = pixel * 0.6 * along / (length(along) + 0.04);
    return 0.5 * (texture(picture, place + reach) + texture(picture, place - reach));
}
#else
vec4 Picture() {
    return texelFetch(picture, ivec2(gl_FragCoord.xy), 0);
}
#endif

void main() {
    result = Picture();
#if BLOOM
    // The halo is added as light, for which squares are near enough.
    vec3 halo = texture(bloom, place).rgb * bloomIntensity;
    vec3 light = result.rgb * result.rgb;
    result = vec4(sqrt(light + (1.0 - light) * halo / (1.0 + halo)), 1.0);
#endif
    result.rgb *= shade;
}
)"};

void Blur(Resources& resources, Program& program, const Target& from, const Target& to, Vec2 reach) {
    to.AsDestination().Bind();
    from.BindTexture(pictureUnit);
    program.Set("reach", reach);
    resources.DrawCover();
}

}  // namespace

void DrawBackdrop(Resources& resources, const View& view) {
    Program& program = resources.Use(backdropShader);
    program.Set("scale", Vec4(Vec3(view.backdrop->intensity), view.Blooms() ? 0 : 1));
    resources.Bind(pictureUnit, view.backdrop->picture, Sampling::FullSize);
    glDisable(GL_BLEND);
    resources.DrawCover(Resources::Cover::BehindAll);
}

PostPass::PostPass(Int2 size, AntiAliasing antiAliasing)
    : antiAliasing(antiAliasing),
      picture(size, GL_RGBA8,
              antiAliasing == AntiAliasing::Multisample ? Target::Depth::Without : Target::Depth::With) {
    if (antiAliasing == AntiAliasing::Multisample) samples.emplace(size);
}

Destination PostPass::Stage() const {
    return samples ? samples->AsDestination() : picture.AsDestination();
}

void PostPass::Deliver(Resources& resources, const View& view, const Destination& destination) {
    const std::vector<std::optional<Rect>> areas = view.Areas();
    for (const std::optional<Rect>& area : areas) {
        if (samples) samples->Resolve(picture, area);
    }
    if (view.Blooms()) SpreadBloom(resources);

    const PostEffects effects = view.effects.value_or(PostEffects{});
    const Vignette vignette = effects.vignette.value_or(Vignette{.intensity = 0});
    Program& program =
        resources.Use(deliveryShader, fmt::format("#define BLOOM {:d}\n#define EDGE_BLUR {:d}", view.Blooms(),
                                                  antiAliasing == AntiAliasing::EdgeBlur));
    program.Set("pixel", 1.f / Vec2(picture.Size()));
    program.Set("cells", Vec2(deliveryCells));
    program.Set("colorFilter", effects.colorFilter.value_or(colors::white));
    program.Set("vignette", Vec2(vignette.intensity, vignette.smoothness));
    program.Set("vignetteColor", vignette.color);
    if (effects.bloom) {
        program.Set("bloom", bloomUnit);
        program.Set("bloomIntensity", effects.bloom->intensity * bloomGain);
        bloomLevels.front().BindTexture(bloomUnit);
    }
    picture.BindTexture(pictureUnit);
    destination.Bind();
    SetBlending(view.StartsAfresh() ? Blending::Opaque : Blending::Transparent, AlphaUse::Coverage);
    for (const std::optional<Rect>& area : areas) {
        SetScissor(area);
        resources.DrawCells(deliveryCells);
    }
    SetScissor(std::nullopt);
}

void PostPass::SpreadBloom(Resources& resources) {
    const Int2 size(bloomHeight * picture.Size().x / picture.Size().y, bloomHeight);
    for (int level = bloomLevels.size(); level < bloomLevelCount; ++level) {
        bloomLevels.emplace_back(glm::max(size >> level, 1), GL_RGB10_A2);
    }

    Program& program = resources.Use(blurShader);
    // One kind of blending both ways, as a software rasteriser compiles the shader anew for each.
    glEnable(GL_BLEND);
    glBlendFunc(GL_CONSTANT_ALPHA, GL_ONE_MINUS_CONSTANT_ALPHA);
    glBlendColor(0, 0, 0, 1);
    program.Set("gathers", 1.f);
    Blur(resources, program, picture, bloomLevels.front(), 0.27f / Vec2(bloomLevels.front().Size()));
    program.Set("gathers", 0.f);
    for (int level = 1; level < bloomLevelCount; ++level) {
        const Target& larger = bloomLevels[level - 1];
        Blur(resources, program, larger, bloomLevels[level], 1.f / Vec2(larger.Size()));
    }

    glBlendColor(0, 0, 0, bloomSpread);
    for (int level = bloomLevelCount - 1; level > 0; --level) {
        const Target& smaller = bloomLevels[level];
        Blur(resources, program, smaller, bloomLevels[level - 1], 0.6f / Vec2(smaller.Size()));
    }
}

}  // namespace engine::gl
