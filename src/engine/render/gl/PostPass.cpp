/*
 * Paints backdrops, and brings a view's picture from its stage to its destination with smoothing,
 * bloom, colour filter and vignette. The view is drawn on what `Stage` returns, and only then may
 * `Deliver` run: it resolves the samples if there are any, spreads the bloom over ever smaller
 * levels and back, and covers the destination rectangle by rectangle. In a view that blooms, the
 * picture's alpha says how strongly a pixel glows; otherwise it is coverage, and the steps here
 * depend on that difference.
 */
#include "engine/render/gl/PostPass.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/render/gl/MeshPass.h"

namespace engine::gl {
namespace {

// Nothing here sets the shaders' `picture` sampler, and GL starts uniforms at 0, so this has to
// stay 0.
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
// Makes one triangle from vertex numbers alone, without any buffer. Vertices 0, 1 and 2 land at
// (-1, -1), (3, -1) and (-1, 3), which covers the whole screen, and `place` runs from 0 to 1
// across the visible part.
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
uniform vec4 veil;
out vec4 result;

void main() {
    vec4 sky = texture(picture, place) * scale;
    result = vec4(mix(sky.rgb, veil.rgb, veil.a), sky.a);
}
)"};

// While gathering, a colour is raised to the sixth power and weighed by its alpha: a lamp of (1,
// 0.8, 0.5) yields a halo of about (1, 0.26, 0.02), and a pixel with alpha 0 yields none. Later
// steps are plain averages of four taps.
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

/// The picture is split into these cells to find where edges may be.
constexpr Int2 deliveryCells{24, 14};

// The halo fills only what is left below full brightness, so it cannot overflow: a pixel of 0.5 is
// light 0.25, and a halo of 1 lifts that to 0.625, shown as 0.79. With bloom the alpha written is
// 1, since the picture's own says what glows; without it the coverage passes through for blending.
constexpr Shader deliveryShader{coverCommon, coverVertex, R"(
uniform sampler2D picture;
uniform sampler2D bloom;
uniform float bloomIntensity;
uniform vec3 colorFilter;
uniform vec3 vignetteColor;
uniform vec2 vignette;  // intensity, smoothness
out vec4 result;

vec3 Shade() {
    vec2 fromMiddle = (place - 0.5) * 3.0 * vignette.x;
    float clear = pow(max(1.0 - dot(fromMiddle, fromMiddle), 1e-4), vignette.y * 1.2);
    return colorFilter * mix(vignetteColor, vec3(1.0), clear);
}

#if EDGE_BLUR
// Finds which way an edge runs through the pixel, and averages along it. Every tap of that falls within the pixel's
// eight neighbours, so they are read once, unfiltered, and weighed here: a software rasteriser filters a tap at the
// cost of four plain reads.
vec4 Picture() {
    ivec2 here = ivec2(gl_FragCoord.xy);
    // The columns and rows of the neighbours, kept within the picture once for all nine.
    ivec3 columns = ivec3(max(here.x - 1, 0), here.x, min(here.x + 1, textureSize(picture, 0).x - 1));
    ivec3 rows = ivec3(max(here.y - 1, 0), here.y, min(here.y + 1, textureSize(picture, 0).y - 1));
    // From the bottom left, a row at a time: 4 is the pixel itself.
    vec4 near[9];
    float bright[9];
    for (int i = 0; i < 9; ++i) {
        near[i] = texelFetch(picture, ivec2(columns[i % 3], rows[i / 3]), 0);
        bright[i] = dot(near[i].rgb, vec3(0.3, 0.55, 0.15));
    }
    // The brightness of each corner of the pixel, the mean of the four texels round it, to its opposite's.
    float rising = 0.25 * (bright[5] + bright[7] + bright[8] - bright[0] - bright[1] - bright[3]);
    float falling = 0.25 * (bright[1] + bright[2] + bright[5] - bright[3] - bright[6] - bright[7]);
    vec2 along = vec2(falling - rising, rising + falling);
    vec2 reach = 0.6 * along / (length(along) + 0.04);

    // Two bilinear taps, a reach ahead and behind: the sides' pairs take the same share either way, and the corners'
    // pair is the one on the line that the reach runs along.
    vec2 share = abs(reach);
    vec4 corners = reach.x * reach.y >= 0.0 ? near[0] + near[8] : near[2] + near[6];
    return (1.0 - share.x) * (1.0 - share.y) * near[4] + 0.5 * share.x * (1.0 - share.y) * (near[3] + near[5]) +
           0.5 * (1.0 - share.x) * share.y * (near[1] + near[7]) + 0.5 * share.x * share.y * corners;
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
    result.rgb *= Shade();
}
)"};

/// Which delivery cells, row by row from the bottom, have something of the view drawn in them or one pixel away. The
/// rest show only the backdrop, a smooth painting that has no edges to follow.
std::vector<bool> CellsWithEdges(const View& view) {
    std::vector<bool> cells(deliveryCells.x * deliveryCells.y, false);
    const Vec2 toCells = Vec2(deliveryCells) / Vec2(view.size);
    const bool isInFront = view.ForEachDrawnBox([&](const Rect& box) {
        // The margin of one pixel is there because the edge blur reads a pixel's neighbours. In a
        // view 1920 wide a cell is 80 pixels, so a box from 800 to 1000 takes cells 9 to 12, where
        // cell 9 comes from the margin alone. A box off the screen is clamped to an empty range.
        const Int2 from = glm::clamp(Int2(glm::floor((box.min - 1.f) * toCells)), Int2(0), deliveryCells);
        const Int2 to = glm::clamp(Int2(glm::ceil((box.max + 1.f) * toCells)), Int2(0), deliveryCells);
        for (int y = from.y; y < to.y; ++y) {
            std::fill(cells.begin() + y * deliveryCells.x + from.x, cells.begin() + y * deliveryCells.x + to.x, true);
        }
    });
    // On false the boxes are not relied on, and every cell counts as having edges: that costs
    // time, but leaves no edge unsmoothed.
    if (!isInFront) cells.assign(cells.size(), true);
    return cells;
}

/// The cells of one kind as pixels, joined into rectangles: runs along each row, and the runs of the same span in the
/// rows above. A scissor cuts each from one triangle over the whole picture, as the rasteriser shades a block of pixels
/// that two triangles share once for each.
std::vector<Rect> Rectangles(const std::vector<bool>& cells, bool kind, Int2 size) {
    // Neighbouring rectangles round a shared corner from the same cell, so they meet without gap
    // or overlap even where cells are no whole number of pixels: at a width of 1366, cell 1 starts
    // at 57 for both.
    const auto corner = [&](Int2 cell) { return glm::round(Vec2(cell * size) / Vec2(deliveryCells)); };
    std::vector<std::pair<Int2, Int2>> spans;  // from the first cell to beyond the last
    for (int y = 0; y < deliveryCells.y; ++y) {
        const auto row = cells.begin() + y * deliveryCells.x;
        for (auto run = std::find(row, row + deliveryCells.x, kind); run != row + deliveryCells.x;) {
            const auto end = std::find(run, row + deliveryCells.x, !kind);
            const Int2 from(run - row, y);
            const Int2 to(end - row, y + 1);
            // Only a span that ends exactly at this row and has the same columns can grow. Cells 3
            // to 5 in rows 0 to 2 thus become one span from (3, 0) to (6, 3).
            const auto below = std::ranges::find_if(spans, [&](const auto& span) {
                return span.first.x == from.x && span.second.x == to.x && span.second.y == y;
            });
            if (below == spans.end()) {
                spans.emplace_back(from, to);
            } else {
                below->second.y = to.y;
            }
            run = std::find(end, row + deliveryCells.x, kind);
        }
    }
    std::vector<Rect> rectangles;
    for (const auto& [from, to] : spans) rectangles.push_back({corner(from), corner(to)});
    return rectangles;
}

std::optional<Rect> Overlap(const Rect& rectangle, const std::optional<Rect>& area) {
    if (!area) return rectangle;
    const Rect both{glm::max(rectangle.min, area->min), glm::min(rectangle.max, area->max)};
    if (both.min.x >= both.max.x || both.min.y >= both.max.y) return std::nullopt;
    return both;
}

void Blur(Resources& resources, Program& program, const Target& from, const Target& to, Vec2 reach) {
    to.AsDestination().Bind();
    from.BindTexture(pictureUnit);
    program.Set("reach", reach);
    resources.DrawCover();
}

}  // namespace

