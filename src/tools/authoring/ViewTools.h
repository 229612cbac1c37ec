#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Ref.h"
#include "tools/authoring/AuthoringTypes.h"

namespace engine {
class Object;
}

namespace orvex {

class View;

/// Makes the level's views and cutscenes, and their camera poses.
class ViewTools {
public:
    static constexpr std::string_view VIEWS_ROOT = "Views";
    static constexpr std::string_view VIEW_TEMPLATE = "Authoring/View";
    static constexpr std::string_view CUTSCENES_ROOT = "Cutscenes";
    static constexpr std::string_view CUTSCENE_TEMPLATE = "Authoring/Cutscene";
    static constexpr std::string_view VIEW_CAMERA_TEMPLATE = "Authoring/BaseCamera";
    static constexpr std::string_view ADDITIONAL_CAMERA = "AdditionalCamera";

    static inline engine::Ref<View> selectedView;
    static inline bool viewIsUnselectable = false;

    /// A view or cutscene that sees all the selected objects, named from `nameInput`. A subview needs its parent.
    static engine::Object* Create(const std::vector<engine::Object*>& selectedObjects, std::string_view nameInput,
                                  ViewType viewType, View* parentView);
    /// With the word "View", "kitchen view" becomes "Kitchen View", and "Desk" "DeskView".
    static std::string FormatViewName(std::string_view viewNameInput, std::string_view nameToReplace);
    /// Another pose for the selected view, where its last one stands.
    static engine::Object* AddCamera();
    static bool HasSelectedView() { return bool(selectedView); }
    static void UpdateSelectedView();
    /// Says that the pieces on and below the object belong to the view, as `view:` does in a scene; none for the
    /// room's own.
    static void SetMembership(engine::Object& object, View* view);
};

}  // namespace orvex
