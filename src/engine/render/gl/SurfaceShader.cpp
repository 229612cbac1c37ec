/*
 * Holds the GLSL of two shaders: one colours surfaces, with light, shadow and fog, and the other
 * writes only the depth of shadow casters. Macros choose the variant, and the defines must give
 * them numbers, since GLSL ES does not read an unknown name in `#if` as 0. The surface shader
 * lights at the vertices unless `PER_PIXEL` is set, and its fragment stage then adds what varies
 * within a triangle: texture, shadow and cut-outs. The lighting functions are therefore common to
 * both stages.
 */
#include "engine/render/gl/SurfaceShader.h"

namespace engine::gl {
namespace {

// Light is summed in linear values; `Seen` turns it into display colours and only then mixes in
// the fog, so fog colours are display colours already. A w of 1 in `eye` or `lightPlaces` means a
// position, and 0 a direction, for which a lamp has no falloff. A lamp of range 4 has 1/16 in its
// colour's w: at distance 2, `edge` is 0.25 and `lamp` is 0.9375 / 4.22, about 0.22, and at
// distance 4 it reaches exactly 0. Bloom starts at a peak of 1.3 and is full at 3.8. `lightCount`
// must not exceed `MAX_LIGHTS`.
constexpr std::string_view lighting = R"(
uniform vec4 eye;
uniform vec3 fillAbove;
uniform vec3 fillBelow;
uniform vec3 keyDirection;
uniform vec3 keyLight;
uniform int lightCount;
uniform vec4 lightPlaces[MAX_LIGHTS];
uniform vec4 lightColors[MAX_LIGHTS];  // w is 1 / range squared

// What leaves a point towards the eye, with the key light's share apart, as shadows take it away.
struct Shade {
    vec3 key;
    vec3 rest;
    float fresnel;
};

struct Point {
    vec3 normal;
    vec3 toEye;
    vec3 diffuse;
    vec3 shine;
    float tightness;
};

float Peak(vec3 color) {
    return max(color.r, max(color.g, color.b));
}

uniform float exposure;

// A gentle toe and a long shoulder. Each colour leaks a little into the others, so that strong light turns pale.
vec3 Filmic(vec3 light) {
    vec3 x = max(light, 0.0) * exposure;
    x = mix(x, vec3(dot(x, vec3(0.3, 0.5, 0.2))), 0.025);
    return min(x * (1.12 * x + 0.07) / (x * (1.09 * x + 0.44) + 0.14), 1.0);
}

vec3 ToDisplay(vec3 linear) {
    vec3 root = sqrt(linear);
    vec3 fourthRoot = sqrt(root);
    vec3 curve = 0.662003 * root + 0.684122 * fourthRoot - 0.323584 * sqrt(fourthRoot) - 0.022541 * linear;
    return mix(12.92 * linear, curve, step(0.0031308, linear));
}

vec3 ToLinear(vec3 display) {
    return display * (display * (display * 0.305306 + 0.682171) + 0.012523);
}

// The colour on the screen, fogged, and in alpha how much of it blooms.
vec4 Seen(vec3 light, vec3 shown, vec4 haze) {
    float bloom = clamp((Peak(light) - 1.3) * 0.4, 0.0, 1.0) * (1.0 - haze.a);
    return vec4(mix(ToDisplay(shown), haze.rgb, haze.a), bloom);
}

vec3 Fill(vec3 direction) {
    return mix(fillBelow, fillAbove, direction.y * 0.5 + 0.5);
}

vec3 Reflected(Point point, vec3 toLight) {
    float aligned = max(dot(point.normal, normalize(toLight + point.toEye + 1e-5)), 0.0);
    // Much like a power of `aligned`, for a fraction of the work.
    float highlight = aligned / (point.tightness - point.tightness * aligned + aligned);
    return max(dot(point.normal, toLight), 0.0) * (point.diffuse + point.shine * highlight * highlight);
}

// A glow is palest where it faces the eye, and deepens in colour towards its rim.
vec3 Glow(vec3 core, float facing) {
    vec3 rim = 0.6 * core * core / max(Peak(core), 1e-4);
    return mix(rim, core, facing * facing);
}

// `finish` is openness, gloss and metal.
Point Surface(vec3 normal, vec3 toEye, vec3 albedo, vec3 finish) {
    float gloss = finish.y;
    float metal = finish.z;
    return Point(normal, toEye, albedo * (1.0 - 0.3 * metal),
                 gloss * mix(vec3(0.8 * gloss), albedo * 3.0 + 0.2, metal), mix(6.0, 36.0, gloss * (1.0 - 0.6 * metal)));
}

vec3 ToEye(vec3 position) {
    return normalize(eye.xyz - position * eye.w);
}

// What the lamps give. They have no shadows, so occlusion stands in for them.
vec3 Lamps(Point point, vec3 position, float openness) {
    vec3 sum = vec3(0.0);
    for (int i = 0; i < lightCount; ++i) {
        vec3 toLight = lightPlaces[i].xyz - position * lightPlaces[i].w;
        float squared = max(dot(toLight, toLight), 1e-6);
        float edge = squared * lightColors[i].w;
        float lamp = max(1.0 - edge * edge, 0.0) / (squared + 0.22);
        float arriving = mix(openness, lamp * (0.4 + 0.6 * openness), lightPlaces[i].w);
        sum += lightColors[i].rgb * arriving * Reflected(point, toLight * inversesqrt(squared));
    }
    return sum;
}

vec3 Lamps(vec3 position, vec3 normal, vec3 albedo, vec3 finish) {
    return Lamps(Surface(normal, ToEye(position), albedo, finish), position, finish.x);
}

// Everything but the lamps, which `lamps` brings in already summed where it is given.
Shade Illuminate(vec3 position, vec3 normal, vec3 albedo, vec3 baked, vec3 glow, vec3 finish, vec3 lamps) {
    vec3 toEye = ToEye(position);
    float facing = min(abs(dot(normal, toEye)), 1.0);
    float grazing = (1.0 - facing) * (1.0 - facing) * (1.0 - facing);
    float openness = finish.x;
    float gloss = finish.y;
    float metal = finish.z;
    Point point = Surface(normal, toEye, albedo, finish);
    vec3 mirror = gloss * mix(vec3(0.05 + 0.7 * grazing), albedo, metal);
    vec3 rest = point.diffuse * baked + Glow(glow, facing) + lamps +
                openness * (point.diffuse * Fill(normal) + mirror * (Fill(reflect(-toEye, normal)) + baked));
    return Shade(keyLight * (0.55 + 0.45 * openness) * Reflected(point, keyDirection), rest, grazing);
}

Shade Illuminate(vec3 position, vec3 normal, vec3 albedo, vec3 baked, vec3 glow, vec3 finish) {
    return Illuminate(position, normal, albedo, baked, glow, finish, Lamps(position, normal, albedo, finish));
}

// Light found at the vertices, with nothing that varies it across a surface, goes to the screen's colours there too,
// once lit and once in shadow: a pixel only mixes the two by how much of the key light reaches it.
#define SEEN_AT_VERTICES (LIT && !PER_PIXEL && !TEXTURED)

VARYING vec4 haze;
// Multisampling would otherwise run these past the edges of thin triangles, into sparkles.
centroid VARYING vec4 paint;
#if PER_PIXEL
centroid VARYING vec3 worldPosition;
centroid VARYING vec3 worldNormal;
centroid VARYING vec3 bakedLight;
centroid VARYING vec3 surfaceFinish;
    #if !GLASS
// Lamps light gently and from near by: their share changes too slowly across a surface to be worth each pixel.
centroid VARYING vec3 lampLight;
    #endif
#elif SEEN_AT_VERTICES
centroid VARYING vec4 litSeen;
centroid VARYING vec4 shadedSeen;
#elif LIT
VARYING vec3 keyShare;
#endif
#if PER_PIXEL || !LIT || TEXTURED
centroid VARYING vec3 ownLight;
#endif
#if SHADOW_TAPS > 0
VARYING vec3 shadowPlace;
#endif
#if TEXTURED
VARYING vec2 texturePlace;
#endif
#if PORTAL
VARYING vec2 swirlPlace;
#endif
)";

// The locations must keep the order in which `Upload` declares the attributes. Fog that starts at
// 10, with a length of 20 and a density of 0.8, gives a haze of 0.5 * 0.8 = 0.4 at distance 20. In
// lit, textured variants without `PER_PIXEL`, `paint.rgb` leaves here as light rather than colour,
// with the key light apart in `keyShare` for the shadow to scale; `given` is cleared because the
// fragment stage adds `ownLight` itself, and it would otherwise count twice. Nothing divides
// `shadowPlace` by w, so `toShadow` must be free of perspective.
constexpr std::string_view surfaceVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
layout(location = 4) in vec3 glow;
layout(location = 5) in vec3 baked;
layout(location = 6) in vec3 finish;

uniform mat4 toWorld;
uniform mat4 normalToWorld;
uniform mat4 toClip;
uniform mat4 toShadow;
uniform mat4 toSwirl;
uniform float shadowOffset;
uniform vec4 tint;
uniform vec3 emission;
uniform float lamps;
uniform vec3 extraFinish;
uniform vec4 tilingAndOffset;
uniform vec3 fogCenter;
uniform vec3 fogRange;  // start, 1 / length, density
uniform vec3 fogBottom;
uniform vec3 fogMiddle;
uniform vec3 fogTop;

void main() {
    vec4 world = toWorld * vec4(position, 1.0);
    vec3 direction = normalize(mat3(normalToWorld) * normal + 1e-9);
    gl_Position = toClip * world;

    float height = clamp(gl_Position.y / max(gl_Position.w, 1e-3), -1.0, 1.0);
    haze.rgb = mix(fogMiddle, height > 0.0 ? fogTop : fogBottom, abs(height));
    haze.a = clamp((distance(world.xyz, fogCenter) - fogRange.x) * fogRange.y, 0.0, 1.0) * fogRange.z;

    paint = color * tint;
    vec3 given = glow * tint.rgb * lamps + emission;
    vec3 fullFinish = min(finish + extraFinish, 1.0);
#if PER_PIXEL || !LIT || TEXTURED
    ownLight = given;
    #if !PER_PIXEL
    given = vec3(0.0);
    #endif
#endif
#if PER_PIXEL
    worldPosition = world.xyz;
    worldNormal = direction;
    bakedLight = baked * lamps;
    surfaceFinish = fullFinish;
    #if !GLASS
    lampLight = Lamps(world.xyz, direction, paint.rgb, fullFinish);
    #endif
#elif LIT
    Shade shade = Illuminate(world.xyz, direction, paint.rgb, baked * lamps, given, fullFinish);
    #if SEEN_AT_VERTICES
    litSeen = Seen(shade.rest + shade.key, Filmic(shade.rest + shade.key), haze);
    shadedSeen = Seen(shade.rest, Filmic(shade.rest), haze);
    #else
    keyShare = shade.key;
    paint.rgb = shade.rest;
    #endif
#endif

#if SHADOW_TAPS > 0
    // Looking the shadow up a little off the surface keeps it from shading itself, the more so the more it slants.
    float slant = length(cross(direction, keyDirection));
    vec3 lifted = world.xyz + shadowOffset * (direction * (0.25 + slant) + keyDirection * 0.3);
    shadowPlace = (toShadow * vec4(lifted, 1.0)).xyz * 0.5 + 0.5;
#endif
#if TEXTURED
    texturePlace = uv * tilingAndOffset.xy + tilingAndOffset.zw;
#endif
#if PORTAL
    swirlPlace = (toSwirl * world).xy;
#endif
}
)";