void DrawBackdrop(Resources& resources, const View& view) {
    Program& program = resources.Use(backdropShader);
    // In a view that blooms, the backdrop writes alpha 0, so that a bright sky does not glow like
    // a lamp. `view.backdrop` has to be set.
    program.Set("scale", Vec4(Vec3(view.backdrop->intensity), view.Blooms() ? 0 : 1));
    const Color& veil = view.backdrop->veil;
    program.Set("veil", Vec4(veil.r, veil.g, veil.b, veil.a));
    resources.Bind(pictureUnit, view.backdrop->picture, Sampling::FullSize);
    glDisable(GL_BLEND);
    resources.DrawCover(Resources::Cover::BehindAll);
}

PostPass::PostPass(Int2 size, AntiAliasing antiAliasing)
    : antiAliasing(antiAliasing),
      picture(size, GL_RGBA8,
              antiAliasing == AntiAliasing::Multisample ? Target::Depth::Without : Target::Depth::With) {
    // The depth test then happens among the samples, and `picture` only receives their resolved
    // colours, which is why it is made without depth.
    if (antiAliasing == AntiAliasing::Multisample) samples.emplace(size);
}

Destination PostPass::Stage() const {
    return samples ? samples->AsDestination() : picture.AsDestination();
}

void PostPass::Deliver(Resources& resources, const View& view, const Destination& destination) {
    const std::vector<std::optional<Rect>> areas = view.Areas();
    for (const std::optional<Rect>& area : areas) {
        // This has to come before the bloom and the delivery, as both read `picture` and not the
        // samples.
        if (samples) samples->Resolve(picture, area);
    }
    if (view.Blooms()) SpreadBloom(resources);

    const PostEffects effects = view.effects.value_or(PostEffects{});
    // At intensity 0 the vignette's shade is 1 everywhere, so one shader serves views with and
    // without it.
    const Vignette vignette = effects.vignette.value_or(Vignette{.intensity = 0});
    const auto use = [&](bool blursEdges) {
        Program& program = resources.Use(
            deliveryShader, fmt::format("#define BLOOM {:d}\n#define EDGE_BLUR {:d}", view.Blooms(), blursEdges));
        program.Set("colorFilter", effects.colorFilter.value_or(colors::white));
        program.Set("vignette", Vec2(vignette.intensity, vignette.smoothness));
        program.Set("vignetteColor", vignette.color);
        if (effects.bloom) {
            program.Set("bloom", bloomUnit);
            program.Set("bloomIntensity", effects.bloom->intensity * bloomGain);
        }
    };
    if (effects.bloom) bloomLevels.front().BindTexture(bloomUnit);
    picture.BindTexture(pictureUnit);
    destination.Bind();
    // The picture's colours are already multiplied by alpha, so a view over others can be blended
    // as it is, while one that starts afresh replaces what was there.
    SetBlending(view.StartsAfresh() ? Blending::Opaque : Blending::Transparent, AlphaUse::Coverage);

    // Following the edges is most of the work of a frame's last pass, so it is done only where there are edges.
    const bool blursEdges = antiAliasing == AntiAliasing::EdgeBlur;
    // Without edge blur all cells are of the plain kind. They join into a single rectangle over
    // the whole picture, and the blurred round finds none and is skipped.
    const std::vector<bool> cells =
        blursEdges ? CellsWithEdges(view) : std::vector<bool>(deliveryCells.x * deliveryCells.y, false);
    for (const bool blurred : {false, true}) {
        const std::vector<Rect> rectangles = Rectangles(cells, blurred, picture.Size());
        if (rectangles.empty()) continue;
        use(blurred);
        for (const std::optional<Rect>& area : areas) {
            for (const Rect& rectangle : rectangles) {
                const std::optional<Rect> both = Overlap(rectangle, area);
                // No overlap has to be skipped here: passed on to `SetScissor`, an empty value
                // would lift the scissor and cover the whole picture.
                if (!both) continue;
                SetScissor(both);
                resources.DrawCover();
            }
        }
    }
    SetScissor(std::nullopt);
}

