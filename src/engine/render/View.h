#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Effects.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

// What one camera sees, as plain values: all that the GL back end knows of the scene.
namespace engine {

enum class AntiAliasing { None, EdgeBlur, Multisample };

/// What a quality level switches.
struct Detail {
    bool perPixelLight;
    int shadowMapSize;
    int shadowTaps;
    AntiAliasing antiAliasing;
};

/// A material with one renderer's overrides applied. Colours are linear.
struct Surface {
    Shading shading = Shading::Lit;
    Blending blending = Blending::Opaque;
    bool twoSided = false;
    /// Whether it hides what is drawn behind it later.
    bool solid = true;
    Vec4 tint{1};
    Vec3 emission{0};
    float lamps = 1;
    float gloss = 0;
    float metal = 0;
    float cutoff = 0;
    TexturePtr texture;
    Vec2 tiling{1};
    Vec2 offset{0};
};

struct LightSource {
    /// A point (w = 1), or the direction towards the light (w = 0).
    Vec4 place{0, 1, 0, 0};
    Vec3 light{0};
    float range = infinity;
};

struct MeshDraw {
    static constexpr std::size_t maxLights = 8;

    /// The same from frame to frame for one renderer.
    std::uintptr_t id = 0;
    std::shared_ptr<const Mesh> mesh;
    Mat4 toWorld{1};
    Bounds bounds;
    Surface surface;
    LightSource key;
    /// How much of the key light the view's shadows take away from it.
    float shadowStrength = 0;
    std::vector<LightSource> lights;
};

struct Shadows {
    /// From the world into a cube from -1 to 1, with the light shining along +z.
    Mat4 toLight{1};
    /// In metres: half the cube's side, and the blur of a shadow's edge.
    float radius = 1;
    float softness = 0;
    std::vector<MeshDraw> casters;
};

struct Backdrop {
    TexturePtr picture;
    float intensity = 1;
    /// The gradient's colours from the bottom up, for the fog.
    std::array<Color, 3> gradient;
    /// Over the picture, as far as its alpha goes.
    Color veil = Color(0, 0, 0, 0);

    /// A colour of the gradient as it is drawn.
    Color Seen(std::size_t i) const { return Lerp(gradient[i] * intensity, veil, veil.a); }
};

struct View {
    /// The same from frame to frame for one camera.
    std::uintptr_t id = 0;
    /// Empty for the screen.
    TexturePtr target;
    Int2 size{0};
    Mat4 toView{1};
    Mat4 projection{1};
    /// A point (w = 1), or the direction towards an orthographic camera (w = 0).
    Vec4 eye{0};
    float time = 0;

    /// The view starts from its backdrop, or else from its colour; with neither it draws over what is there.
    std::optional<Backdrop> backdrop;
    std::optional<Color> clearColor;

    Vec3 fillAbove{0};
    Vec3 fillBelow{0};
    float exposure = 1;
    Fog fog{.density = 0};
    Vec3 fogCenter{0};
    std::optional<Shadows> shadows;
    std::optional<PostEffects> effects;

    /// In drawing order.
    std::vector<std::variant<MeshDraw, DrawList>> draws;
    /// For a view that draws over what is there: the rectangles of pixels that its draws may reach, outside which it
    /// changes nothing. Absent when they may reach anywhere.
    std::optional<std::vector<Rect>> reach;

    bool StartsAfresh() const { return backdrop || clearColor; }
    /// Its reach for a scissor, or one area that is everywhere.
    std::vector<std::optional<Rect>> Areas() const {
        return reach ? std::vector<std::optional<Rect>>(reach->begin(), reach->end())
                     : std::vector{std::optional<Rect>()};
    }
    bool Blooms() const { return effects && effects->bloom; }
    /// Calls `visit` with the box of pixels round each mesh, and round each triangle of a list, as lines run far and
    /// sparks are scattered. Stops and returns false at one that reaches behind the eye, as it may be seen anywhere.
    bool ForEachDrawnBox(const std::function<void(const Rect&)>& visit) const;
};

}  // namespace engine
