/*
 * Turns the designer's selection into lists of views and pieces, and keeps the list of objects
 * that a connect mode makes pickable. The lists are shared static state: UpdateSelectedObjects
 * rebuilds two of them from scratch, then has ViewTools and ComponentTools follow.
 * SetSelectableObjects leaves those two alone and adds to or takes from the third.
 */
#include "tools/authoring/SelectionUtils.h"

#include "core/Extensions.h"
#include "core/level/View.h"
#include "core/pieces/BaseComponent.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "tools/authoring/ComponentTools.h"
#include "tools/authoring/SceneTools.h"
#include "tools/authoring/ViewTools.h"

namespace orvex {

using namespace engine;

void SelectionUtils::UpdateSelectedObjects(const std::vector<Object*>& selectedObjects) {
    selectedViews.clear();
    selectedComponents.clear();
    for (const Object* object : selectedObjects) {
        if (View* view = object->GetInParents<View>()) ListExtensions::AddUnique(selectedViews, view);
        if (BaseComponent* piece = object->Get<BaseComponent>()) ListExtensions::AddUnique(selectedComponents, piece);
    }
    // The lists must be filled by now, because UpdateSelectedView takes the front of
    // selectedViews.
    ViewTools::UpdateSelectedView();
    ComponentTools::UpdateSelectedComponent();
}

void SelectionUtils::SetSelectableObjects(ConnectingType connectType, bool flag) {
    std::vector<Object*> candidates;
    if (connectType == ConnectingType::BaseComponent) {
        for (BaseComponent* piece : FindAll<BaseComponent>(Hidden::Include)) {
            if (SceneTools::IsActive(piece->GetObject())) candidates.push_back(&piece->GetObject());
        }
    } else if (connectType == ConnectingType::Controller) {
        for (View* view : FindAll<View>(Hidden::Include)) {
            // An inactive view is left out together with the cameras below it.
            if (!SceneTools::IsActive(view->GetObject())) continue;
            candidates.push_back(&view->GetObject());
            for (Camera* camera : view->GetObject().GetAllInTree<Camera>(Hidden::Include)) {
                if (SceneTools::IsActive(camera->GetObject())) candidates.push_back(&camera->GetObject());
            }
        }
    }
    // Any other connect type leaves no candidates, so nothing changes.
    for (Object* object : candidates) {
        if (flag)
            ListExtensions::AddUnique(selectableObjects, object);
        else
            std::erase(selectableObjects, Ref<Object>(object));
    }
}

}  // namespace orvex
