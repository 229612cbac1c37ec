/*
 * Creates, connects and removes the pieces of a level for the authoring tools. `CreateComponent`
 * is the common way in: it finds the class for a type, puts it on the object, enters it in a
 * controller and adds the collider and extras that the piece needs. `CreateItemTarget` builds on
 * it with an object of its own, while `CreateOpenView` starts from a template. Membership lives in
 * each controller's `components` list, which is changed here through `AddComponentToController`
 * alone. Removal takes a piece out of those lists before destroying it.
 */
#include "tools/authoring/ComponentTools.h"

#include <array>
#include <utility>

#include <fmt/core.h>

#include "core/Extensions.h"
#include "core/level/Level.h"
#include "core/level/View.h"
#include "core/level/ViewMember.h"
#include "core/pieces/BaseComponent.h"
#include "core/pieces/ComponentController.h"
#include "core/pieces/Item.h"
#include "core/pieces/ItemTarget.h"
#include "core/pieces/OpenView.h"
#include "core/rules/Dispatcher.h"
#include "core/rules/Reactor.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Class.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scenes.h"
#include "levels/drag/DragOnPath.h"
#include "levels/drag/DragOnPlane.h"
#include "tools/authoring/AuthoringLog.h"
#include "tools/authoring/LevelTools.h"
#include "tools/authoring/MiscTools.h"
#include "tools/authoring/SceneTools.h"
#include "tools/authoring/SelectionUtils.h"
#include "tools/authoring/ViewTools.h"