// Texture colours arrive multiplied by alpha, so they are divided by it before `ToLinear`, with a
// floor that keeps clear texels from dividing by zero. The cutoff is tested before `leastAlpha`
// can raise the alpha. With 8 taps of which 6 are lit and a strength of 0.8, `KeyVisibility` gives
// 0.2 + 0.8 * 0.75 = 0.8; outside the map it gives 1. The result is multiplied by alpha, so
// blending must not do so again. An `alphaUse` of (1, 0) writes coverage as alpha, (0, 1) writes
// bloom scaled by coverage, and (0, 0) writes none.
constexpr std::string_view surfaceFragment = R"(
uniform highp sampler2DShadow shadowMap;
uniform sampler2D image;
uniform float shadowStrength;
uniform float shadowBlur;
uniform float cutoff;
uniform float time;
uniform float leastAlpha;
uniform vec2 alphaUse;  // how much of the coverage, and of the bloom, is written as alpha

out vec4 result;

float KeyVisibility() {
#if SHADOW_TAPS > 0
    float lit = 0.0;
    for (int i = 0; i < SHADOW_TAPS; ++i) {
        // The seeds of a sunflower cover a disc evenly, however many there are.
        float turn = float(i) * 2.39996;
        vec2 offset = vec2(cos(turn), sin(turn)) * sqrt((float(i) + 0.5) / float(SHADOW_TAPS));
        lit += texture(shadowMap, shadowPlace + vec3(SHADOW_TAPS > 1 ? offset * shadowBlur : vec2(0.0), 0.0));
    }
    float isInside = step(Peak(abs(shadowPlace - 0.5)), 0.5);
    return mix(1.0, lit / float(SHADOW_TAPS), shadowStrength * isInside);
#else
    return 1.0;
#endif
}

