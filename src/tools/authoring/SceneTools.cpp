/*
 * Builds objects and scenes from templates for the authoring tools and runs the connect mode's
 * list of pieces or controllers. Template objects are made in Instantiate, which builds a small
 * `use:` document, attaches the tree and records the origin that OriginOf gives back.
 * SetConnectMode fills the list first with what is connected and then with what is in range; once
 * rows are marked, SaveComponentsChanges applies them and leaves the mode. The list, the modes and
 * the selections are static and shared with the other authoring tools, so they outlast a scene
 * until Reset clears them.
 */
#include "tools/authoring/SceneTools.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include <fmt/core.h>

#include "core/OrvexUtils.h"
#include "core/level/View.h"
#include "core/pieces/BaseComponent.h"
#include "core/pieces/ComponentController.h"
#include "engine/assets/Document.h"
#include "engine/assets/ObjectBuilder.h"
#include "engine/render/Camera.h"
#include "engine/scene/Class.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scenes.h"
#include "tools/authoring/AuthoringLog.h"
#include "tools/authoring/ComponentTools.h"
#include "tools/authoring/EnvironmentTools.h"
#include "tools/authoring/LevelTools.h"
#include "tools/authoring/MiscTools.h"
#include "tools/authoring/SelectionUtils.h"
#include "tools/authoring/ViewTools.h"

