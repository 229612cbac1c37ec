#pragma once

#include <string>
#include <vector>

#include "core/level/OrvexPlayable.h"
#include "engine/base/Event.h"

namespace orvex {

class DraggableSoundController;
class Inventory;
class Item;
class Rotator;
class Snap;

/// How one piece is left by the placing of a fragment.
struct ComponentStates {
    static void Describe(engine::Class<ComponentStates>& c);

    engine::Ref<BaseComponent> target;
    bool isEnabled = false;
};

/// Where an object is left by the placing of a fragment. The rotation is turned on top of the one it has.
struct SceneObjectState {
    static void Describe(engine::Class<SceneObjectState>& c);

    engine::Ref<engine::Object> target;
    bool isActive = true;
    bool updatePosition = false;
    engine::Vec3 position{0};
    bool updateRotation = false;
    engine::Vec3 rotation{0};
    bool updateScale = false;
    engine::Vec3 scale{1};
};

/// What the artefact looks like once that fragment is in, so that a saved artefact comes back without replaying.
struct ArtefactLoadData {
    static void Describe(engine::Class<ArtefactLoadData>& c);

    engine::Ref<Item> targetItem;
    std::vector<ComponentStates> components;
    std::vector<SceneObjectState> sceneObjects;
};

/// A great lantern in pieces on the craft table. Its fragments wait in the table's inventory, each for one item target
/// on it, and it turns on a content rotator whose snap angle decides which of its pieces can be touched. The last
/// fragment completes it. Its `id` is its chapter.
class Artefact : public OrvexPlayable {
public:
    static void Describe(engine::Class<Artefact>& c);

    /// At the end of `Init`, when its pieces, rules and saved state are in place.
    static inline engine::Event<Artefact&> OnArtefactInitialised;

    /// The table's; set before `Init`.
    engine::Ref<Inventory> inventory;

    void Init() override;
    /// In use on the open craft screen, or not.
    void Activate(bool flag);
    bool IsActive() const { return isActive; }
    bool IsComplete() const { return isComplete; }

    /// Places every collected fragment at once, as bought at the help window.
    void Assemble();
    /// Fills the inventory with the collected fragments that are not placed yet.
    void CollectFragments();

    int GetUnusedFragmentCount() const;
    int GetUncollectedFragmentCount() const;
    bool HasAllFragments() const;
    /// Of its item targets, hidden ones too.
    int TargetCount() const { return targetUsedItems; }
    int UsedItemsCount() const { return usedItemsCount; }

    void FocusComponent(engine::Ref<BaseComponent> componentInFocus) override;
    void ActivateComponents(bool flag) override;
    bool IsLocked() const override;

    engine::Ref<Snap> ContentRotatorSnap() const { return contentRotatorSnap; }
    engine::Ref<Rotator> ContentRotator() const { return contentRotator; }

protected:
    void Complete() override;
    void EnableInput(bool flag) override;
    void Destroyed() override;
    /// Leaves the artefact as the placing of that fragment did.
    virtual void LoadItemData(const ArtefactLoadData& record);
    /// Whether this record is the one of that item.
    static bool IsFor(const ArtefactLoadData& record, const engine::Ref<Item>& item);

private:
    void Assemble(const engine::Value& source) override;
    void Load();
    void ItemUsed(engine::Ref<Item> item);
    void OnSnap();
    void SetRotation(IntArgument snapPosition, FloatArgument lockTime);
    void CheckComplete();
    void SetCompleteState();
    void AddRules();
    /// The names of its fragments: those of the items that its targets need first.
    std::vector<std::string> FragmentNames() const;
    const ArtefactLoadData* RecordFor(std::string_view fragmentId) const;

    engine::Ref<Snap> contentRotatorSnap;
    engine::Ref<Rotator> contentRotator;
    std::vector<ArtefactLoadData> loadData;
    bool isActive = false;
    int targetUsedItems = 0;
    int usedItemsCount = 0;
    bool isComplete = false;
    engine::Ref<BaseComponent> componentInFocus;
    engine::Ref<DraggableSoundController> draggableSoundController;
};

}  // namespace orvex