#if PORTAL
vec3 Swirl(vec3 color) {
    float radius = min(length(swirlPlace), 1.0);
    float wave = sin(3.0 * atan(swirlPlace.y, swirlPlace.x + 1e-6) + 9.0 * radius - 2.2 * time);
    float arms = smoothstep(-0.3, 1.0, wave) * (1.0 - 0.75 * radius * radius);
    float heart = exp(-22.0 * radius * radius);
    float rim = smoothstep(0.75, 1.0, radius);
    vec3 deep = color * color * sqrt(color);
    return mix(deep * 1.9, color * 2.6 + 0.6, clamp(arms * arms * 0.7 + rim * 0.2, 0.0, 1.0)) + heart * 4.0;
}
#endif

void main() {
    vec4 texel = vec4(1.0);
#if TEXTURED
    texel = texture(image, texturePlace);
    texel.rgb = ToLinear(texel.rgb / max(texel.a, 1e-3));
#endif
    vec4 surface = paint * texel;
#if CUT_OUT
    if (surface.a < cutoff) discard;
#endif
    float alpha = clamp(surface.a, leastAlpha, 1.0);

#if PER_PIXEL
    vec3 normal = normalize(gl_FrontFacing ? worldNormal : -worldNormal);
    #if GLASS
    Shade shade = Illuminate(worldPosition, normal, surface.rgb * 0.3, bakedLight, ownLight, vec3(1.0, 1.0, 0.0));
    vec3 light = 2.0 * (shade.rest + shade.key) + surface.rgb * shade.fresnel;
    alpha *= min(0.16 + 0.9 * shade.fresnel + 0.6 * max(Peak(light) - 0.9, 0.0), 1.0);
    #else
    Shade shade = Illuminate(worldPosition, normal, surface.rgb, bakedLight, ownLight * texel.rgb, surfaceFinish,
                             lampLight * texel.rgb);
    vec3 light = shade.rest + shade.key * KeyVisibility();
    #endif
#elif SEEN_AT_VERTICES
    vec4 seen = mix(shadedSeen, litSeen, KeyVisibility());
#elif LIT
    vec3 light = surface.rgb + texel.rgb * keyShare * KeyVisibility();
    #if TEXTURED
    light += texel.rgb * ownLight;
    #endif
#elif PORTAL
    vec3 light = Swirl(surface.rgb) + ownLight;
#else
    vec3 light = ownLight * texel.rgb;
#endif

#if !SEEN_AT_VERTICES
    vec3 shown = Filmic(light);
    #if !LIT && !PORTAL
    shown = clamp(shown + surface.rgb, 0.0, 1.0);
    #endif
    vec4 seen = Seen(light, shown, haze);
#endif
    result = alpha * vec4(seen.rgb, alphaUse.x + alphaUse.y * seen.a);
}
)";

