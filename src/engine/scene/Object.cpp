/*
 * Keeps the object tree, in which an object belongs to its parent or, as a root, to a scene, and
 * works out poses from it. A new place in the tree is set by Link, which also marks the matrices
 * stale; Settle then tells the components and lets Lifecycle show or hide them, but only inside a
 * scene. World matrices are cached and brought up to date when read, whereas world rotation and
 * scale are multiplied anew along the line of ancestors.
 */
#include "engine/scene/Object.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <ranges>
#include <unordered_map>
#include <unordered_set>

#include <fmt/core.h>
#include <glm/matrix.hpp>

#include "engine/scene/ClassInfo.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

/// Division that leaves a flattened axis at zero, so that things scaled to nothing never turn into NaN.
Vec3 Divided(Vec3 value, Vec3 by) {
    for (int i = 0; i < 3; ++i) value[i] = by[i] == 0 ? 0 : value[i] / by[i];
    return value;
}

/// The walks up and down a tree keep the objects still to visit here rather than in a call for each level, and a
/// tree of a usual depth needs no allocation.
template <class T>
class ObjectStack {
public:
    bool IsEmpty() const { return count == 0; }
    std::size_t Size() const { return count; }
    T* operator[](std::size_t i) const { return i < near.size() ? near[i] : far[i - near.size()]; }

    void Push(T* object) {
        if (count < near.size()) {
            near[count] = object;
        } else {
            far.push_back(object);
        }
        ++count;
    }
    T* Pop() {
        T* last = (*this)[--count];
        // The count is already lowered here: popping the 33rd object leaves 32, which means that
        // it lay in `far`.
        if (count >= near.size()) far.pop_back();
        return last;
    }

private:
    std::array<T*, 32> near;
    std::vector<T*> far;
    std::size_t count = 0;
};

/// From the object to the top of its tree.
ObjectStack<const Object> LineUp(const Object& object) {
    ObjectStack<const Object> line;
    // The object itself is at index 0 and the top of the tree comes last, so popping goes from the
    // top down.
    for (const Object* link = &object; link; link = link->Parent()) line.Push(link);
    return line;
}

}  // namespace

Object::Object(std::string name) : name(std::move(name)) {}

Object::~Object() {
    // In the order that members would go, components first and then each child with all below it, but without a
    // nested call for each level of a deep chain.
    components = {};
    std::vector<std::unique_ptr<Object>> toFree = children.TakeAll();
    // Reversed so that the first child is at the back, where the loop takes from.
    std::ranges::reverse(toFree);
    while (!toFree.empty()) {
        const std::unique_ptr<Object> next = std::move(toFree.back());
        toFree.pop_back();
        // Stripped of its children, `next` is freed at the end of this pass without its destructor
        // going any deeper.
        std::vector<std::unique_ptr<Object>> below = next->children.TakeAll();
        std::ranges::move(below | std::views::reverse, std::back_inserter(toFree));
    }
}

Object& Object::Create(std::string name, Object* parent) {
    auto object = std::make_unique<Object>(std::move(name));
    if (parent) object->layer = parent->layer;
    return Attach(std::move(object), parent);
}

Object& Object::Attach(std::unique_ptr<Object> tree, Object* parent) {
    // Only an object without a parent needs a scene of its own, and it gets the active one.
    Object& object = Link(std::move(tree), parent, parent ? nullptr : &The<Scenes>().Active());
    object.Settle(Keep::LocalPose);
    return object;
}

Object& Object::Link(std::unique_ptr<Object> tree, Object* parent, Scene* scene) {
    tree->parent = parent;
    // Only roots hold a scene; for the others `GetScene` climbs to the top. Both pointers must be
    // set before `Siblings` is called, since it picks the list by them.
    tree->scene = parent ? nullptr : scene;
    tree->MarkMoved();
    OwnedList<Object>& siblings = tree->Siblings();
    return siblings.Add(std::move(tree));
}

OwnedList<Object>& Object::Siblings() const {
    if (!parent && !scene) throw std::logic_error(name + " is in no scene");
    return parent ? parent->children : scene->roots;
}

std::unique_ptr<Object> Object::Detach() {
    return Siblings().Take(*this);
}

void Object::Destroy(float delay) {
    if (delay > 0) {
        The<Scheduler>().Call(*this, {}, delay, std::nullopt, [this] { Destroy(); });
    } else {
        The<Lifecycle>().Doom(*this);
    }
}

void Object::SetActive(bool active) {
    if (std::exchange(this->active, active) != active) The<Lifecycle>().Refresh(*this);
}

Scene* Object::GetScene() const {
    return Top().scene;
}

