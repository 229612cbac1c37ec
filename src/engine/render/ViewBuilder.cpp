/*
 * Turns the running components of the scenes into one View for each camera, and the overlays into
 * one DrawList. The constructor gathers the components once into lists of plain pointers, which
 * own nothing, so the components must outlive the builder's use. Build then sets the surroundings,
 * picks a key light, collects its shadow casters, and adds the draws in order. What a draw looks
 * like comes from SurfaceOf, and which lights reach it from ChooseLights.
 */
#include "engine/render/ViewBuilder.h"

#include <algorithm>
#include <array>
#include <tuple>

#include <glm/ext/matrix_transform.hpp>

#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Scenes.h"

namespace engine {
namespace {

/// The fill light of a scene without an environment.
constexpr Vec3 plainFill{0.25f};
/// Shaders count time in floats, which grow coarse in a long game.
constexpr double timeWrap = 1000 * double(pi);

/// Solid things go first and from the front, to spare shading what they hide; the rest go from the back.
struct DrawOrder {
    bool blends = false;
    int sortingOrder = 0;
    float depth = 0;

    // Smaller keys are drawn first, and depth grows away from the camera. Solid things at depths 2
    // and 5 go in that order; blending ones with equal sortingOrder get -2 and -5, so the one at 5
    // goes first. Solid things ignore sortingOrder.
    auto Key() const { return blends ? std::tuple(1, sortingOrder, -depth) : std::tuple(0, 0, depth); }
};

bool Sees(const Camera& camera, const Component& component) {
    return camera.layers.Has(component.GetObject().layer);
}

/// True when the box lies wholly beyond one side of the clip space.
bool IsOutside(const Bounds& bounds, const Mat4& toClip) {
    Vec3 mostAbove(-infinity);
    Vec3 mostBelow(-infinity);
    for (const Vec3 corner : bounds.Corners()) {
        const Vec4 clip = toClip * Vec4(corner, 1);
        // Keeps, for each side, how far inside it the best corner lies. With w = 1 and x from 2 to
        // 3, w - x is at most -1, so the box is outside. Nothing is divided by w, so corners
        // behind the eye need no special case.
        mostAbove = glm::max(mostAbove, clip.w + Vec3(clip));
        mostBelow = glm::max(mostBelow, clip.w - Vec3(clip));
    }
    return glm::any(glm::lessThan(glm::min(mostAbove, mostBelow), Vec3(0)));
}

Surface SurfaceOf(const Renderer& renderer) {
    const Material& material = renderer.GetMaterial();
    const Color color = renderer.GetColor(property::color);
    Surface surface{
        .shading = material.shading,
        .blending = material.blending,
        .twoSided = material.twoSided,
        .solid = material.blending == Blending::Opaque && material.shading != Shading::Glass,
        .tint = {color.Linear(), Clamp01(color.a * renderer.GetFloat(property::alpha))},
        .emission = renderer.GetColor(property::emission).Linear() * renderer.GetFloat(property::emissionStrength),
        .lamps = renderer.GetFloat(property::lamps),
        .gloss = renderer.GetFloat(property::gloss),
        .metal = renderer.GetFloat(property::metal),
        .cutoff = renderer.GetFloat(property::cutoff),
        .texture = renderer.GetTexture(property::texture),
        .tiling = {renderer.GetFloat(property::tilingX), renderer.GetFloat(property::tilingY)},
        .offset = {renderer.GetFloat(property::offsetX), renderer.GetFloat(property::offsetY)},
    };
    // An opaque material faded by its colour or by "_Alpha" has to blend, and so does glass.
    // `solid` keeps what the material gave, so a faded opaque surface still hides what is drawn
    // behind it later.
    if (surface.blending == Blending::Opaque && (surface.tint.a < 1 || !surface.solid)) {
        surface.blending = Blending::Transparent;
    }
    return surface;
}

LightSource SourceOf(const Light& light) {
    const Object& object = light.GetObject();
    // The range stays infinite, so Strength never cuts a directional light off.
    if (light.kind == Light::Kind::Directional) return {Vec4(-object.Forward(), 0), light.LinearLight()};
    return {Vec4(object.Position(), 1), light.LinearLight(), light.range};
}

/// Roughly how much of a light falls on the nearest part of a box.
float Strength(const LightSource& source, const Bounds& bounds) {
    const Vec3 position = source.place;
    // The clamp finds the box's nearest point, which is the light itself when it is inside. A
    // direction has w = 0, so its distance is 0. A point light of length 2, 3 away and within
    // range, gives 2 / (1 + 9) = 0.2.
    const float distance = source.place.w * glm::distance(position, glm::clamp(position, bounds.min, bounds.max));
    return distance < source.range ? glm::length(source.light) / (1 + distance * distance) : 0;
}

/// Leaves room for smoothed edges, and joins the pieces of a panel or a line of text.
constexpr float reachMargin = 6;

bool Touch(const Rect& a, const Rect& b) {
    // Boxes that merely share an edge touch too.
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}

/// Past this many, sparks strewn over the screen would cost more to sort out than to draw everywhere.
constexpr std::size_t mostPatches = 12;

/// Gathers boxes into as few as cover them, joining those that touch.
class Patches {
public:
    void Add(Rect box) {
        for (auto at = boxes.begin(); at != boxes.end();) {
            if (!Touch(*at, box)) {
                ++at;
                continue;
            }
            box = {glm::min(box.min, at->min), glm::max(box.max, at->max)};
            boxes.erase(at);
            // The grown box may now touch one that was passed before. A box of 0..6 by 3..4 passes
            // one at 0..1 by 0..1, but joining 5..6 by 0..3 makes it 0..6 by 0..4, which covers
            // that one. The erase has also made the old iterator invalid.
            at = boxes.begin();
        }
        boxes.push_back(box);
        // A thirteenth separate box collapses them all into one that covers everything gathered.
        if (boxes.size() <= mostPatches) return;
        for (const Rect& other : boxes) box = {glm::min(box.min, other.min), glm::max(box.max, other.max)};
        boxes = {box};
    }