// Only cut-out casters need texture coordinates, so the others pass nothing between the stages.
// Being common text, the declaration cannot differ between the two.
constexpr std::string_view casterCommon = R"(
#if CUT_OUT
VARYING vec2 texturePlace;
#endif
)";

// Locations 0 and 2 are those of the surface shader, so the same geometry serves both. The
// position goes straight through `toClip`, which must therefore hold the mesh's own placement too,
// unlike in the surface shader, where `toWorld` comes first. Tiling and offset must be those of
// the surface, or the holes in the shadow won't line up with the holes seen: a uv of 0.5 with
// tiling 2 and offset 0.25 reads the image at 1.25.
constexpr std::string_view casterVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 2) in vec2 uv;
uniform mat4 toClip;
uniform vec4 tilingAndOffset;

void main() {
    gl_Position = toClip * vec4(position, 1.0);
#if CUT_OUT
    texturePlace = uv * tilingAndOffset.xy + tilingAndOffset.zw;
#endif
}
)";

// No colour is written, as the depth test stores the depth by itself. A discarded pixel stores
// none, which lets light through the holes; an alpha equal to the cutoff is kept. The test reads
// the texture's alpha alone, without the vertex colour or tint.
constexpr std::string_view casterFragment = R"(
uniform sampler2D image;
uniform float cutoff;

void main() {
#if CUT_OUT
    if (texture(image, texturePlace).a < cutoff) discard;
#endif
}
)";

}  // namespace

// `Resources` finds programs by the address of their shader, so draws must refer to this one
// object: a copy would be compiled again as a shader of its own. The views point at literals,
// which last as long as the program runs.
const Shader surfaceShader{lighting, surfaceVertex, surfaceFragment};
// The order is common, vertex, fragment. All three are views of text, so a swap would compile here
// and fail only when the driver gets the GLSL.
const Shader casterShader{casterCommon, casterVertex, casterFragment};

}  // namespace engine::gl
