#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/base/OwnedList.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Scene;

/// Whether a search also looks at objects that are not shown.
enum class Hidden { Skip, Include };

/// What stays the same when an object gets a new parent.
enum class Keep { WorldPose, LocalPose };

/// A node of a scene's tree: a named place in space with ordered components.
///
/// Pointers and references to objects and components are good until the frame ends; keep them longer only as a `Ref`.
/// Searches return null or an empty list when nothing fits, match subclasses and interfaces, and go parents first, in
/// sibling order.
class Object final : public Referent {
public:
    /// A new, empty object; without a parent, at the top of the active scene.
    static Object& Create(std::string name, Object* parent = nullptr);
    /// Outside any scene, and so without hooks, until it is attached.
    explicit Object(std::string name);
    Object(const Object&) = delete;
    ~Object() override;
    /// Puts a tree that was built outside into a scene, which creates its components.
    static Object& Attach(std::unique_ptr<Object> tree, Object* parent = nullptr);

    /// A deep copy with the same local pose. References within it lead to their copies; the others are kept.
    Object& Clone(Object* parent = nullptr) const;
    /// With all below it, at the end of the frame in which the delay runs out.
    void Destroy(float delay = 0);

    std::string name;
    std::string tag;
    /// See Layers.h.
    int layer = 0;

    /// Its own switch.
    bool IsActive() const { return active; }
    void SetActive(bool active);
    /// Active, as all its ancestors are, and in a scene.
    bool IsShown() const { return shown; }
    /// Some field of its file points to it or to one of its components.
    bool IsReferenced() const { return referenced; }
    void MarkReferenced() { referenced = true; }

    /// Null while it is being built.
    Scene* GetScene() const;
    Object* Parent() const { return parent; }
    /// Null makes it a top object of its scene. Throws when it would take it out of every scene.
    void SetParent(Object* parent, Keep keep = Keep::WorldPose);
    /// The same as `SetParent` with `Keep::LocalPose` for each pair in turn, but what leaves a parent leaves it at
    /// once, so that thousands of siblings move as quickly as one.
    static void SetParents(std::span<const std::pair<Object*, Object*>> moves);
    /// Copy the list if the loop adds or moves children.
    const std::vector<Object*>& Children() const { return children.Items(); }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    /// True for itself too.
    bool IsWithin(const Object& ancestor) const;
    /// Follows names down from here: "Desk/Drawer".
    Object* FindChild(std::string_view path) const;
    /// Itself and everything below it. Itself is included even when it is hidden.
    std::vector<Object*> Tree(Hidden hidden = Hidden::Skip) const;
    /// Its ancestors' names and its own, for messages.
    std::string Path() const;

    const Pose& LocalPose() const { return local; }
    Vec3 LocalPosition() const { return local.position; }
    Quat LocalRotation() const { return local.rotation; }
    Vec3 LocalEuler() const { return ToEuler(local.rotation); }
    Vec3 LocalScale() const { return local.scale; }
    void SetLocalPose(const Pose& pose);
    void SetLocalPosition(Vec3 position) { SetLocalPose({position, local.rotation, local.scale}); }
    void SetLocalRotation(Quat rotation) { SetLocalPose({local.position, glm::normalize(rotation), local.scale}); }
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 scale) { SetLocalPose({local.position, local.rotation, scale}); }

    /// From its own space to the world's.
    const Mat4& Matrix() const;
    /// Differs from the last reading whenever `Matrix` may.
    std::uint32_t PoseVersion() const;
    Vec3 Position() const { return Matrix()[3]; }
    Quat Rotation() const;
    Vec3 Euler() const { return ToEuler(Rotation()); }
    /// Its scale times its ancestors'.
    Vec3 Scale() const;
    Vec3 Right() const { return Rotation() * axis::right; }
    Vec3 Up() const { return Rotation() * axis::up; }
    Vec3 Forward() const { return Rotation() * axis::forward; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    void LookAt(Vec3 point, Vec3 up = axis::up) { SetRotation(LookRotation(point - Position(), up)); }
    Vec3 ToWorld(Vec3 localPoint) const { return TransformPoint(Matrix(), localPoint); }
    Vec3 ToLocal(Vec3 worldPoint) const;

    const std::vector<Component*>& Components() const { return components.Items(); }
    /// First adds the companions that its class requires. On a shown object it is created at once.
    Component& Add(std::unique_ptr<Component> component);
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Add(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    template <class T>
    T& GetOrAdd() {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }

    template <class T>
    T* Get() const {
        for (Component* component : components) {
            if (T* match = dynamic_cast<T*>(component)) return match;
        }
        return nullptr;
    }
    /// Not a subclass.
    template <class T>
    T* GetExactly() const {
        for (Component* component : components) {
            if (typeid(*component) == typeid(T)) return static_cast<T*>(component);
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetAll() const {
        // A list of one, not a vector: searches on every press and every frame would each cost an allocation.
        Object* const self = const_cast<Object*>(this);
        return ComponentsOf<T>({&self, 1});
    }
    /// On itself or below.
    template <class T>
    T* GetInTree(Hidden hidden = Hidden::Skip) const {
        const std::vector<T*> all = GetAllInTree<T>(hidden);
        return all.empty() ? nullptr : all.front();
    }
    template <class T>
    std::vector<T*> GetAllInTree(Hidden hidden = Hidden::Skip) const {
        return ComponentsOf<T>(Tree(hidden));
    }
    /// On itself or the nearest ancestor that has one.
    template <class T>
    T* GetInParents() const {
        for (const Object* link = this; link; link = link->parent) {
            if (T* found = link->Get<T>()) return found;
        }
        return nullptr;
    }

    template <class T>
    static std::vector<T*> ComponentsOf(std::span<Object* const> objects) {
        std::vector<T*> found;
        for (const Object* object : objects) {
            for (Component* component : object->components) {
                if (T* match = dynamic_cast<T*>(component)) found.push_back(match);
            }
        }
        return found;
    }

private:
    friend class Lifecycle;
    friend class Scenes;

    OwnedList<Object>& Siblings() const;
    /// The top of its tree.
    const Object& Top() const;
    std::unique_ptr<Object> Detach();
    static Object& Link(std::unique_ptr<Object> tree, Object* parent, Scene* scene);
    void MarkMoved();
    void Settle(Keep keep);

    Object* parent = nullptr;
    /// Set only at the top of a tree.
    Scene* scene = nullptr;
    OwnedList<Object> children;
    OwnedList<Component> components;

    Pose local;
    mutable Mat4 matrix{1};
    mutable std::uint32_t poseVersion = 0;
    mutable bool moved = true;

    bool active = true;
    bool shown = false;
    bool referenced = false;
    bool tornDown = false;
};

}  // namespace engine
