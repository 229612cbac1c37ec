/*
 * Gathers helpers for names, bounds, colours, rules and object trees that keep nothing between
 * calls. The bounds and screen helpers wrap the engine's measuring calls and convert the results.
 * The rule helpers walk components and reactors to list what may be called, or who listens to a
 * dispatcher. The tree helpers change an object and what lies below it in place.
 */
#include "core/OrvexUtils.h"

#include <fmt/core.h>

#include "core/MaterialStyle.h"
#include "core/rules/OrvexBehaviour.h"
#include "core/rules/Reactor.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/CanvasInput.h"
#include "engine/canvas/Image.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/render/Camera.h"
#include "engine/render/Measure.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/shapes/Shapes.h"
#include "engine/text/Text.h"
#include "engine/text/Unicode.h"

namespace orvex::OrvexUtils {

using namespace engine;

namespace {

Hidden Including(bool inactive) {
    return inactive ? Hidden::Include : Hidden::Skip;
}

template <class... Kinds>
bool IsOneOf(const Component* component) {
    return (dynamic_cast<const Kinds*>(component) || ...);
}

}  // namespace

std::string GetFormatedId(int id) {
    return fmt::format("{}{}", id <= 9 ? "0" : "", id);
}

std::string GetGameSceneName(int levelId, bool cinematic) {
    return (cinematic ? "Cinematic" : "Level") + GetFormatedId(levelId);
}

std::string CapitalizeFirstCharacter(std::string_view output, bool flag) {
    // Decoded first so that a letter of several bytes changes case whole: "élan" becomes "Élan".
    const std::u32string characters = DecodeUtf8(output);
    if (characters.empty()) return {};
    const std::string first = EncodeUtf8(characters.substr(0, 1));
    return (flag ? ToUpperCase(first) : ToLowerCase(first)) + EncodeUtf8(characters.substr(1));
}

std::string SplitCamelCase(std::string_view input) {
    std::string spaced;
    for (const char c : input) {
        // A run of capitals is split letter by letter, so "ABTest" becomes "A B Test". The bytes
        // of non-ASCII letters fall outside A to Z and pass through unchanged.
        if (!spaced.empty() && c >= 'A' && c <= 'Z') spaced += ' ';
        spaced += c;
    }
    return spaced;
}

std::string ToTitleCase(std::string_view input) {
    // The engine:: prefix is needed: the bare name would find this function and recurse without
    // end.
    return engine::ToTitleCase(input);
}

Bounds GetObjectWorldBounds(const Object& object, bool includeInactive, bool aabb) {
    if (aabb) return WorldBounds(object, Including(includeInactive));
    const OrientedBox box = OrientedBounds(object, Including(includeInactive));
    // These corners lie along the world's axes around the box's centre, so for a turned object
    // they give its size, not the space it fills.
    return {box.center - box.size / 2.f, box.center + box.size / 2.f};
}

Bounds GetObjectModelBounds(const Object& object) {
    return ModelBounds(object);
}

Bounds GetObjectsWorldBounds(const std::vector<Object*>& objects) {
    Bounds all;
    for (const Object* object : objects) all.Add(WorldBounds(*object));
    return all;
}

Rect GetObjectScreenBounds(const Object& object, const Camera& camera, bool includeInactive) {
    const Rect pixels = ScreenBounds(object, camera, Including(includeInactive));
    // On a screen of 1266 x 585 the scale is 2 in both directions, so a pixel at 100 is reported
    // at 200.
    const Vec2 scale = Vec2(Screen::referenceSize) / Vec2(The<Screen>().size);
    return {pixels.min * scale, pixels.max * scale};
}

Vec3 WorldToCanvasPosition(Vec3 point) {
    // The first camera stands in when none is the main one, and at() throws if there are no
    // cameras.
    const Camera& camera = Camera::Main() ? *Camera::Main() : *Camera::All().at(0);
    // The canvas has the screen's shape, so its world positions are the screen's pixels.
    return {Vec2(camera.WorldToViewport(point)) * Vec2(The<Screen>().size), 0};
}

std::array<Vec3, 4> CalculateSymmetricalBezierCurve(Vec3 start, Vec3 final, float curvature) {
    Vec3 bend = (start + final) / 2.f;
    // The bend sits midway in x and z, and a positive curvature puts it below the start by that
    // share of the height difference. From (0, 0) to (4, 2) with curvature 0.5 it is (2, -1).
    bend.y = start.y - std::abs(final.y - start.y) * curvature;
    return {bend, start, final, bend};
}

std::vector<ActionCall> GetReactorMethods(const Object& object) {
    std::vector<ActionCall> candidates;
    for (Component* component : object.Components()) {
        if (!IsOneOf<IReactBehaviour>(component) || !component->GetClass()) continue;
        // Taken by reference, because the call keeps the address of the class's own entry; a copy
        // would be gone after its turn of the loop.
        for (const MethodInfo& method : component->GetClass()->methods) candidates.push_back({component, &method});
    }
    return candidates;
}

std::vector<Reactor*> GetDispatcherReferences(const Dispatcher& dispatcher) {
    const auto listens = [&](const Condition& condition) { return condition.conditionDispatcher == &dispatcher; };
    const auto mentions = [&](const auto& rule) {
        return listens(rule->condition) ||
               std::ranges::any_of(rule->stateConditions, listens, &FlagCondition::condition);
    };
    std::vector<Reactor*> reactors = FindAll<Reactor>(Hidden::Include);
    std::erase_if(reactors, [&](const Reactor* reactor) { return std::ranges::none_of(reactor->events, mentions); });
    return reactors;
}

void SetImageAlpha(Graphic& image, float alpha) {
    image.color.a = alpha;
}

void SetTextAlpha(Text& text, float alpha) {
    text.color.a = alpha;
}

Color ConvertToGrayscale(Color color, float grayScaleStrength) {
    // The weights add up to 1, so at full strength white stays 1 and pure red gives 0.299. A lower
    // strength darkens the grey rather than mixing the colour back in.
    const float gray = (0.299f * color.r + 0.587f * color.g + 0.114f * color.b) * grayScaleStrength;
    return {gray, gray, gray, 1};
}

int IsPointerOverUIObject() {
    for (const PointerHit& hit : CastPointer(The<Input>().Pointer())) {
        if (hit.object->layer == layerUi) return 2;
        if (hit.object->layer == layerUi3d) return 1;
    }
    return 0;
}

void StripObjectComponents(Object& object) {
    std::vector<Component*> components = object.GetAllInTree<Component>();
    // Behaviours go first, while the dispatchers and colliders that they use are still there.
    std::ranges::stable_partition(components, IsOneOf<OrvexBehaviour>);
    for (Component* component : components) {
        // The casts accept derived classes as well, so a subclass of a kept kind stays.
        if (!IsOneOf<MeshRenderer, Shapes, ParticleEffect, MaterialStyle>(component)) component->Destroy();
    }
}

void SetObjectToLayer(Object& object, int layer) {
    for (Object* part : object.Tree(Hidden::Include)) part->layer = layer;
}

void SetObjectToLayer(Object& object, std::string_view layerName) {
    SetObjectToLayer(object, LayerNamed(layerName));
}

void SetObjectToLightLayer(Object& object, LightLayers mask) {
    for (Renderer* renderer : object.GetAllInTree<Renderer>(Hidden::Include)) renderer->lightLayers = mask;
}

void SetObjectToLightLayer(const std::vector<Object*>& objects, LightLayers mask) {
    for (Object* object : objects) SetObjectToLightLayer(*object, mask);
}

void RebindAnimation(Animator& animator) {
    animator.Rebind();
}

}  // namespace orvex::OrvexUtils
