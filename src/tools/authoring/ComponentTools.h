#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Geometry.h"
#include "tools/authoring/AuthoringTypes.h"

namespace engine {
class ClassInfo;
class Object;
}  // namespace engine

namespace orvex {

class BaseComponent;
class ComponentController;
class DragOnPath;
class Item;
class ItemTarget;
class OpenView;
class View;

/// Makes and removes the pieces of a level, and keeps the controllers that switch them in step.
class ComponentTools {
public:
    static constexpr std::string_view OPEN_VIEW_COMPONENT = "Authoring/OpenView";
    static constexpr std::string_view COMPONENTS_ROOT = "Components";
    static constexpr std::string_view CABLE_HANDLE_PLANE = "Authoring/DragPlane";

    static inline engine::Ref<BaseComponent> selectedBaseComponent;

    /// With `flag` the piece joins the controller's list unless it is there; without, it leaves it.
    static void AddComponentToController(ComponentController* controller, BaseComponent* component, bool flag);
    static void AddComponentsToController(ComponentController* controller,
                                          const std::vector<BaseComponent*>& components, bool flag);
    static std::vector<ComponentController*> GetComponentControllers(const BaseComponent& component);
    static void UpdateSelectedComponent();
    /// The piece class of a type; null for a number that is none.
    static const engine::ClassInfo* GetComponentType(BaseComponentType componentType);

    /// A new piece of that type on the object, with a trigger box fitted to its model, in the controller if one is
    /// given. None when the object has a piece already.
    static BaseComponent* CreateComponent(engine::Object& targetObject, BaseComponentType componentType,
                                          ComponentController* controller);
    /// A new object under "Components", named after the item, that takes it where `fromObject` stands, and locks the
    /// level for `lockTime` once it has. `createUsedItem` leaves a copy of the item's look there, shown when it is
    /// used.
    static ItemTarget* CreateItemTarget(Item& item, engine::Object& fromObject, bool createUsedItem,
                                        bool usedItemHasAnimator, bool deactivateOnComplete,
                                        ComponentController* controller, float lockTime);
    /// The item's look in the target's place, hidden until the item is used there.
    static void CreateUsedForTarget(Item& item, ItemTarget& itemTarget, bool usesAnimation, bool deactivateOnComplete);
    /// Every target's first entry for the item loses its used object, and the entry goes.
    static void DestroyUsedItem(const Item& itemOrigin);
    /// It leaves every controller. With `removeConnectedEvents` every rule that listens to it goes too.
    static void DestroyComponent(BaseComponent& component, bool destroyObject, bool removeConnectedEvents);
    static void SafeDestroyComponentOfType(engine::Object& targetObject, const engine::ClassInfo& componentType);

    /// One line from each child of `dragOnPathTarget` to the next.
    static void CreateDragPath(DragOnPath& dragOnPath, const engine::Object& dragOnPathTarget);
    /// A box to tap in `parentView` (or the orbit) that opens `targetView`, over `bounds` in the world.
    static OpenView* CreateOpenView(View& targetView, View* parentView, const engine::Bounds& bounds);
};

}  // namespace orvex
