#pragma once

#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace engine {

/// The objects that are loaded and unloaded together. Its file's own object is the first of its roots.
class Scene : public Referent {
public:
    explicit Scene(std::string name) : name(std::move(name)) {}

    const std::string& Name() const { return name; }
    const std::vector<Object*>& Roots() const { return roots.Items(); }
    bool IsUnloading() const { return unloading; }

private:
    friend class Object;
    friend class Scenes;

    std::string name;
    OwnedList<Object> roots;
    bool unloading = false;
};

/// The loaded scenes. Loading always adds to them.
class Scenes : public Referent {
public:
    /// After a scene's created hooks and before its started hooks.
    Event<Scene&> OnLoaded;
    /// After the mistake has been logged, with the scene's name.
    Event<const std::string&> OnLoadFailed;

    /// Loads Scenes/NAME.yaml at the start of the next frame, when whatever was unloaded in this one is gone.
    void Load(std::string name);
    /// For a program's first scene. Throws `ContentError`, leaving nothing behind.
    Scene& LoadNow(const std::string& name);
    /// Hides it from searches at once, and destroys it at the end of the frame.
    void Unload(Scene& scene);
    void UnloadAll();

    /// In the order they were loaded, without those that are unloading.
    std::vector<Scene*> Loaded() const;
    Scene* Find(std::string_view name) const;

    /// The scene that gets new objects and sets the sky: the chosen one while it lasts, else the oldest. When there is
    /// none, an empty one is made.
    Scene& Active();
    void SetActive(Scene& scene) { chosen = &scene; }

    /// Every object of the loaded scenes.
    std::vector<Object*> Objects(Hidden hidden = Hidden::Skip) const;

private:
    friend class Lifecycle;

    void DoomUnloading();
    void DropUnloaded();

    OwnedList<Scene> scenes;
    Ref<Scene> chosen;
};

/// Every component of that class or interface in the loaded scenes.
template <class T>
std::vector<T*> FindAll(Hidden hidden = Hidden::Skip) {
    std::vector<T*> found = Object::ComponentsOf<T>(The<Scenes>().Objects(hidden));
    std::erase_if(found, [](T* match) { return dynamic_cast<Component&>(*match).IsRetired(); });
    return found;
}

template <class T>
T* FindFirst(Hidden hidden = Hidden::Skip) {
    const std::vector<T*> all = FindAll<T>(hidden);
    return all.empty() ? nullptr : all.front();
}

/// The objects whose path ends in these names: "Drawer", "Desk/Drawer", "Level60/Desk/Drawer".
std::vector<Object*> FindObjects(std::string_view path, Hidden hidden = Hidden::Skip);

}  // namespace engine
