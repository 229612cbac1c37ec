/*
 * Builds views and cutscenes from templates and places their cameras so that the selected objects
 * are framed. Create centres the new object on the objects' bounds and lets FitPose find the
 * distance; a view then also gets its finger size and, if its template has an opener, a way in
 * from the parent view or the level. AddCamera works on selectedView, which UpdateSelectedView
 * takes from the lists in SelectionUtils, so those must be up to date first.
 */
#include "tools/authoring/ViewTools.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "core/OrvexUtils.h"
#include "core/level/Level.h"
#include "core/level/View.h"
#include "core/level/ViewMember.h"
#include "core/pieces/ComponentController.h"
#include "core/pieces/OpenView.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Class.h"
#include "tools/authoring/ComponentTools.h"
#include "tools/authoring/LevelTools.h"
#include "tools/authoring/MiscTools.h"
#include "tools/authoring/SceneTools.h"
#include "tools/authoring/SelectionUtils.h"

namespace orvex {

using namespace engine;

namespace {

/// Of what a view's pose sees from top to bottom, the share that the framed objects fill.
constexpr float frameFill = 0.8f;
/// As for the views of `Rooms/View`: the metres that a fingertip covers, for each metre of the pose's distance.
constexpr float fingerPerMetre = 0.031f;

/// Moves the first pose below the object back until it sees the whole of a sphere round the bounds.
float FitPose(Object& shot, const Bounds& bounds) {
    Camera* camera = shot.GetInTree<Camera>(Hidden::Include);
    if (!camera) return 0;
    const float halfView = glm::radians(camera->fieldOfView / 2);
    // The radius is half the bounds' diagonal. The sine sets the edge of the sight cone against
    // the sphere; with the tangent, the sphere would stick out. For a diagonal of 4 and a field of
    // view of 60 degrees, this is 2 / 0.8 / 0.5 = 5.
    const float distance = glm::length(bounds.Size()) / 2 / frameFill / std::sin(halfView);
    camera->GetObject().SetLocalPosition({0, 0, -distance});
    return distance;
}

}  // namespace

Object* ViewTools::Create(const std::vector<Object*>& selectedObjects, std::string_view nameInput, ViewType viewType,
                          View* parentView) {
    // Refused before anything is instantiated, so the scene stays as it was.
    if (selectedObjects.empty() || (viewType == ViewType::Subview && !parentView)) return nullptr;
    const bool isCutscene = viewType == ViewType::Cutscene;
    Object* root = SceneTools::FindTransform(isCutscene ? CUTSCENES_ROOT : VIEWS_ROOT);
    if (!root) return nullptr;
    Object* made = SceneTools::InstantiateTemplate(isCutscene ? CUTSCENE_TEMPLATE : VIEW_TEMPLATE, root);
    if (!made) return nullptr;
    made->name = FormatViewName(nameInput, isCutscene ? "Cutscene" : "View");

    const Bounds bounds = MiscTools::WorldBounds(selectedObjects);
    made->SetPosition(bounds.Center());
    // A view's camera is searched for below its "Shot" child, which the template must have; a
    // cutscene's is searched for from its root.
    const float distance = FitPose(isCutscene ? *made : *made->FindChild("Shot"), bounds);
    if (isCutscene) return made;

    auto& view = *made->Get<View>();
    view.parentView = parentView;
    if (auto* controller = made->Get<ComponentController>()) controller->fingerSize = distance * fingerPerMetre;
    if (Object* opener = made->FindChild("Opener")) {
        opener->SetPosition(bounds.Center());
        opener->Get<BoxCollider>()->SetSize(bounds.Size());
        // The opener leads into the new view, so it belongs to the parent and not to the view
        // itself. Its piece likewise goes to the parent's controller, or to the level's when there
        // is no parent.
        SetMembership(*opener, parentView);
        const Level* level = LevelTools::GetCachedLevel();
        ComponentTools::AddComponentToController(parentView ? parentView->Controller().Get()
                                                 : level    ? level->Controller().Get()
                                                            : nullptr,
                                                 opener->Get<OpenView>(), true);
    }
    return made;
}

std::string ViewTools::FormatViewName(std::string_view viewNameInput, std::string_view nameToReplace) {
    const auto lower = [](std::string_view text) {
        std::string result(text);
        std::ranges::transform(result, result.begin(), [](unsigned char c) { return std::tolower(c); });
        return result;
    };
    std::string name(viewNameInput);
    const std::string word = lower(nameToReplace);
    // An empty word is found at 0 in any text, so the loop below would never end.
    if (!word.empty()) {
        // Searched afresh after each erasure, which can join up a new match: "viviewew" becomes
        // "view", and then nothing.
        for (std::size_t at; (at = lower(name).find(word)) != std::string::npos;) name.erase(at, word.size());
    }
    return OrvexUtils::CapitalizeFirstCharacter(name + std::string(nameToReplace));
}

Object* ViewTools::AddCamera() {
    if (!selectedView) return nullptr;
    Object& view = selectedView->GetObject();
    // Gathered before the new pose exists, so the last one is an earlier camera, whose parent is
    // the pose to copy the place from.
    const std::vector<Camera*> cameras = view.GetAllInTree<Camera>(Hidden::Include);
    Object& pose = Object::Create(std::string(ADDITIONAL_CAMERA), &view);
    if (!cameras.empty() && cameras.back()->GetObject().Parent())
        pose.SetPosition(cameras.back()->GetObject().Parent()->Position());
    pose.SetRotation(Quat(1, 0, 0, 0));
    SceneTools::InstantiateTemplate(VIEW_CAMERA_TEMPLATE, &pose);
    return &pose;
}

void ViewTools::UpdateSelectedView() {
    // With nothing selected, the earlier view stays selected unless viewIsUnselectable is set.
    if (!SelectionUtils::selectedViews.empty())
        selectedView = SelectionUtils::selectedViews.front();
    else if (viewIsUnselectable)
        selectedView = nullptr;
}

void ViewTools::SetMembership(Object& object, View* view) {
    // Its one field is not for code to write, but the tools write content.
    const ClassInfo& member = ClassOf<ViewMember>();
    // A member that is already there is reused, so a second call changes the view instead of
    // adding another component. The cast to void* below gives the address of the whole object,
    // whatever base it is held by.
    Component& component = member.FindOn(object) ? *member.FindOn(object) : object.Add(member.makeComponent());
    *member.FindField("view")->In<Ref<View>>(dynamic_cast<void*>(&component)) = view;
}

}  // namespace orvex