    std::vector<Rect> Take(Vec2 size) && {
        for (Rect& box : boxes) box = {glm::clamp(box.min, Vec2(0), size), glm::clamp(box.max, Vec2(0), size)};
        // Boxes wholly off the view have shrunk to no area by now. An empty result means that the
        // draws reach no pixel, unlike an absent one in Reach.
        std::erase_if(boxes, [](const Rect& box) { return box.min.x >= box.max.x || box.min.y >= box.max.y; });
        return std::move(boxes);
    }

private:
    std::vector<Rect> boxes;
};

/// The rectangles of pixels that a view's draws may touch, or nothing when some of them reach behind the camera.
std::optional<std::vector<Rect>> Reach(const View& view) {
    Patches patches;
    const bool isInFront = view.ForEachDrawnBox([&](const Rect& box) {
        // Rounds outwards before widening: 10.4..20.2 becomes 4..27.
        patches.Add({glm::floor(box.min) - reachMargin, glm::ceil(box.max) + reachMargin});
    });
    if (!isInFront) return std::nullopt;
    return std::move(patches).Take(Vec2(view.size));
}

}  // namespace

ViewBuilder::ViewBuilder(int meshQuality)
    : meshQuality(meshQuality), environment(Environment::Current()), volume(PostProcessVolume::Current()) {
    for (Component* component : FindAll<Component>()) {
        // Whatever starts running after this is in none of the lists.
        if (!component->IsRunning()) continue;
        if (auto* drawable = dynamic_cast<Drawable*>(component)) drawables.push_back(drawable);
        if (auto* mesh = dynamic_cast<MeshRenderer*>(component)) meshRenderers.push_back(mesh);
        // Lights without intensity are dropped here, so they can't become the key light either.
        if (auto* light = dynamic_cast<Light*>(component); light && light->intensity > 0) lights.push_back(light);
        if (auto* overlay = dynamic_cast<Overlay*>(component)) overlays.push_back(overlay);
    }
    // Overlays of equal order keep the order in which they were found.
    std::ranges::stable_sort(overlays, {}, &Overlay::OverlayOrder);
}

View ViewBuilder::Build(const Camera& camera) const {
    const Object& object = camera.GetObject();
    View view{
        .id = reinterpret_cast<std::uintptr_t>(&camera),
        .target = camera.target,
        .size = camera.PixelSize(),
        .toView = camera.ViewMatrix(),
        .projection = camera.ProjectionMatrix(),
        .eye = camera.orthographic ? Vec4(-object.Forward(), 0) : Vec4(object.Position(), 1),
        .time = float(std::fmod(The<Clock>().Now(), timeWrap)),
    };
    SetSurroundings(view, camera);
    const Light* key = FindKey(camera);
    // Without a key light the view has no shadows, and ChooseLights treats all lights alike.
    if (key) AddShadows(view, camera, *key);
    AddDraws(view, camera, key);
    // Comes last, as it depends on the backdrop or colour set above and walks the finished draws.
    if (!view.StartsAfresh()) view.reach = Reach(view);
    return view;
}

DrawList ViewBuilder::BuildOverlay() const {
    DrawList list;
    for (Overlay* overlay : overlays) Guarded(dynamic_cast<Component*>(overlay), [&] { overlay->DrawOverlay(list); });
    return list;
}

void ViewBuilder::SetSurroundings(View& view, const Camera& camera) const {
    view.fillAbove = environment ? environment->fillAbove.Linear() : plainFill;
    view.fillBelow = environment ? environment->fillBelow.Linear() : plainFill;
    view.exposure = environment ? environment->exposure : 1;

    if (camera.clear == Camera::Clear::Sky && environment) {
        const Sky& sky = environment->sky;
        view.backdrop = {environment->SkyPicture(view.size),
                         environment->skyIntensity,
                         {sky.bottom, sky.middle, sky.top},
                         environment->skyVeil};
        // Other views keep a fog density of 0, as they have no gradient to colour the fog.
        view.fog = environment->fog;
        view.fogCenter = environment->GetObject().Position();
    } else if (camera.clear != Camera::Clear::Depth) {
        // A camera set to the sky also comes here when there is no environment, and gets its plain
        // background.
        view.clearColor = camera.background;
    }

    // The bloom takes the picture's alpha for its own use, so only a picture that covers everything can have effects.
    const bool isOpaque = view.backdrop || (view.clearColor && view.clearColor->a >= 1);
    if (volume && camera.postProcessing && isOpaque) view.effects = *volume;
}

void ViewBuilder::AddDraws(View& view, const Camera& camera, const Light* key) const {
    const auto depthOf = [&](Vec3 point) { return TransformPoint(view.toView, point).z; };
    std::vector<std::pair<DrawOrder, std::variant<MeshDraw, DrawList>>> draws;

    for (const MeshRenderer* renderer : meshRenderers) {
        // Culling comes before Describe, so that no mesh is fetched here for a renderer out of
        // sight.
        if (!Sees(camera, *renderer) || IsOutside(renderer->WorldBounds(), view.projection * view.toView)) continue;
        std::optional<MeshDraw> draw = Describe(*renderer);
        if (!draw) continue;
        ChooseLights(*draw, *renderer, key);
        const bool blends = draw->surface.blending != Blending::Opaque;
        const DrawOrder order{blends, renderer->sortingOrder, depthOf(draw->bounds.Center())};
        draws.emplace_back(order, std::move(*draw));
    }
    for (Drawable* drawable : drawables) {
        // The drawables were gathered from components, so this cast can't throw.
        const auto& component = dynamic_cast<const Component&>(*drawable);
        if (!Sees(camera, component)) continue;
        DrawList list;
        Guarded(&component, [&] { drawable->AddTriangles(list, camera); });
        if (list.IsEmpty()) continue;
        // A list counts as blending whatever it holds, and is placed by its object's position, not
        // by its triangles.
        draws.emplace_back(DrawOrder{true, drawable->SortingOrder(), depthOf(component.GetObject().Position())},
                           std::move(list));
    }

    // Equal keys keep the order of adding, so a mesh goes before a list that ties with it.
    std::ranges::stable_sort(draws, {}, [](const auto& entry) { return entry.first.Key(); });
    for (auto& [order, draw] : draws) view.draws.push_back(std::move(draw));
}

void ViewBuilder::AddShadows(View& view, const Camera& camera, const Light& key) const {
    const Object& object = key.GetObject();
    // Keeps the division below from meeting a zero or negative radius.
    const float radius = std::max(key.shadowRadius, 0.01f);
    const Mat4 turn(glm::mat3_cast(glm::conjugate(object.Rotation())) / radius);
    // Points are moved to the light first, then turned and scaled. With a radius of 10, a point 5
    // metres along the light's direction lands at z = 0.5.
    Shadows shadows{glm::translate(turn, -object.Position()), radius, key.shadowSoftness};

    for (const MeshRenderer* renderer : meshRenderers) {
        // Tests against the light's cube and not the camera's view, as something out of sight can
        // still throw a shadow into it.
        if (!renderer->castsShadows || !Sees(camera, *renderer) || !key.lightLayers.Meets(renderer->lightLayers) ||
            IsOutside(renderer->WorldBounds(), shadows.toLight)) {
            continue;
        }
        std::optional<MeshDraw> draw = Describe(*renderer);
        // SurfaceOf has already turned faded surfaces and glass to blending, so they cast no
        // shadow.
        if (draw && draw->surface.blending == Blending::Opaque) shadows.casters.push_back(std::move(*draw));
    }
    view.shadows = std::move(shadows);
}

const Light* ViewBuilder::FindKey(const Camera& camera) const {
    for (const Light* light : lights) {
        if (light->kind != Light::Kind::Directional || !light->castsShadows) continue;
        for (const MeshRenderer* renderer : meshRenderers) {
            // The first match wins. Layers alone decide, not what is in sight, so turning the
            // camera doesn't change the key light.
            if (Sees(camera, *renderer) && light->lightLayers.Meets(renderer->lightLayers)) return light;
        }
    }
    return nullptr;
}

std::optional<MeshDraw> ViewBuilder::Describe(const MeshRenderer& renderer) const {
    MeshDraw draw{.id = reinterpret_cast<std::uintptr_t>(&renderer),
                  .toWorld = renderer.GetObject().Matrix(),
                  .bounds = renderer.WorldBounds(),
                  .surface = SurfaceOf(renderer)};
    // A wholly transparent surface never asks for its mesh, and so ends as nothing below.
    if (draw.surface.tint.a > 0) Guarded(&renderer, [&] { draw.mesh = renderer.MeshAt(meshQuality); });
    if (!draw.mesh || draw.mesh->indices.empty()) return std::nullopt;
    return draw;
}

void ViewBuilder::ChooseLights(MeshDraw& draw, const MeshRenderer& renderer, const Light* key) const {
    for (const Light* light : lights) {
        if (!light->lightLayers.Meets(renderer.lightLayers)) continue;
        const LightSource source = SourceOf(*light);
        if (light == key) {
            // The key light is kept apart and doesn't count towards maxLights. A renderer that
            // shares no layer with it keeps the default, which gives no light.
            draw.key = source;
            draw.shadowStrength = renderer.receivesShadows ? Clamp01(key->shadowStrength) : 0;
        } else if (Strength(source, draw.bounds) > 0) {
            draw.lights.push_back(source);
        }
    }
    if (draw.lights.size() <= MeshDraw::maxLights) return;
    // Puts the strongest at the box first, so of ten lights the resize drops the two weakest.
    std::ranges::stable_sort(draw.lights, std::greater(),
                             [&](const LightSource& source) { return Strength(source, draw.bounds); });
    draw.lights.resize(MeshDraw::maxLights);
}

}  // namespace engine
