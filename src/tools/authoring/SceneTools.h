#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"
#include "tools/authoring/AuthoringTypes.h"

namespace engine {
class ClassInfo;
class Object;
}  // namespace engine

namespace orvex {

/// The level scene's layout as the authoring tools find it, the making of objects from templates, and the connect mode,
/// in which a designer edits which pieces belong to which controller.
///
/// Objects come from the templates of Assets/Templates exactly as the scene loader makes a `use:`, and each remembers
/// what it was made from, so that `LevelWriter` can write it back as one line.
class SceneTools {
public:
    static constexpr std::string_view TEMPLATES_PATH = "Assets/Templates";
    static constexpr std::string_view TEMPLATE_POSTFIX = ".yaml";
    /// The largest radius that the connect mode offers.
    static constexpr float MAX_SEARCH_RADIUS = 50;

    /// What a template object was made from: the template's address and the `with` map that it was given, as written.
    struct Origin {
        std::string address;
        std::string with;
    };

    static inline std::vector<ComponentViewModel> componentListViewModel;
    static inline float searchRadius = 2;
    static inline ConnectingType viewModelType = ConnectingType::None;
    static inline ConnectingType objectConnectMode = ConnectingType::None;

    /// The scene object of that name, or a path ending in it; none, and a line in the authoring log, when there is
    /// none.
    static engine::Object* FindTransform(std::string_view name);

    /// A new object of a template of Assets/Templates, such as "Props/Workbench", under `parent` (at the top of the
    /// active scene without one). `with` is a YAML map of its parameters. A template that cannot be built is logged
    /// and gives none.
    static engine::Object* CreateLevelObject(std::string_view templateName, engine::Object* parent,
                                             std::string_view with = {});
    /// The same for a template's whole address, "Assets/Templates/Props/Workbench.yaml".
    static engine::Object* InstantiateTemplate(std::string_view templateAddress, engine::Object* parent,
                                               std::string_view with = {});
    /// A new level or cinematic scene of that id, from `Paths::LEVEL_TEMPLATE` or `Paths::CINEMATIC_TEMPLATE`, at the
    /// top of the active scene and named as its scene file will be: "Level07", "Cinematic02". Like a scene open in an
    /// editor, it does not run: its top is switched off, so that none of its hooks are called while it is put together.
    static engine::Object* CreateScene(SceneType type, int id);
    /// Switched on, it and all above it, not counting the top of a scene that is not running.
    static bool IsActive(const engine::Object& object);
    /// The tools work between frames, as an editor does, so what they destroy goes at once rather than at the end of a
    /// frame.
    static void DestroyNow(engine::Object& object);
    static void DestroyNow(engine::Component& component);
    /// A name for a new object below `parent` that none of its children has: "Battery", "Battery2"...
    static std::string FreeName(const engine::Object* parent, const std::string& name);
    /// Null for an object that the tools did not make from a template.
    static const Origin* OriginOf(const engine::Object& object);

    /// Turns `camera` (which looks along its +z) so that it sees the whole of the object from `from` (degrees down,
    /// and round from the object's front), as the editor's view would frame it.
    static void FrameObject(const engine::Object& object, engine::Object& camera, engine::Vec2 from = {25, -45});
    /// The same, for an object just made from a template.
    static void FrameTemplateObject(const engine::Object& object, engine::Object& camera) {
        FrameObject(object, camera);
    }

    static const engine::ClassInfo* GetObjectType(ConnectingType type);
    /// A component of that type of every shown object nearer to `position` than `radius`.
    static std::vector<engine::Component*> GetObjectsInRadius(engine::Vec3 position, float radius,
                                                              ConnectingType objectType);

    static void SetConnectMode(ConnectingType mode);
    static void GetConnectedComponents();
    static void UpdateInRangeComponents();
    static void AddSelectedToViewModel();
    static void AddObjectsToViewModel(const std::vector<engine::Component*>& newObjects, bool autoAdd);
    static void SaveComponentsChanges();

    /// Forgets the connect mode, the selections and the cached level, as when a designer opens another scene.
    static void Reset();

private:
    static engine::Object* Instantiate(std::string_view templateAddress, engine::Object* parent, std::string_view with,
                                       std::string name, bool running = true);
    static bool HasRow(const engine::Component& component);
};

}  // namespace orvex