namespace orvex {

using namespace engine;

namespace {

/// Every object that the tools have made from a template. An entry whose object is gone is dropped when next looked at.
std::vector<std::pair<Ref<Object>, SceneTools::Origin>> origins;

// "Assets/Templates/Props/Workbench.yaml" becomes "Props/Workbench"; the 1 added to the prefix is
// its slash. An address without either affix comes back unchanged. The result points into the
// caller's text and must not outlive it.
std::string_view WithoutAffixes(std::string_view address) {
    if (address.starts_with(SceneTools::TEMPLATES_PATH)) address.remove_prefix(SceneTools::TEMPLATES_PATH.size() + 1);
    if (address.ends_with(SceneTools::TEMPLATE_POSTFIX)) address.remove_suffix(SceneTools::TEMPLATE_POSTFIX.size());
    return address;
}

}  // namespace

// Hidden objects are searched too, and when several match, the first one found is taken.
Object* SceneTools::FindTransform(std::string_view name) {
    const std::vector<Object*> found = FindObjects(name, Hidden::Include);
    if (found.empty()) {
        AuthoringLog::Write("Object " + std::string(name) + " not found");
        return nullptr;
    }
    return found.front();
}

Object* SceneTools::CreateLevelObject(std::string_view templateName, Object* parent, std::string_view with) {
    return InstantiateTemplate(templateName, parent, with);
}

Object* SceneTools::InstantiateTemplate(std::string_view templateAddress, Object* parent, std::string_view with) {
    const std::string_view address = WithoutAffixes(templateAddress);
    // The object is named after the last part of the address, so "Props/Workbench" gives
    // "Workbench", or "Workbench2" when a sibling already has that name.
    return Instantiate(address, parent, with, FreeName(parent, std::filesystem::path(address).stem()));
}

Object* SceneTools::CreateScene(SceneType type, int id) {
    const bool cinematic = type == SceneType::Cinematic;
    const std::string name = OrvexUtils::GetGameSceneName(id, cinematic);
    if (cinematic) {
        Object* made = Instantiate(Paths::CINEMATIC_TEMPLATE, nullptr, {}, name, false);
        // LevelTools hears of the cinematic only once it has really been made, not when its
        // template failed to build.
        if (made) LevelTools::CinematicCreated(id);
        return made;
    }
    // Doubled braces stand for single ones in fmt, so id 7 gives the YAML map "{id: 7}".
    return Instantiate(Paths::LEVEL_TEMPLATE, nullptr, fmt::format("{{id: {}}}", id), name, false);
}

// Walks from the object up to its top. An inactive object that has a parent ends the walk with
// false, while an inactive top does so only if it also reports IsShown.
bool SceneTools::IsActive(const Object& object) {
    for (const Object* up = &object; up; up = up->Parent()) {
        if (!up->IsActive() && (up->Parent() || up->IsShown())) return false;
    }
    return true;
}

Object* SceneTools::Instantiate(std::string_view templateAddress, Object* parent, std::string_view with,
                                std::string name, bool running) {
    const std::string address(templateAddress);
    // The very text that a scene would say, so that the object is what loading the written scene will give.
    std::string text = "use: " + address + "\n";
    if (!with.empty()) text += "with: " + std::string(with) + "\n";
    try {
        const Value file(Document::Parse("the authoring tools' " + address, text));
        // The tree takes its parent's layer, or layer 0 at the top of the scene.
        std::unique_ptr<Object> tree = ObjectBuilder().Build(std::move(name), file, parent ? parent->layer : 0);
        // Has to come before Attach, so that the tree is already switched off when it joins the
        // scene and none of its hooks are called.
        if (!running) tree->SetActive(false);
        Object& made = Object::Attach(std::move(tree), parent);
        // Entries of destroyed objects are cleared out whenever a new one is added, which keeps
        // the list from growing over a long session.
        std::erase_if(origins, [](const auto& entry) { return !entry.first; });
        origins.emplace_back(&made, Origin{address, std::string(with)});
        return &made;
    } catch (const ContentError& error) {
        // Text that does not parse or a template that does not build ends here before anything is
        // attached or recorded, so the scene stays as it was.
        AuthoringLog::Write(error.what());
        return nullptr;
    }
}

// Destroy alone only marks the object, and the sweep that follows removes it. The reference must
// not be used after this call.
void SceneTools::DestroyNow(Object& object) {
    object.Destroy();
    The<Lifecycle>().DestroyDoomed();
}

void SceneTools::DestroyNow(Component& component) {
    component.Destroy();
    The<Lifecycle>().DestroyDoomed();
}

std::string SceneTools::FreeName(const Object* parent, const std::string& name) {
    const std::vector<Object*> none;
    // Without a parent there are no siblings to compare with, so the name comes back unchanged
    // even if another top object has it.
    const std::vector<Object*>& siblings = parent ? parent->Children() : none;
    const auto taken = [&](const std::string& candidate) {
        return std::ranges::any_of(siblings, [&](const Object* sibling) { return sibling->name == candidate; });
    };
    std::string free = name;
    // Takes the first free number from 2 up, so gaps are filled: beside "Battery" and "Battery3"
    // the next is "Battery2".
    for (int number = 2; taken(free); ++number) free = fmt::format("{}{}", name, number);
    return free;
}

// The pointer leads into the list of origins, so it holds only until the next object is made from
// a template or Reset is called. Copy what has to last longer.
const SceneTools::Origin* SceneTools::OriginOf(const Object& object) {
    const auto entry = std::ranges::find_if(origins, [&](const auto& each) { return each.first == &object; });
    return entry == origins.end() ? nullptr : &entry->second;
}

void SceneTools::FrameObject(const Object& object, Object& camera, Vec2 from) {
    // The cast only fits the list's type; the object is measured and not changed.
    const Bounds bounds = MiscTools::WorldBounds({const_cast<Object*>(&object)});
    const Camera* lens = camera.Get<Camera>();
    const float halfView = glm::radians((lens ? lens->fieldOfView : 60.f) / 2);
    // The sphere round the bounds fits the narrower half of the picture, whichever way it is turned.
    const float aspect = lens ? std::min(lens->Aspect(), 1.f) : 1.f;
    const float radius = glm::length(bounds.Size()) / 2;
    // The distance at which a sphere just touches the edges of the view is its radius over the
    // sine of the half angle. Bounds of 2 by 2 by 1 have a diagonal of 3 and a radius of 1.5, so a
    // 60 degree view at least as wide as it is high gives 1.5 / sin 30 = 3. With an aspect of 0.5
    // the half angle shrinks to about 16 degrees and the distance grows to about 5.4.
    const float distance = radius / std::sin(std::atan(std::tan(halfView) * aspect));
    // The turn comes before the position, which is worked out from the camera's new forward
    // direction.
    camera.SetEuler({from.x, from.y + object.Euler().y, 0});
    camera.SetPosition(bounds.Center() - camera.Forward() * distance);
}

const ClassInfo* SceneTools::GetObjectType(ConnectingType type) {
    switch (type) {
        case ConnectingType::BaseComponent: return &ClassOf<BaseComponent>();
        case ConnectingType::Controller: return &ClassOf<ComponentController>();
        case ConnectingType::None: break;
    }
    return nullptr;
}

std::vector<Component*> SceneTools::GetObjectsInRadius(Vec3 position, float radius, ConnectingType objectType) {
    std::vector<Component*> found;
    const ClassInfo* type = GetObjectType(objectType);
    // ConnectingType::None has no class to look for, so nothing is found.
    if (!type) return found;
    for (Object* object : The<Scenes>().Objects(Hidden::Include)) {
        // The radius itself is outside: with a radius of 2, an object exactly 2 away is not found.
        if (!IsActive(*object) || glm::distance(object->Position(), position) >= radius) continue;
        if (Component* component = type->FindOn(*object)) found.push_back(component);
    }
    return found;
}

// The mode is stored first because both calls at the end read it. Connected rows must be listed
// before those in range, or a connected piece would be listed as new. With None both calls return
// at once, so the list and viewModelType stay as they were and can still be saved.
void SceneTools::SetConnectMode(ConnectingType mode) {
    objectConnectMode = mode;
    ViewTools::viewIsUnselectable = mode == ConnectingType::None;
    SelectionUtils::SetSelectableObjects(ConnectingType::Controller, mode != ConnectingType::None);
    SelectionUtils::SetSelectableObjects(ConnectingType::BaseComponent, mode == ConnectingType::BaseComponent);
    GetConnectedComponents();
    UpdateInRangeComponents();
}

void SceneTools::GetConnectedComponents() {
    if (objectConnectMode == ConnectingType::None) return;
    viewModelType = objectConnectMode;
    // The list is built afresh, so marks that have not been saved are lost here.
    componentListViewModel.clear();
    if (objectConnectMode == ConnectingType::BaseComponent && ViewTools::selectedView) {
        const Ref<ComponentController> controller = ViewTools::selectedView->Controller();
        if (!controller) {
            AuthoringLog::Write("View " + ViewTools::selectedView->GetObject().name +
                                " has no ComponentController to modify");
            return;
        }
        for (const Ref<BaseComponent>& piece : controller->components) {
            if (piece) componentListViewModel.emplace_back(piece.Get());
        }
    } else if (objectConnectMode == ConnectingType::Controller && ComponentTools::selectedBaseComponent) {
        // The other way round: the rows are the controllers that already hold the selected piece.
        for (ComponentController* controller :
             ComponentTools::GetComponentControllers(*ComponentTools::selectedBaseComponent))
            componentListViewModel.emplace_back(controller);
    }
}

void SceneTools::UpdateInRangeComponents() {
    const Component* centre = nullptr;
    if (objectConnectMode == ConnectingType::BaseComponent) centre = ViewTools::selectedView.Get();
    if (objectConnectMode == ConnectingType::Controller) centre = ComponentTools::selectedBaseComponent.Get();
    // Without a selected view or piece there is no point to search around, and the list keeps only
    // what it has.
    if (!centre) return;
    // Controllers found in range are marked to be added at once, while pieces are only offered and
    // wait for a mark.
    AddObjectsToViewModel(GetObjectsInRadius(centre->GetObject().Position(), searchRadius, objectConnectMode),
                          objectConnectMode == ConnectingType::Controller);
}

void SceneTools::AddObjectsToViewModel(const std::vector<Component*>& newObjects, bool autoAdd) {
    for (Component* component : newObjects) {
        // A component that is already listed keeps its row and its marks, so repeating the search
        // with another radius adds only what is missing.
        if (HasRow(*component)) continue;
        ComponentViewModel& row = componentListViewModel.emplace_back(component);
        row.isNew = true;
        row.markAsAdd = autoAdd;
    }
}

void SceneTools::AddSelectedToViewModel() {
    std::vector<Component*> picked;
    // Goes by the type of the rows in the list, not by objectConnectMode, which may already be
    // None.
    if (viewModelType == ConnectingType::BaseComponent) {
        for (const Ref<BaseComponent>& piece : SelectionUtils::selectedComponents) {
            if (piece) picked.push_back(piece.Get());
        }
    } else if (viewModelType == ConnectingType::Controller) {
        for (const Ref<View>& view : SelectionUtils::selectedViews) {
            const Ref<ComponentController> controller = view ? view->Controller() : nullptr;
            // Several selected views can share one controller, which is picked only once.
            if (controller && std::ranges::find(picked, controller.Get()) == picked.end())
                picked.push_back(controller.Get());
        }
    }
    for (Component* component : picked) {
        const auto row = std::ranges::find_if(componentListViewModel,
                                              [&](const auto& each) { return each.objectReference == component; });
        if (row != componentListViewModel.end()) {
            // This also brings back a row that was marked to go, since adding wins over deleting
            // when the changes are saved.
            row->markAsAdd = true;
            continue;
        }
        ComponentViewModel& added = componentListViewModel.emplace_back(component);
        added.isNew = true;
        added.markAsAdd = true;
    }
}

void SceneTools::SaveComponentsChanges() {
    // A row is connected when it was marked so, or was connected already and not marked to go.
    const auto keeps = [](const ComponentViewModel& row) { return row.markAsAdd || (!row.isNew && !row.markAsDelete); };
    // A new row without marks meets neither test, so something that was merely in range is left
    // alone. An old row marked to go is dropped, and one with both marks is kept.
    const auto drops = [](const ComponentViewModel& row) { return row.markAsDelete && !row.markAsAdd; };
    if (viewModelType == ConnectingType::BaseComponent && ViewTools::selectedView) {
        if (const Ref<ComponentController> controller = ViewTools::selectedView->Controller()) {
            for (const ComponentViewModel& row : componentListViewModel) {
                auto* piece = dynamic_cast<BaseComponent*>(row.objectReference.Get());
                if (piece && (keeps(row) || drops(row)))
                    ComponentTools::AddComponentToController(controller.Get(), piece, keeps(row));
            }
        }
    } else if (viewModelType == ConnectingType::Controller && ComponentTools::selectedBaseComponent) {
        for (const ComponentViewModel& row : componentListViewModel) {
            auto* controller = dynamic_cast<ComponentController*>(row.objectReference.Get());
            if (controller && (keeps(row) || drops(row)))
                ComponentTools::AddComponentToController(controller, ComponentTools::selectedBaseComponent.Get(),
                                                         keeps(row));
        }
    }
    componentListViewModel.clear();
    // SetConnectMode does not touch viewModelType when given None, so it is reset here. The list
    // stays empty, because nothing refills it in that mode.
    viewModelType = ConnectingType::None;
    SetConnectMode(ConnectingType::None);
}

bool SceneTools::HasRow(const Component& component) {
    return std::ranges::any_of(componentListViewModel,
                               [&](const ComponentViewModel& row) { return row.objectReference == &component; });
}

// Sets the shared state directly instead of through SetConnectMode, so no list is filled from
// selections that are about to go. The objects in the scene are not destroyed.
void SceneTools::Reset() {
    componentListViewModel.clear();
    searchRadius = 2;
    viewModelType = objectConnectMode = ConnectingType::None;
    ComponentTools::selectedBaseComponent = nullptr;
    ViewTools::selectedView = nullptr;
    ViewTools::viewIsUnselectable = false;
    SelectionUtils::selectableObjects.clear();
    SelectionUtils::selectedComponents.clear();
    SelectionUtils::selectedViews.clear();
    LevelTools::level = nullptr;
    EnvironmentTools::themeSettings.clear();
    EnvironmentTools::currentBase = EnvironmentTools::currentBackground = nullptr;
    EnvironmentTools::baseId = EnvironmentTools::backgroundId = 0;
    EnvironmentTools::baseThemeId = EnvironmentTools::backgroundThemeId = 0;
    // From here on OriginOf gives null even for template objects that still exist, so a room has
    // to be written out before this call.
    origins.clear();
}

}  // namespace orvex
