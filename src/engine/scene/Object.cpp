#include "engine/scene/Object.h"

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

void CollectTree(Object& object, Hidden hidden, std::vector<Object*>& tree) {
    tree.push_back(&object);
    for (Object* child : object.Children()) {
        if (child->IsActive() || hidden == Hidden::Include) CollectTree(*child, hidden, tree);
    }
}

}  // namespace

Object::Object(std::string name) : name(std::move(name)) {}

Object& Object::Create(std::string name, Object* parent) {
    auto object = std::make_unique<Object>(std::move(name));
    if (parent) object->layer = parent->layer;
    return Attach(std::move(object), parent);
}

Object& Object::Attach(std::unique_ptr<Object> tree, Object* parent) {
    Object& object = Link(std::move(tree), parent, parent ? nullptr : &The<Scenes>().Active());
    object.Settle(Keep::LocalPose);
    return object;
}

Object& Object::Link(std::unique_ptr<Object> tree, Object* parent, Scene* scene) {
    tree->parent = parent;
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
    return parent ? parent->GetScene() : scene;
}

void Object::SetParent(Object* newParent, Keep keep) {
    if (newParent == parent) return;
    if (newParent && newParent->IsWithin(*this)) throw std::logic_error(Path() + " cannot be put under itself");
    // Out of every scene its components would go on running, and be freed unseen with their new parent.
    if (newParent && !newParent->GetScene() && GetScene())
        throw std::logic_error(
            fmt::format("{} cannot leave its scene for {}, which is in none", Path(), newParent->Path()));
    const Pose world{Position(), Rotation(), Scale()};
    Scene* const oldScene = GetScene();
    Link(Detach(), newParent, oldScene);
    if (keep == Keep::WorldPose) {
        SetPosition(world.position);
        SetRotation(world.rotation);
        SetLocalScale(parent ? Divided(world.scale, parent->Scale()) : world.scale);
    }
    Settle(keep);
}

void Object::Settle(Keep keep) {
    if (!GetScene()) return;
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
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

Object* Object::FindChild(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (Object* child : children) {
        if (child->name != path.substr(0, slash)) continue;
        return slash == path.npos ? child : child->FindChild(path.substr(slash + 1));
    }
    return nullptr;
}

std::vector<Object*> Object::Tree(Hidden hidden) const {
    std::vector<Object*> tree;
    CollectTree(const_cast<Object&>(*this), hidden, tree);
    return tree;
}

std::string Object::Path() const {
    return parent ? parent->Path() + '/' + name : name;
}

void Object::SetLocalPose(const Pose& pose) {
    local = pose;
    MarkMoved();
}

void Object::MarkMoved() {
    // Below a marked object everything is marked, since reading a matrix reads its parent's.
    if (std::exchange(moved, true)) return;
    for (Object* child : children) child->MarkMoved();
}

const Mat4& Object::Matrix() const {
    if (std::exchange(moved, false)) {
        matrix = parent ? parent->Matrix() * local.Matrix() : local.Matrix();
        ++poseVersion;
    }
    return matrix;
}

std::uint32_t Object::PoseVersion() const {
    Matrix();
    return poseVersion;
}

Quat Object::Rotation() const {
    return parent ? parent->Rotation() * local.rotation : local.rotation;
}

Vec3 Object::Scale() const {
    return parent ? parent->Scale() * local.scale : local.scale;
}

void Object::SetPosition(Vec3 position) {
    SetLocalPosition(parent ? parent->ToLocal(position) : position);
}

void Object::SetRotation(Quat rotation) {
    SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation);
}

Vec3 Object::ToLocal(Vec3 worldPoint) const {
    const Vec3 inParent = parent ? parent->ToLocal(worldPoint) : worldPoint;
    return Divided(glm::conjugate(local.rotation) * (inParent - local.position), local.scale);
}

Component& Object::Add(std::unique_ptr<Component> component) {
    if (const ClassInfo* info = component->GetClass()) {
        for (const ClassInfo* companion : info->companions) {
            if (!companion->FindOn(*this)) Add(companion->makeComponent());
        }
    }
    component->object = this;
    Component& added = components.Add(std::move(component));
    The<Lifecycle>().Create(added);
    The<Lifecycle>().Switch(added);
    return added;
}

}  // namespace engine