namespace orvex {

using namespace engine;

namespace {

// The names are looked up with `FindClass`, so they have to be the registered class names, as with
// Button, whose class is `ButtonComponent`. Each has to be a `BaseComponent`, or the cast in
// `CreateComponent` throws. A type without a row gives null there, and no piece is made.
constexpr std::array pieceClasses{
    std::pair{BaseComponentType::Touchable, "Touchable"},
    std::pair{BaseComponentType::Slider, "Slider"},
    std::pair{BaseComponentType::Rotator, "Rotator"},
    std::pair{BaseComponentType::Item, "Item"},
    std::pair{BaseComponentType::ThrowableGroup, "ThrowableGroup"},
    std::pair{BaseComponentType::Button, "ButtonComponent"},
    std::pair{BaseComponentType::CableHandle, "CableHandle"},
    std::pair{BaseComponentType::DragOnPath, "DragOnPath"},
    std::pair{BaseComponentType::ItemTarget, "ItemTarget"},
};

/// Drag pieces that are let go half way finish by themselves, and answer a mere tap with a wiggle.
constexpr std::array dragCompanions{"AutoComplete", "TapReact"};

Component& AddOfClass(Object& object, const ClassInfo& info) {
    return object.Add(info.makeComponent());
}

}  // namespace

void ComponentTools::AddComponentToController(ComponentController* controller, BaseComponent* component, bool flag) {
    // Null is accepted on either side, so callers can hand on an optional controller without
    // asking first.
    if (!controller || !component) return;
    if (flag)
        ListExtensions::AddUnique(controller->components, component);
    else
        std::erase(controller->components, Ref<BaseComponent>(component));
}

void ComponentTools::AddComponentsToController(ComponentController* controller,
                                               const std::vector<BaseComponent*>& components, bool flag) {
    for (BaseComponent* component : components) AddComponentToController(controller, component, flag);
}

std::vector<ComponentController*> ComponentTools::GetComponentControllers(const BaseComponent& component) {
    std::vector<ComponentController*> found;
    // Membership is read from the controllers' own lists, so finding a piece's controllers means
    // going through all of them, hidden ones included. The `const_cast` serves only the
    // comparison; the piece is not changed.
    for (ComponentController* controller : FindAll<ComponentController>(Hidden::Include)) {
        if (std::ranges::find(controller->components, const_cast<BaseComponent*>(&component)) !=
            controller->components.end())
            found.push_back(controller);
    }
    return found;
}

void ComponentTools::UpdateSelectedComponent() {
    selectedBaseComponent =
        SelectionUtils::selectedComponents.empty() ? nullptr : SelectionUtils::selectedComponents.front();
}

const ClassInfo* ComponentTools::GetComponentType(BaseComponentType componentType) {
    for (const auto& [type, name] : pieceClasses) {
        if (type == componentType) return FindClass(name);
    }
    return nullptr;
}

BaseComponent* ComponentTools::CreateComponent(Object& targetObject, BaseComponentType componentType,
                                               ComponentController* controller) {
    // One piece per object: any `BaseComponent` already there, whatever its type, refuses the new
    // one and is named in the log.
    if (const BaseComponent* present = targetObject.Get<BaseComponent>()) {
        AuthoringLog::Write(fmt::format("{0} already has a comoponent {1}", targetObject.name, present->ClassName()));
        return nullptr;
    }
    // Looked up before anything is added, so that an unknown type leaves the object untouched.
    const ClassInfo* type = GetComponentType(componentType);
    if (!type) return nullptr;
    auto& piece = dynamic_cast<BaseComponent&>(AddOfClass(targetObject, *type));
    AddComponentToController(controller, &piece, true);
    MiscTools::AddCollider(targetObject, true);
    if (componentType == BaseComponentType::Slider || componentType == BaseComponentType::Rotator) {
        for (const char* companion : dragCompanions) AddOfClass(targetObject, *FindClass(companion));
    }
    if (auto* handle = dynamic_cast<CableHandle*>(&piece)) {
        // The plane is made under the handle's parent rather than under the handle, so that moving
        // the handle does not carry the plane along. It starts at the handle's position.
        handle->plane = SceneTools::InstantiateTemplate(CABLE_HANDLE_PLANE, targetObject.Parent());
        if (handle->plane) handle->plane->SetPosition(targetObject.Position());
    }
    return &piece;
}

ItemTarget* ComponentTools::CreateItemTarget(Item& item, Object& fromObject, bool createUsedItem,
                                             bool usedItemHasAnimator, bool deactivateOnComplete,
                                             ComponentController* controller, float lockTime) {
    Object* root = SceneTools::FindTransform(COMPONENTS_ROOT);
    if (!root) return nullptr;
    Object& object = Object::Create(SceneTools::FreeName(root, item.GetObject().name + "Target"), root);
    // No controller is passed yet; the target joins it further down, once it has been placed.
    auto* target = dynamic_cast<ItemTarget*>(CreateComponent(object, BaseComponentType::ItemTarget, nullptr));
    if (!target) return nullptr;
    // This entry has to exist before `CreateUsedForTarget` runs, because that finds it by its item
    // to attach the used object.
    target->itemsData.push_back({.item = &item});
    auto* collider = object.Get<BoxCollider>();
    MiscTools::SetColliderToMeshBounds(*collider, fromObject);
    LevelTools::AddLockEvent(*target, ActionEventType::ItemUsed, lockTime);

    // The box was fitted round the model's middle; the target moves there instead, so that its origin is the spot.
    object.SetPosition(fromObject.Position());
    object.SetRotation(fromObject.Rotation());
    // The scale goes back to 1 before the shift below, which turns the box's centre into the
    // parent's space but does not scale it.
    object.SetLocalScale(Vec3(1));
    // Moves the origin to the box's centre, then zeroes the centre, so the box itself stays put.
    // Unrotated at local (2, 0, 3) with a centre of (0, 1, 0), the object moves to (2, 1, 3). The
    // centre must be read here before it is cleared.
    object.SetLocalPosition(object.LocalPosition() + object.LocalRotation() * collider->Center());
    collider->SetCenter(Vec3(0));
    AddComponentToController(controller, target, true);
    if (createUsedItem) CreateUsedForTarget(item, *target, usedItemHasAnimator, deactivateOnComplete);
    return target;
}

void ComponentTools::CreateUsedForTarget(Item& item, ItemTarget& itemTarget, bool /*usesAnimation*/,
                                         bool deactivateOnComplete) {
    // Only the look is taken: what made it an item, and what could be pressed, stays behind. It is made as the item
    // was, so that a saved room says so in a line.
    Object& target = itemTarget.GetObject();
    const SceneTools::Origin* origin = SceneTools::OriginOf(item.GetObject());
    // An item with a known origin is made again from its template, with the same `with`. Without
    // an origin, or when the template yields nothing, the item's object is cloned instead.
    Object* made = origin ? SceneTools::InstantiateTemplate(origin->address, &target, origin->with) : nullptr;
    Object& look = made ? *made : item.GetObject().Clone(&target);
    look.name = SceneTools::FreeName(&target, item.GetObject().name + "Used");
    // Walks a copy of the component list, so that destroying components cannot disturb the loop.
    for (Component* component : std::vector(look.Components())) {
        if (dynamic_cast<BaseComponent*>(component) || dynamic_cast<Collider*>(component) ||
            dynamic_cast<Dispatcher*>(component) || dynamic_cast<Reactor*>(component) ||
            dynamic_cast<ViewMember*>(component))
            component->Destroy();
    }
    The<Lifecycle>().DestroyDoomed();
    // Puts the look exactly on the target's origin, which `CreateItemTarget` has moved to the
    // middle of the box.
    look.SetLocalPose({});
    look.SetActive(false);
    // Every entry for this item gets the look; entries for other items on the same target keep
    // theirs.
    for (UsedItemData& entry : itemTarget.itemsData) {
        if (entry.item == &item) entry.usedObject = &look;
    }
    itemTarget.destroyOnComplete = deactivateOnComplete;
}

void ComponentTools::DestroyUsedItem(const Item& itemOrigin) {
    for (ItemTarget* target : FindAll<ItemTarget>(Hidden::Include)) {
        const auto entry =
            std::ranges::find_if(target->itemsData, [&](const UsedItemData& each) { return each.item == &itemOrigin; });
        if (entry == target->itemsData.end()) continue;
        // The entry is what leads to the used object, so the object is destroyed before the entry
        // is erased. Targets that do not take this item are passed over.
        if (entry->usedObject) SceneTools::DestroyNow(*entry->usedObject);
        target->itemsData.erase(entry);
    }
}

// The listeners and the controllers are dealt with first, while the piece and its dispatcher still
// exist to be looked up. Destroying comes last, and `component` must not be used afterwards.
void ComponentTools::DestroyComponent(BaseComponent& component, bool destroyObject, bool removeConnectedEvents) {
    if (removeConnectedEvents) {
        for (Reactor* reactor : FindAll<Reactor>(Hidden::Include)) reactor->RemoveEvent(component.GetDispatcher());
    }
    // The loop runs over a separate list of controllers, so taking the piece out of their
    // `components` does not disturb it.
    for (ComponentController* controller : GetComponentControllers(component))
        AddComponentToController(controller, &component, false);
    if (destroyObject) return SceneTools::DestroyNow(component.GetObject());
    // The object stays, so the dispatcher has to be destroyed on its own. Other components, such
    // as the collider that `CreateComponent` added, remain.
    if (const Ref<Dispatcher> dispatcher = component.GetDispatcher()) dispatcher->Destroy();
    SceneTools::DestroyNow(component);
}

// Does nothing when the object has no such component, so it can be called without checking first.
// It touches neither controllers nor rules; for a piece that is connected, `DestroyComponent` does
// that.
void ComponentTools::SafeDestroyComponentOfType(Object& targetObject, const ClassInfo& componentType) {
    if (Component* component = componentType.FindOn(targetObject)) SceneTools::DestroyNow(*component);
}

void ComponentTools::CreateDragPath(DragOnPath& dragOnPath, const Object& dragOnPathTarget) {
    dragOnPath.pathLines.clear();
    const std::vector<Object*>& points = dragOnPathTarget.Children();
    for (std::size_t i = 1; i < points.size(); ++i) dragOnPath.pathLines.emplace_back(points[i - 1], points[i]);
}

OpenView* ComponentTools::CreateOpenView(View& targetView, View* parentView, const Bounds& bounds) {
    Object* root = SceneTools::FindTransform(COMPONENTS_ROOT);
    if (!root) return nullptr;
    Object* object = SceneTools::InstantiateTemplate(OPEN_VIEW_COMPONENT, root);
    if (!object) return nullptr;
    object->name = "To" + targetView.GetObject().name;
    object->SetPosition(bounds.Center());
    // The template has to carry an `OpenView`; a `BoxCollider` is optional, and without one the
    // bounds only set the position.
    auto* opener = object->Get<OpenView>();
    opener->view = &targetView;
    if (auto* box = object->Get<BoxCollider>()) box->SetSize(bounds.Size());
    ViewTools::SetMembership(*object, parentView);
    const Level* level = LevelTools::GetCachedLevel();
    // The parent view's controller is used if a parent is given, otherwise the level's. With
    // neither view nor level the result is null, which `AddComponentToController` ignores, and the
    // opener is still returned.
    AddComponentToController(parentView ? parentView->Controller().Get()
                             : level    ? level->Controller().Get()
                                        : nullptr,
                             opener, true);
    return opener;
}

}  // namespace orvex
