#pragma once

#include <string_view>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace orvex {

/// The pieces that the authoring tools can put on an object, by the numbers that their windows use.
enum class BaseComponentType {
    Touchable = 0,
    Slider = 1,
    Rotator = 2,
    Item = 3,
    ThrowableGroup = 4,
    Button = 5,
    CableHandle = 6,
    DragOnPath = 7,
    ItemTarget = 100,
};

/// What the connect mode edits: which pieces a view's controller has, or which controllers have a piece.
enum class ConnectingType { None = 0, Controller = 1, BaseComponent = 2 };

enum class ViewType { View = 0, Cutscene = 1, Subview = 2 };

enum class SceneType { Level = 0, TestLevel = 1, Cinematic = 2 };

/// One row of the connect mode's list: a piece or a controller, and what the designer has marked it for.
struct ComponentViewModel {
    explicit ComponentViewModel(engine::Ref<engine::Component> objectReference) : objectReference(objectReference) {}

    bool markAsAdd = false;
    bool markAsDelete = false;
    /// Found near the selection, rather than connected already.
    bool isNew = false;
    engine::Ref<engine::Component> objectReference;
};

/// Where scenes live, and the templates that new scenes and the tools' objects are made from.
struct Paths {
    static constexpr std::string_view SCENES_PATH = "Assets/Scenes";
    static constexpr std::string_view LEVELS_PATH = "Assets/Scenes/Levels";
    static constexpr std::string_view CINEMATICS_PATH = "Assets/Scenes/Cinematics";
    static constexpr std::string_view LEVEL_TEMPLATE = "Authoring/Level";
    static constexpr std::string_view CINEMATIC_TEMPLATE = "Authoring/Cinematic";
};

}  // namespace orvex
