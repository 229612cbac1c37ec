/*
 * Draws single meshes, as visible surfaces or as shadow casters, and sets the uniforms and GL
 * state for each without restoring them afterwards. `DrawSurface` turns the surface's traits into
 * a shader variant and then fills the uniforms that go with those traits, so the conditions in
 * `Variant` and `DrawSurface` have to change together. Both ways of drawing share the handling of
 * texture, culling and depth.
 */
#include "engine/render/gl/MeshPass.h"

#include <algorithm>

#include <fmt/core.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/gl/SurfaceShader.h"

namespace engine::gl {
namespace {

constexpr int imageUnit = 0;
constexpr int shadowUnit = 1;

bool IsLit(const Surface& surface) {
    return surface.shading == Shading::Lit || surface.shading == Shading::Glass;
}

std::string Variant(const Surface& surface, const Detail& detail, bool hasShadows) {
    const bool isGlass = surface.shading == Shading::Glass;
    // Glass is all highlights and edges, which its vertices alone would miss.
    const bool perPixel = IsLit(surface) && (detail.perPixelLight || isGlass);
    return fmt::format(
        "#define LIT {:d}\n#define PER_PIXEL {:d}\n#define GLASS {:d}\n#define PORTAL {:d}\n#define TEXTURED {:d}\n"
        "#define CUT_OUT {:d}\n#define SHADOW_TAPS {}\n#define MAX_LIGHTS {}",
        IsLit(surface), perPixel, isGlass, surface.shading == Shading::Portal, surface.texture != nullptr,
        surface.cutoff > 0, hasShadows ? detail.shadowTaps : 0, MeshDraw::maxLights);
}

void SetFacesAndDepth(const MeshDraw& draw) {
    (draw.surface.twoSided ? glDisable : glEnable)(GL_CULL_FACE);
    // A scale such as (-1, 1, 1) turns clockwise triangles anticlockwise. Without the switch,
    // culling would take away the near side of a mirrored mesh and show its inside.
    const bool isMirrored = glm::determinant(glm::mat3(draw.toWorld)) < 0;
    glFrontFace(isMirrored ? GL_CCW : GL_CW);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(draw.surface.solid);
}

void SetTexture(Resources& resources, Program& program, const Surface& surface) {
    const bool repeats = surface.tiling != Vec2(1) || surface.offset != Vec2(0);
    resources.Bind(imageUnit, surface.texture, repeats ? Sampling::Repeated : Sampling::Clamped);
    program.Set("image", imageUnit);
    program.Set("tilingAndOffset", Vec4(surface.tiling, surface.offset));
}

void SetPaint(Program& program, const Surface& surface, AlphaUse alphaUse) {
    program.Set("tint", surface.tint);
    program.Set("emission", surface.emission);
    program.Set("lamps", surface.lamps);
    program.Set("extraFinish", Vec3(0, surface.gloss, surface.metal));
    program.Set("cutoff", surface.cutoff);
    program.Set("leastAlpha", surface.blending == Blending::Opaque ? 1.f : 0.f);

    // Blending by alpha needs the coverage, so such a surface can dim the bloom behind it but adds none.
    const bool writesBloom = alphaUse == AlphaUse::Bloom && surface.blending != Blending::Transparent;
    // An additive surface in a view without bloom therefore writes neither: it brings light but
    // hides nothing behind it.
    const bool writesCoverage = !writesBloom && surface.blending != Blending::Additive;
    program.Set("alphaUse", Vec2(writesCoverage, writesBloom));
    SetBlending(surface.blending, alphaUse);
}

void SetLights(Program& program, const MeshDraw& draw, const View& view) {
    // Unlike an inverse, this holds up when a tween scales an axis to nothing.
    const glm::mat3 axes(draw.toWorld);
    // Cofactors are the inverse transpose times the determinant, so directions stay right under
    // uneven scale: with a scale of (2, 1, 1) the normal (1, 1, 0) becomes (1, 2, 0). A mirrored
    // mesh has a negative determinant, which would turn its normals round, hence the change of
    // sign. Lengths are not kept.
    const glm::mat3 cofactors(glm::cross(axes[1], axes[2]), glm::cross(axes[2], axes[0]), glm::cross(axes[0], axes[1]));
    program.Set("normalToWorld", Mat4(glm::determinant(axes) < 0 ? -cofactors : cofactors));

    program.Set("eye", view.eye);
    program.Set("fillAbove", view.fillAbove);
    program.Set("fillBelow", view.fillBelow);
    program.Set("keyDirection", Vec3(draw.key.place));
    program.Set("keyLight", draw.key.light);

    std::vector<Vec4> places;
    std::vector<Vec4> colors;
    for (const LightSource& source : draw.lights) {
        places.push_back(source.place);
        colors.emplace_back(source.light, 1 / (source.range * source.range));
    }
    program.Set("lightCount", int(places.size()));
    program.Set("lightPlaces", places);
    program.Set("lightColors", colors);
}

void SetShadows(Program& program, const MeshDraw& draw, const Shadows& shadows, const Detail& detail,
                const Target& map) {
    const float side = 2 * shadows.radius;
    // World units per texel. With a radius of 20, a map of 1024 and 4 taps, a texel is 0.039 and
    // the blur at most 0.053; a single tap gets no blur at all.
    const float texel = side / detail.shadowMapSize;
    // A few taps spread too far would show as separate shadows.
    const float blur = std::min(shadows.softness, texel * (detail.shadowTaps - 1) * 0.45f);
    map.BindTexture(shadowUnit);
    program.Set("shadowMap", shadowUnit);
    program.Set("toShadow", shadows.toLight);
    program.Set("shadowStrength", draw.shadowStrength);
    program.Set("shadowBlur", blur / side);
    // Unlike the blur, which is passed as a share of the map's width, this stays in world units.
    // It grows with blur and texel, since either makes a lit surface more apt to shadow itself.
    program.Set("shadowOffset", blur * 0.8f + texel * 1.4f);
}

void SetFog(Program& program, const View& view) {
    const Fog& fog = view.fog;
    program.Set("fogCenter", view.fogCenter);
    // A fog from 10 to 60 gives a factor of 0.02. The floor holds the factor to 1000 when start
    // and end meet or cross.
    program.Set("fogRange", Vec3(fog.start, 1 / std::max(fog.end - fog.start, 1e-3f), Clamp01(fog.density)));
    if (!view.backdrop) return;

    constexpr const char* uniforms[] = {"fogBottom", "fogMiddle", "fogTop"};
    for (std::size_t i = 0; i < std::size(uniforms); ++i) {
        program.Set(uniforms[i], Lerp(fog.color, view.backdrop->Seen(i), fog.skyBlend));
    }
}

/// The swirl faces the camera, and fills the mesh.
void SetSwirl(Program& program, const MeshDraw& draw, const View& view) {
    const Vec3 size = draw.mesh->bounds.Size();
    float diameter = 1e-4f;
    for (int i = 0; i < 3; ++i) diameter = std::max(diameter, size[i] * glm::length(draw.toWorld[i]));
    // Read from the right, this moves the mesh's middle to the origin, turns it to the camera's
    // axes, and scales it so that the longest side runs from -1 to 1. The diameter starts at 1e-4
    // so that a mesh scaled to nothing causes no division by zero.
    program.Set("toSwirl", glm::translate(Mat4(glm::mat3(view.toView) * (2 / diameter)), -draw.bounds.Center()));
    program.Set("time", view.time);
}

}  // namespace

void SetBlending(Blending blending, AlphaUse alphaUse) {
    (blending == Blending::Opaque ? glDisable : glEnable)(GL_BLEND);
    if (blending == Blending::Additive) {
        glBlendFunc(GL_ONE, GL_ONE);
    } else {
        // In a view that blooms, a transparent surface only weakens the alpha: 0.5 over 0.5 leaves
        // 0.25, where coverage would build up to 0.75.
        glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, alphaUse == AlphaUse::Bloom ? GL_ZERO : GL_ONE,
                            GL_ONE_MINUS_SRC_ALPHA);
    }
}

