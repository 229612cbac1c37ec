/*
 * Plays an inventory with a finger in a small room of items and targets. Tapping an item hides it
 * and sends a copy of it to a slot, and the copy can then be carried to a target. LoadRoom has to
 * come first, because it builds the room and initialises the bag that the helpers use. Copies are
 * seen by the interface camera Eye, so Seen converts their places into the metres that the finger
 * helpers take, measured from the middle of the screen. Most tests take some items, disturb the
 * tray and check that the copies rest in their slots again.
 */
#include <fmt/core.h>

#include "core/inventory/Inventory.h"
#include "core/inventory/InventoryItem.h"
#include "core/inventory/InventorySlot.h"
#include "core/pieces/Item.h"
#include "core/pieces/ItemTarget.h"
#include "engine/input/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Measure.h"
#include "support/game/PieceTest.h"
#include "ui/framework/ResolutionManager.h"

namespace orvex {
namespace {

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

// These two have to match where LoadRoom puts Lock and Well.
constexpr Vec2 lockPlace{0, 2};
constexpr Vec2 wellPlace{2, 2};

class InventoryTest : public support::PieceTest {
protected:
    /// `changes` are laid over the inventory's template.
    void LoadRoom(std::string_view changes = "") {
        // The changes go last inside the braces of Bag; when they are empty a trailing comma is
        // left, which YAML allows there. Rod is long and thin and Air has no shape, for the
        // fitting of copies. Pane starts inactive and covers Lock when switched on.
        ResolutionManager::Init();
        Write("Templates/Thing.yaml", "{Item: {}, BoxCollider: {size: .8}, shapes: [{box: .5}]}");
        LoadPieces(fmt::format(R"(Eye:
    at: [0, -1200, 0]
    Camera: {{order: 1, layers: [UI3D], orthographic: true}}
    PointerCaster: {{}}
  Bag: {{use: Rooms/Inventory, Inventory: {{uiCamera: Eye, settings: {{}}}}, {}}}
  Key: {{use: Thing}}
  Cog: {{use: Thing, at: [-1, 0, 0]}}
  Nut: {{use: Thing, at: [-2, 0, 0]}}
  Rod: {{at: [-3, 0, 0], Item: {{}}, BoxCollider: {{size: .8}}, shapes: [{{box: [.02, 3, .02]}}]}}
  Gem: {{use: Thing, at: [0, -1, 0], Item: {{isSpecial: true}}}}
  Air: {{at: [-1, -1, 0], Item: {{}}, BoxCollider: {{size: .8}}}}
  Lock: {{at: [0, 2, 0], BoxCollider: {{size: 1}}, ItemTarget: {{itemsData: [{{item: Key}}]}}}}
  Well:
    at: [2, 2, 0]
    BoxCollider: {{size: 1}}
    ItemTarget: {{itemsData: [{{item: Key}}, {{item: Nut}}], removeUsedItem: false}}
  Pane: {{at: [0, 2, -2], active: false, BoxCollider: {{size: 1}}}})",
                               changes));
        bag = &Get<Inventory>("Bag");
        bag->Init();
    }

    /// Taps each, and waits for it to come to rest.
    void Take(std::initializer_list<std::string_view> names) {
        for (const std::string_view name : names) {
            Tap(Find(name).Position());
            Wait(1.5f);
        }
    }

    // Finds the copy even after its item was used, whereas Holds tells whether the item is in the
    // bag now.
    InventoryItem& Copy(std::string_view name) const { return *bag->GetInventoryItem(&Get<Item>(name)); }
    bool Holds(std::string_view name) const { return bool(bag->GetCollectedItem(&Get<Item>(name))); }

    /// Where an object of the interface is seen, as a place for the finger.
    Vec2 Seen(const Component& part) const {
        const Vec2 pixel = bag->uiCamera->WorldToScreen(part.GetObject().Position());
        return (pixel - Vec2(The<Screen>().size) / 2.f) / pixelsPerMetre;
    }

    // Being near the slot is not enough: the copy must be free to drag, and the slot must point
    // back at this very copy.
    bool RestsInSlot(std::string_view name) const {
        const InventoryItem& copy = Copy(name);
        return copy.canDrag && copy.slot->item == &copy && glm::distance(Seen(copy), Seen(*copy.slot)) < 0.01f;
    }

    void Carry(std::string_view name, Vec2 to) {
        Press(Seen(Copy(name)));
        MoveTo(to);
    }

    /// The larger side of a copy's picture, as a share of its slot's.
    float Fill(std::string_view name) const {
        const Vec3 size = WorldBounds(*Copy(name).visualItem).Size();
        return std::max(size.x, size.y) / (Inventory::inventorySlotSize * Copy(name).slot->GetObject().Scale().x);
    }

