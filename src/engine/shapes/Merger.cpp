#include "engine/shapes/Merger.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/shapes/Bakery.h"
#include "engine/shapes/Shapes.h"

namespace engine {
namespace {

using Merge = Shapes::Merge;

Merge MergeOf(const Object& object) {
    const Shapes* shapes = object.Get<Shapes>();
    return shapes ? shapes->merge : Merge::Auto;
}

bool LooksPlain(const Object& object) {
    const MeshRenderer* renderer = object.Get<MeshRenderer>();
    return !renderer || renderer->IsPassive();
}

bool NeedsOwnMesh(const Object& object, const Object& holder) {
    if (MergeOf(object) != Merge::Auto) return MergeOf(object) == Merge::Never;
    return object.IsReferenced() || !object.IsActive() || !object.tag.empty() || object.layer != holder.layer ||
           !LooksPlain(holder) || !std::ranges::all_of(object.Components(), &Component::IsPassive);
}

/// What starts shrunk to nothing is baked at the size that it will grow to.
Mat4 BakingMatrix(Pose pose) {
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(pose.scale[axis]) < 1e-4f) pose.scale[axis] = 1;
    }
    return pose.Matrix();
}

}  // namespace

void Merger::MergeTree(Object& top) {
    // What merges alone is merged after the tree around it, so that no level waits on a call for the next.
    for (std::vector<Object*> alone{&top}; !alone.empty();) {
        Merger merger(*alone.back());
        alone.pop_back();
        merger.Collect(alone);
        merger.HandOut();
    }
}

void Merger::Collect(std::vector<Object*>& alone) {
    struct Visit {
        Object* object;
        /// The number of the object whose mesh its parent joins.
        std::size_t parentHolder;
        /// Its place in the tree.
        Mat4 toTop;
    };
    Take(*holders.front(), 0, Mat4(1));
    // Parents first, in sibling order, and each object's holder is settled when it is reached, so that the parts are
    // numbered in that order.
    std::vector<Visit> toVisit;
    const auto plan = [&](const Object& parent, std::size_t holder, const Mat4& toTop) {
        for (Object* child : parent.Children() | std::views::reverse) {
            toVisit.push_back({child, holder, toTop * BakingMatrix(child->LocalPose())});
        }
    };
    plan(*holders.front(), 0, Mat4(1));
    while (!toVisit.empty()) {
        const auto [object, parentHolder, toTop] = toVisit.back();
        toVisit.pop_back();
        std::size_t holder = parentHolder;
        if (MergeOf(*object) == Merge::Alone) {
            alone.push_back(object);
            continue;
        }
        if (NeedsOwnMesh(*object, *holders[parentHolder])) {
            holders.push_back(object);
            recipe.parts.push_back({.toOwnSpace = glm::inverse(toTop)});
            holder = holders.size() - 1;
        }
        Take(*object, holder, toTop);
        plan(*object, holder, toTop);
    }
}

void Merger::Take(Object& object, std::size_t holder, const Mat4& toTop) {
    if (Shapes* shapes = object.Get<Shapes>()) {
        ShapeList& list = holder == 0 ? recipe.scenery : recipe.parts[holder - 1].list;
        list.Append(std::exchange(shapes->written.list, {}), toTop);
        shapes->isHandedOn = true;
    }
    if (const Light* light = object.Get<Light>(); light && light->castsShadows && object.IsActive()) {
        recipe.sun = {Normalized(TransformVector(toTop, -axis::forward)), light->LinearLight()};
    }
    // What has a sky stands upright under it. Anything else may be an item that turns in the hand.
    if (object.Get<Environment>()) recipe.viewpoints = Viewpoints::LevelOrAbove;
}

void Merger::HandOut() {
    // Cameras, views and the like have no shapes, and moving one must not call for a new bake.
    for (std::size_t i = recipe.parts.size(); i-- > 0;) {
        if (!recipe.parts[i].list.shapes.empty()) continue;
        recipe.parts.erase(recipe.parts.begin() + i);
        holders.erase(holders.begin() + i + 1);
    }
    const bool hasScenery = !recipe.scenery.shapes.empty();
    if (!hasScenery && recipe.parts.empty()) return;
    const auto sources = The<Bakery>().Order(std::move(recipe));
    for (std::size_t i = hasScenery ? 0 : 1; i < holders.size(); ++i) {
        holders[i]->GetOrAdd<MeshRenderer>().SetSource(sources[i]);
    }
}

}  // namespace engine