void DrawSurface(Resources& resources, const MeshDraw& draw, const View& view, const Detail& detail,
                 const Target* shadowMap, std::size_t piece) {
    const Surface& surface = draw.surface;
    // Every lit mesh of a view takes the same variant, shadowed or not: another would cost more to compile.
    const bool hasShadows = shadowMap && surface.shading == Shading::Lit;
    Program& program = resources.Use(surfaceShader, Variant(surface, detail, hasShadows));
    program.Set("toWorld", draw.toWorld);
    program.Set("toClip", view.projection * view.toView);
    program.Set("exposure", view.exposure);
    SetPaint(program, surface, view.Blooms() ? AlphaUse::Bloom : AlphaUse::Coverage);
    SetFog(program, view);
    if (surface.texture) SetTexture(resources, program, surface);
    if (IsLit(surface)) SetLights(program, draw, view);
    if (hasShadows) SetShadows(program, draw, *view.shadows, detail, *shadowMap);
    if (surface.shading == Shading::Portal) SetSwirl(program, draw, view);

    SetFacesAndDepth(draw);
    const std::size_t indices = draw.mesh->indices.size();
    // 30,000 triangles in pieces of 12,000 start at indices 0, 36,000 and 72,000; the step passed
    // on is not shortened for the last. An empty mesh never enters the loop, so its step of 0 does
    // no harm.
    const std::size_t step = piece > 0 ? piece * 3 : indices;
    for (std::size_t first = 0; first < indices; first += step) {
        if (first > 0) glFlush();
        resources.DrawMesh(draw.mesh, first, step);
    }
}

void DrawCaster(Resources& resources, const MeshDraw& draw, const Mat4& toLight) {
    const bool isCutOut = draw.surface.cutoff > 0 && draw.surface.texture;
    Program& program = resources.Use(casterShader, fmt::format("#define CUT_OUT {:d}", isCutOut));
    program.Set("toClip", toLight * draw.toWorld);
    program.Set("cutoff", draw.surface.cutoff);
    if (isCutOut) SetTexture(resources, program, draw.surface);

    glDisable(GL_BLEND);
    // The depth mask follows `surface.solid` here too, so a mesh that is not solid leaves no depth
    // in the map.
    SetFacesAndDepth(draw);
    resources.DrawMesh(draw.mesh);
}

}  // namespace engine::gl