    Ref<Inventory> bag;
};

TEST_F(InventoryTest, ATappedItemFliesToASlotWhichNamesItForAMoment) {
    LoadRoom();
    Tap({0, 0});
    Step(2);
    EXPECT_FALSE(Find("Key").IsActive());
    EXPECT_THAT(Actions(), testing::IsSupersetOf({"Key.Collect", "Bag.Collect Key"}));
    // The copy starts out where the item was seen, here the middle of the screen.
    EXPECT_LT(glm::length(Seen(Copy("Key"))), 0.05f);

    Press(Seen(Copy("Key")));
    // A copy still in flight cannot be picked up.
    EXPECT_FALSE(bag->IsDragging());
    Release();

    Wait(0.85f);
    EXPECT_TRUE(RestsInSlot("Key"));
    // The slot stays open for a moment after the copy has landed, and is full 0.3 s later.
    EXPECT_EQ(Copy("Key").slot->state, SlotState::Open);
    Wait(0.3f);
    EXPECT_EQ(Copy("Key").slot->state, SlotState::Full);
}

TEST_F(InventoryTest, AFullTrayLeavesAnItemAloneButSpecialOnesHaveSlotsOfTheirOwn) {
    LoadRoom();
    Take({"Key", "Cog", "Nut", "Rod"});
    // Three items fill the ordinary slots, so the fourth stays in the room, still active.
    EXPECT_FALSE(Holds("Rod"));
    EXPECT_TRUE(Find("Rod").IsActive());

    Tap({0, -1});
    Step(2);
    // After two frames the special item can already be dragged, without the wait the others need.
    EXPECT_TRUE(Copy("Gem").canDrag);
    EXPECT_TRUE(Copy("Gem").GetObject().IsShown());
    EXPECT_EQ(Copy("Gem").slot->GetObject().Parent()->name, "SpecialSlots");
}

TEST_F(InventoryTest, AUsedItemLeavesAndTheRestMoveDown) {
    LoadRoom();
    Take({"Key", "Cog", "Nut"});
    Carry("Key", lockPlace);
    EXPECT_TRUE(bag->IsDragging());
    Release();
    EXPECT_THAT(Actions(), Contains("Lock.ItemUsed Key"));
    EXPECT_FALSE(Holds("Key"));
    EXPECT_FALSE(Copy("Key").GetObject().IsShown());

    Wait(2);
    // Cog and Nut were in slots 1 and 2, and move to 0 and 1 when Key leaves slot 0.
    EXPECT_THAT((std::array{Copy("Cog").slot->id, Copy("Nut").slot->id}), ElementsAre(0, 1));
    EXPECT_TRUE(RestsInSlot("Cog") && RestsInSlot("Nut"));

    bag->Collect(&Get<Item>("Key"), nullptr);
    Wait(1);
    EXPECT_TRUE(RestsInSlot("Key"));
    // Key gets its old copy back when collected again; a new one would make four.
    EXPECT_EQ(bag->InventoryItems().size(), 3u);
}

TEST_F(InventoryTest, ADropOnTheWrongOrACoveredTargetFliesBack) {
    LoadRoom();
    Take({"Key", "Cog"});
    for (const std::string_view name : {"Cog", "Key"}) {
        // Cog fails because Lock takes Key alone, and Key fails because Pane is in front of Lock.
        Find("Pane").SetActive(name == "Key");
        Carry(name, lockPlace);
        Release();
        // Locked while it flies back, so it cannot be caught on the way.
        EXPECT_FALSE(Copy(name).canDrag) << name;
        Wait(5);
        EXPECT_TRUE(RestsInSlot(name)) << name;
    }
    EXPECT_THAT(Actions(), Not(Contains(testing::HasSubstr("ItemUsed"))));
}

TEST_F(InventoryTest, ATargetThatKeepsNothingGivesTheItemBackAtOnce) {
    LoadRoom();
    Take({"Key"});
    Carry("Key", wellPlace);
    Release();
    EXPECT_THAT(Actions(), Contains("Well.ItemUsed Key"));
    // Checked without a wait: the copy is back in its slot as soon as it is released.
    EXPECT_TRUE(RestsInSlot("Key"));
}

TEST_F(InventoryTest, DisablingEndsADragAndLetsGoOfTheTargets) {
    LoadRoom();
    Take({"Key"});
    Carry("Key", lockPlace);
    // Disabled in the middle of a drag, with the finger still down over the lock.
    bag->Enable(false);
    Step();
    EXPECT_TRUE(RestsInSlot("Key"));
    EXPECT_FALSE(Get<Collider>("Lock").IsRunning());
    Release();

    Carry("Key", lockPlace);
    // The same gesture on a disabled bag must not start a drag.
    EXPECT_FALSE(bag->IsDragging());
    Release();
    EXPECT_TRUE(Holds("Key"));
}

TEST_F(InventoryTest, ACentredGroupPutsTheNewestOnTopAndLeavesNoneStuckInFlight) {
    LoadRoom("objects: {Slots: {SlotsGroup: {centerArrange: true}}}");
    const auto height = [&](std::string_view name) { return Copy(name).slot->GetObject().LocalPosition().y; };
    Take({"Key", "Cog", "Nut"});
    // Slots are 260.5 apart and centred on 0, the newest on top. Three give 260.5, 0 and -260.5,
    // and the two left after Cog goes give half a step either way, 130.25 and -130.25.
    EXPECT_THAT((std::array{height("Nut"), height("Cog"), height("Key")}), ElementsAre(260.5f, 0, -260.5f));
    EXPECT_TRUE(RestsInSlot("Key") && RestsInSlot("Cog") && RestsInSlot("Nut"));

    bag->RemoveItem(&Get<Item>("Cog"));
    Wait(0.2f);
    EXPECT_THAT((std::array{height("Nut"), height("Key")}), ElementsAre(130.25f, -130.25f));
}

TEST_F(InventoryTest, ItemsGoToTheEmptiestGroup) {
    // Makes the second group an ordinary one, so that both compete for the same items.
    LoadRoom("objects: {SpecialSlots: {SlotsGroup: {isSpecial: false}}}");
    const auto group = [&](std::string_view name) { return Copy(name).slot->GetObject().Parent()->name; };
    Take({"Key", "Cog", "Nut"});
    // Held counts of 0 and 0 send Key to Slots, 1 and 0 send Cog to the other group, and at 1 and
    // 1 the tie goes to Slots again.
    EXPECT_THAT((std::array{group("Key"), group("Cog"), group("Nut")}), ElementsAre("Slots", "SpecialSlots", "Slots"));
}

TEST_F(InventoryTest, CopiesOfAnyShapeFitTheirSlotsOnAnyScreen) {
    LoadRoom();
    Take({"Key", "Rod", "Air"});
    for (const Int2 size : {Int2(2532, 1170), Int2(1024, 768), Int2(1280, 720)}) {
        The<Screen>().size = size;
        // The new size is set directly, so the ratio has to be checked by hand before the layout
        // follows.
        ResolutionManager::CheckRatio();
        Wait(0.1f);
        for (const std::string_view name : {"Key", "Rod"}) {
            EXPECT_NEAR(Fill(name), 0.78f, 0.08f) << name << " at " << size.x;
            EXPECT_TRUE(RestsInSlot(name));
            EXPECT_LT(glm::distance(WorldBounds(*Copy(name).visualItem).Center(), Copy(name).GetObject().Position()),
                      0.02f);
        }
        // Air has nothing to measure, and a scale worked out by dividing by its size could become
        // infinite.
        EXPECT_TRUE(std::isfinite(Copy("Air").visualItem->Scale().x));
    }
}

TEST_F(InventoryTest, SlotsPopInFromTheTopAndOneEmptiedWhileHiddenComesBack) {
    LoadRoom();
    Take({"Key", "Cog", "Nut"});
    bag->Show(false, 0);
    bag->RemoveItem(&Get<Item>("Nut"));
    bag->Show(true, 0.5f);
    // A moment between two pop-ins: Cog in slot 1 has begun to grow while Key in slot 0 is still
    // at zero.
    Wait(0.66f);
    EXPECT_GT(Copy("Cog").GetObject().LocalScale().x, 0);
    EXPECT_EQ(Copy("Key").GetObject().LocalScale().x, 0);

    // Rod goes into the slot that lost Nut while hidden. The wait in Take also lets Key finish
    // growing.
    Take({"Rod"});
    EXPECT_EQ(Copy("Key").GetObject().LocalScale().x, 1);
    EXPECT_TRUE(Copy("Rod").slot->GetObject().IsShown());
}

TEST_F(InventoryTest, AFullClearDestroysTheItemsWithTheirCopies) {
    LoadRoom();
    Take({"Key", "Cog"});
    // Kept as Refs, which turn null when their objects are destroyed; plain pointers would dangle.
    const Ref<Object> item(&Find("Key")), copy(&Find("KeyCopy"));
    bag->FullClear();
    Step();
    EXPECT_FALSE(item || copy);
    Take({"Nut"});
    // The slots are emptied as well, so the next item starts at slot 0.
    EXPECT_EQ(Copy("Nut").slot->id, 0);
}

}  // namespace
}  // namespace orvex