const Object& Object::Top() const {
    const Object* top = this;
    while (top->parent) top = top->parent;
    return *top;
}

void Object::SetParent(Object* newParent, Keep keep) {
    if (newParent == parent) return;
    // `IsWithin` counts the object itself, so this also refuses an object as its own parent. Both
    // checks come before anything is moved, so a refusal leaves the tree as it was.
    if (newParent && newParent->IsWithin(*this)) throw std::logic_error(Path() + " cannot be put under itself");
    // Out of every scene its components would go on running, and be freed unseen with their new parent.
    if (newParent && !newParent->GetScene() && GetScene())
        throw std::logic_error(
            fmt::format("{} cannot leave its scene for {}, which is in none", Path(), newParent->Path()));
    // Read while the old parents still apply; after `Link` the same calls would answer for the new
    // ones.
    const Pose world{Position(), Rotation(), Scale()};
    Scene* const oldScene = GetScene();
    Link(Detach(), newParent, oldScene);
    if (keep == Keep::WorldPose) {
        SetPosition(world.position);
        SetRotation(world.rotation);
        // A world scale of 6 under a parent scaled by 2 becomes a local scale of 3.
        SetLocalScale(parent ? Divided(world.scale, parent->Scale()) : world.scale);
    }
    Settle(keep);
}

// Moves many objects with their local poses kept. Each old sibling list is swept once however many
// leave it, so taking 1000 children from one parent needs one pass, not 1000 searches.
void Object::SetParents(std::span<const std::pair<Object*, Object*>> moves) {
    std::unordered_set<const Object*> leaving;
    leaving.reserve(moves.size());
    std::unordered_set<OwnedList<Object>*> lists;
    for (const auto& [object, parent] : moves) {
        if (parent == object->parent) continue;
        // Thrown before anything is taken out, so the tree is still whole.
        if (!leaving.insert(object).second) throw std::logic_error(object->Path() + " is moved twice");
        lists.insert(&object->Siblings());
    }
    std::unordered_map<const Object*, std::unique_ptr<Object>> taken;
    taken.reserve(leaving.size());
    for (OwnedList<Object>* list : lists) {
        for (auto& object : list->TakeEach([&](const Object* item) { return leaving.contains(item); })) {
            taken.emplace(object.get(), std::move(object));
        }
    }
    // Those still to come keep their old parents, so each check sees the tree as moving them one by one would. After
    // a mistake the rest go back where they were.
    std::string mistake;
    for (const auto& [object, parent] : moves) {
        const auto alone = taken.find(object);
        // Those that already had the wanted parent were never taken out.
        if (alone == taken.end()) continue;
        Scene* const oldScene = object->GetScene();
        // For siblings A and B, moving A under B fits; moving B under A afterwards does not,
        // because A is within B by then. Once there is a mistake nothing fits any more, and the
        // moves made before it stand.
        const bool fits = mistake.empty() && (parent || oldScene) &&
                          !(parent && (parent->IsWithin(*object) || (!parent->GetScene() && oldScene)));
        if (!fits && mistake.empty()) {
            mistake = fmt::format("{} cannot be put under {}", object->Path(), parent ? parent->Path() : "no parent");
        }
        Link(std::move(alone->second), fits ? parent : object->parent, oldScene);
        if (fits) object->Settle(Keep::LocalPose);
    }
    // Thrown only now that every object is linked again; any still in `taken` would be freed with
    // it.
    if (!mistake.empty()) throw std::logic_error(mistake);
}

void Object::Settle(Keep keep) {
    // A tree outside every scene gets no hooks; they come when it is put into one.
    if (!GetScene()) return;
    // Hidden objects are told too, and before `Refresh` can call `Created` or `Enabled`.
    for (Component* component : GetAllInTree<Component>(Hidden::Include)) component->Reparented(keep);
    The<Lifecycle>().Refresh(*this);
}

int Object::SiblingIndex() const {
    return Siblings().IndexOf(*this);
}

void Object::SetSiblingIndex(int index) {
    Siblings().Move(*this, index);
}

bool Object::IsWithin(const Object& ancestor) const {
    for (const Object* link = this; link; link = link->parent) {
        if (link == &ancestor) return true;
    }
    return false;
}

Object* Object::FindChild(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (Object* child : children) {
        if (child->name != path.substr(0, slash)) continue;
        // Only the first child of a matching name is followed. For `Door/Hinge` that is the first
        // `Door`, which is then asked for `Hinge`; a second `Door` is not tried.
        return slash == path.npos ? child : child->FindChild(path.substr(slash + 1));
    }
    return nullptr;
}

