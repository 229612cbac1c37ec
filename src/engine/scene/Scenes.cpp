/*
 * Loads, unloads and searches scenes. A load waits in the world's queue, builds its tree outside
 * any scene and only then links it in. An unload merely sets a flag, which hides the scene from
 * the lookups that go through `Loaded`; `DoomUnloading` then destroys its roots, and
 * `DropUnloaded` lets go of the scene once no root is left.
 */
#include "engine/scene/Scenes.h"

#include "engine/assets/ContentError.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/scene/Lifecycle.h"

namespace engine {
namespace {

// Compares whole names from the last one upwards: for "Desk/Drawer" the object must be named
// Drawer and its parent Desk. Running out of parents before names is a mismatch.
bool PathEndsWith(const Object& object, std::string_view path) {
    const std::size_t slash = path.rfind('/');
    if (slash == path.npos) return object.name == path;
    return object.name == path.substr(slash + 1) && object.Parent() &&
           PathEndsWith(*object.Parent(), path.substr(0, slash));
}

}  // namespace

void Scenes::Load(std::string name) {
    World::Current().Post(this, [this, name = std::move(name)] {
        // An earlier load of this frame may have unloaded something in its hooks.
        The<Lifecycle>().DestroyDoomed();
        try {
            LoadNow(name);
        } catch (const ContentError& error) {
            log::Error("{}", error.what());
            OnLoadFailed.Raise(name);
        }
    });
}

Scene& Scenes::LoadNow(const std::string& name) {
    // Building comes first: when it throws, no scene has been added yet.
    std::unique_ptr<Object> tree = BuildScene(name);
    Scene& scene = scenes.Add(std::make_unique<Scene>(name));
    The<Lifecycle>().Refresh(Object::Link(std::move(tree), nullptr, &scene));
    Guarded(nullptr, [&] { OnLoaded.Raise(scene); });
    return scene;
}

void Scenes::Unload(Scene& scene) {
    scene.unloading = true;
}

void Scenes::UnloadAll() {
    for (Scene* scene : scenes) Unload(*scene);
}

std::vector<Scene*> Scenes::Loaded() const {
    std::vector<Scene*> loaded = scenes.Items();
    std::erase_if(loaded, [](const Scene* scene) { return scene->unloading; });
    return loaded;
}

Scene* Scenes::Find(std::string_view name) const {
    for (Scene* scene : Loaded()) {
        if (scene->name == name) return scene;
    }
    return nullptr;
}

Scene& Scenes::Active() {
    // A chosen scene that is unloading may still exist, so a live reference alone is not enough.
    if (chosen && !chosen->unloading) return *chosen;
    const std::vector<Scene*> loaded = Loaded();
    // The scene made here stays in the list, so the next call finds it instead of making another.
    return loaded.empty() ? scenes.Add(std::make_unique<Scene>("Untitled")) : *loaded.front();
}

std::vector<Object*> Scenes::Objects(Hidden hidden) const {
    std::vector<Object*> objects;
    for (const Scene* scene : Loaded()) {
        for (const Object* root : scene->roots) {
            // `Tree` includes its starting object even when that is hidden, so an inactive root
            // has to be skipped here.
            if (!root->IsActive() && hidden == Hidden::Skip) continue;
            const std::vector<Object*> tree = root->Tree(hidden);
            objects.insert(objects.end(), tree.begin(), tree.end());
        }
    }
    return objects;
}

void Scenes::DoomUnloading() {
    for (const Scene* scene : scenes) {
        if (!scene->unloading) continue;
        for (Object* root : scene->roots) {
            if (!root->tornDown) root->Destroy();
        }
    }
}

void Scenes::DropUnloaded() {
    const auto isGone = [](const Scene* scene) { return scene->unloading && scene->Roots().empty(); };
    // Taking a scene out changes the list, so each search starts again from the beginning.
    for (auto gone = scenes.begin(); (gone = std::ranges::find_if(scenes, isGone)) != scenes.end();)
        scenes.Take(**gone);
}

std::vector<Object*> FindObjects(std::string_view path, Hidden hidden) {
    std::vector<Object*> found = The<Scenes>().Objects(hidden);
    std::erase_if(found, [&](const Object* object) { return !PathEndsWith(*object, path); });
    return found;
}

}  // namespace engine
