#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "tools/authoring/AuthoringTypes.h"

namespace engine {
class Object;
}

namespace orvex {

class BaseComponent;
class View;

/// What the designer has selected, read as the views and pieces that the other tools work on.
class SelectionUtils {
public:
    /// What the connect mode lets the designer pick.
    static inline std::vector<engine::Ref<engine::Object>> selectableObjects;
    static inline std::vector<engine::Ref<BaseComponent>> selectedComponents;
    static inline std::vector<engine::Ref<View>> selectedViews;

    /// Each object's nearest view (on it or above it) and its own piece; then the selected view and piece follow.
    static void UpdateSelectedObjects(const std::vector<engine::Object*>& selectedObjects);
    /// For pieces, the objects of every shown piece; for controllers, those of every shown view and of the cameras
    /// below them.
    static void SetSelectableObjects(ConnectingType connectType, bool flag);
    static void UpdateSelectableObjects() {}
};

}  // namespace orvex