std::vector<Object*> Object::Tree(Hidden hidden) const {
    std::vector<Object*> tree;
    // Parents first, in sibling order.
    ObjectStack<Object> toCome;
    // The starting object is in the result even when it is inactive itself.
    toCome.Push(const_cast<Object*>(this));
    while (!toCome.IsEmpty()) {
        Object* object = toCome.Pop();
        tree.push_back(object);
        for (Object* child : object->Children() | std::views::reverse) {
            // Leaving out an inactive child leaves out all below it as well.
            if (child->IsActive() || hidden == Hidden::Include) toCome.Push(child);
        }
    }
    return tree;
}

std::string Object::Path() const {
    const ObjectStack<const Object> line = LineUp(*this);
    std::string path = line[line.Size() - 1]->name;
    // Counts down from just below the top to the object itself at 0, giving `House/Door/Hinge` for
    // a hinge in a door in a house.
    for (std::size_t i = line.Size() - 1; i-- > 0;) (path += '/') += line[i]->name;
    return path;
}

void Object::SetLocalPose(const Pose& pose) {
    local = pose;
    MarkMoved();
}

void Object::MarkMoved() {
    // Below a marked object everything is marked, since reading a matrix reads its parent's.
    if (std::exchange(moved, true)) return;
    ObjectStack<Object> toMark;
    for (Object* child : children) toMark.Push(child);
    while (!toMark.IsEmpty()) {
        Object* object = toMark.Pop();
        // A branch that is marked already is marked all the way down, so it needs no second walk.
        if (std::exchange(object->moved, true)) continue;
        for (Object* child : object->children) toMark.Push(child);
    }
}

const Mat4& Object::Matrix() const {
    if (!moved) return matrix;
    // Every marked ancestor is worked out on the way down from the nearest one that is up to date.
    ObjectStack<const Object> stale;
    // The climb can stop at the first unmarked ancestor, since nothing above an unmarked object is
    // marked.
    for (const Object* link = this; link && link->moved; link = link->parent) stale.Push(link);
    while (!stale.IsEmpty()) {
        const Object* object = stale.Pop();
        object->matrix = object->parent ? object->parent->matrix * object->local.Matrix() : object->local.Matrix();
        object->moved = false;
        // Counts recalculations, not moves: two moves with no read in between raise it by one.
        ++object->poseVersion;
    }
    return matrix;
}

std::uint32_t Object::PoseVersion() const {
    // Without this a pending move would not show in the number yet.
    Matrix();
    return poseVersion;
}

Quat Object::Rotation() const {
    ObjectStack<const Object> line = LineUp(*this);
    // Multiplied from the top down, as the order of rotations matters. Taking them from the poses
    // instead of the matrix keeps scale out of the result.
    Quat rotation = line.Pop()->local.rotation;
    while (!line.IsEmpty()) rotation = rotation * line.Pop()->local.rotation;
    return rotation;
}

Vec3 Object::Scale() const {
    ObjectStack<const Object> line = LineUp(*this);
    Vec3 scale = line.Pop()->local.scale;
    while (!line.IsEmpty()) scale = scale * line.Pop()->local.scale;
    return scale;
}

void Object::SetPosition(Vec3 position) {
    SetLocalPosition(parent ? parent->ToLocal(position) : position);
}

void Object::SetRotation(Quat rotation) {
    // The conjugate undoes a unit rotation. Under a parent turned by 90 degrees, a wanted 120
    // about the same axis becomes a local 30.
    SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation);
}

Vec3 Object::ToLocal(Vec3 worldPoint) const {
    Vec3 point = worldPoint;
    for (ObjectStack<const Object> line = LineUp(*this); !line.IsEmpty();) {
        const Object& link = *line.Pop();
        // Undoes position, rotation and scale of one link, in that order. With a link at x = 10
        // scaled by 2, a world x of 14 becomes 2. Going link by link also works for a scale of
        // zero, where a matrix would have no inverse.
        point = Divided(glm::conjugate(link.local.rotation) * (point - link.local.position), link.local.scale);
    }
    return point;
}

Component& Object::Add(std::unique_ptr<Component> component) {
    if (const ClassInfo* info = component->GetClass()) {
        for (const ClassInfo* companion : info->companions) {
            // Companions go on first, so they are there when this component's hooks run. The call
            // brings in their own companions the same way.
            if (!companion->FindOn(*this)) Add(companion->makeComponent());
        }
    }
    component->object = this;
    Component& added = components.Add(std::move(component));
    // On an object that is not shown, both calls do nothing, and `Refresh` makes up for them when
    // it is.
    The<Lifecycle>().Create(added);
    The<Lifecycle>().Switch(added);
    return added;
}

}  // namespace engine