void PostPass::SpreadBloom(Resources& resources) {
    // A picture of 1920 by 1080 gives levels of 341 by 192, 170 by 96, 85 by 48 and 42 by 24. They
    // are made when the view first blooms and then kept; the floor of 1 below is for very narrow
    // pictures.
    const Int2 size(bloomHeight * picture.Size().x / picture.Size().y, bloomHeight);
    for (int level = bloomLevels.size(); level < bloomLevelCount; ++level) {
        bloomLevels.emplace_back(glm::max(size >> level, 1), GL_RGB10_A2);
    }

    Program& program = resources.Use(blurShader);
    // One kind of blending both ways, as a software rasteriser compiles the shader anew for each.
    glEnable(GL_BLEND);
    // The constant alpha sets the share of the new colour. At 1 the source replaces what the level
    // held from the frame before.
    glBlendFunc(GL_CONSTANT_ALPHA, GL_ONE_MINUS_CONSTANT_ALPHA);
    glBlendColor(0, 0, 0, 1);
    program.Set("gathers", 1.f);
    // From 1080 rows to 192, a texel of the first level spans about 5.6 pixels, and the taps lie
    // some 1.5 pixels to each side of its middle.
    Blur(resources, program, picture, bloomLevels.front(), 0.27f / Vec2(bloomLevels.front().Size()));
    program.Set("gathers", 0.f);
    for (int level = 1; level < bloomLevelCount; ++level) {
        const Target& larger = bloomLevels[level - 1];
        Blur(resources, program, larger, bloomLevels[level], 1.f / Vec2(larger.Size()));
    }

    // On the way back each level keeps 0.28 of itself and takes 0.72 from the next smaller one,
    // which has to be finished first, hence the order from the smallest up. The first level ends
    // as 0.28 of its own, 0.20 and 0.15 of the next two and 0.37 of the smallest, which add up to
    // 1, so spreading changes no overall brightness.
    glBlendColor(0, 0, 0, bloomSpread);
    for (int level = bloomLevelCount - 1; level > 0; --level) {
        const Target& smaller = bloomLevels[level];
        Blur(resources, program, smaller, bloomLevels[level - 1], 0.6f / Vec2(smaller.Size()));
    }
}

}  // namespace engine::gl
