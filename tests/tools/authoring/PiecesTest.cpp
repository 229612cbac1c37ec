/*
 * Covers the tools that make, connect and destroy pieces, and those that fit box colliders to
 * models. Apart from the drag path test, the tests share one room with a chest, its lid and a key,
 * whose sizes give the expected numbers. A piece is tied to its object, to the controllers that
 * list it and to rules in the level's Reactor that listen to its dispatcher, so the tests check
 * those ends as well as the returned pointer. What is destroyed is looked for after a Step.
 */
#include <fmt/core.h>

#include "core/level/Level.h"
#include "core/pieces/ComponentController.h"
#include "core/pieces/Item.h"
#include "core/pieces/ItemTarget.h"
#include "core/pieces/Touchable.h"
#include "core/rules/Dispatcher.h"
#include "core/rules/Reactor.h"
#include "engine/physics/Collider.h"
#include "levels/drag/AutoComplete.h"
#include "levels/drag/DragOnPath.h"
#include "levels/drag/Slider.h"
#include "levels/drag/TapReact.h"
#include "support/Near.h"
#include "tools/authoring/AuthoringLog.h"
#include "tools/authoring/AuthoringTest.h"
#include "tools/authoring/ComponentTools.h"
#include "tools/authoring/LevelTools.h"
#include "tools/authoring/MiscTools.h"

namespace orvex {
namespace {

using namespace engine;
using support::Near;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class Pieces : public AuthoringTest {
protected:
    /// A chest whose lid stands off-centre, and a key.
    void LoadChest() {
        // The quarter turn lays the chest's local z along world x, so mixing up local and world
        // space shows in the numbers. The lid is 0.1 high about y 0.6, so its top is at 0.65, and
        // 0.2 deep about z 0.3, so it reaches z 0.4, past the chest's own 0.3.
        LoadRoom(R"(
  Chest:
    at: [1, 0, 1]
    turn: [0, 90, 0]
    shapes: [{box: [1, .6, .6], at: [0, .3, 0]}]
    objects: {Lid: {at: [0, .6, .3], shapes: [{box: [1, .1, .2]}]}}
  Key: {at: [-1, 0, 0], Item: {}, shapes: [{box: .2}]})");
    }
};

TEST_F(Pieces, AnItemTargetStandsInTheMiddleOfWhatItIsMadeFromAndLocksTheLevel) {
    LoadChest();
    auto& controller = *level->Controller();
    // The last argument, 1.5, comes back below as the argument of the Lock rule.
    ItemTarget* target =
        ComponentTools::CreateItemTarget(Get<Item>("Key"), Find("Chest"), false, false, false, &controller, 1.5f);
    ASSERT_NE(target, nullptr);
    Object& object = target->GetObject();
    EXPECT_EQ(object.name, "KeyTarget");
    EXPECT_EQ(object.Parent(), &Find("Components"));
    // The chest's shapes reach from y 0 to 0.65, and to z 0.4 with the lid: its middle, turned with the chest.
    EXPECT_THAT(object.Position(), Near(1.05f, .325f, 1));
    EXPECT_THAT(object.Euler(), Near(0, 90, 0));
    auto& box = *object.Get<BoxCollider>();
    EXPECT_TRUE(box.isTrigger);
    EXPECT_THAT(box.Center(), Near(0, 0, 0));
    // Measured in the chest's own axes: z runs from -0.3 to 0.4, which is 0.7 deep with its middle
    // at 0.05. Through the quarter turn that 0.05 becomes world x, hence the position 1 + 0.05 =
    // 1.05 above.
    EXPECT_THAT(box.Size(), Near(1, .65f, .7f));
    ASSERT_THAT(target->itemsData, SizeIs(1));
    EXPECT_EQ(target->itemsData[0].item, &Get<Item>("Key"));
    // Counted rather than just found, so that a target listed twice would fail.
    EXPECT_EQ(std::ranges::count(controller.components, target), 1);

    // The lock rule listens to the target's own dispatcher.
    const auto& rules = level->GetObject().Get<Reactor>()->events;
    ASSERT_THAT(rules, SizeIs(1));
    EXPECT_EQ(rules[0]->condition.conditionDispatcher, target->GetDispatcher());
    EXPECT_EQ(rules[0]->condition.conditionActionType, ActionEventType::ItemUsed);
    EXPECT_EQ(rules[0]->actionEvent.methodName, "Lock");
    EXPECT_FLOAT_EQ(rules[0]->actionEvent.arguments.at(0).floatArgument, 1.5f);
    EXPECT_FALSE(rules[0]->canRepeat);
}

TEST_F(Pieces, AUsedItemIsTheItemsLookAndGoesWithIt) {
    LoadChest();
    ItemTarget* target =
        ComponentTools::CreateItemTarget(Get<Item>("Key"), Find("Chest"), true, false, true, nullptr, 1);
    ASSERT_NE(target, nullptr);
    // Held as a Ref because the end of the test asks whether the object still exists; a Ref reads
    // as empty once its object is gone.
    const Ref<Object> used = target->itemsData.at(0).usedObject;
    ASSERT_TRUE(used);
    EXPECT_FALSE(used->IsActive());
    EXPECT_EQ(used->Parent(), &target->GetObject());
    EXPECT_TRUE(target->destroyOnComplete);
    // The used object should only look like the key. Its Item and Collider are looked for after a
    // frame, when their removal has taken effect.
    Step();
    EXPECT_EQ(used->Get<Item>(), nullptr);
    EXPECT_EQ(used->Get<Collider>(), nullptr);

    // The target's entry goes at once, while the object that the entry held is gone after the next
    // frame.
    ComponentTools::DestroyUsedItem(Get<Item>("Key"));
    EXPECT_THAT(target->itemsData, IsEmpty());
    Step();
    EXPECT_FALSE(used);
}

TEST_F(Pieces, APieceIsMadeOnceWithItsCompanionsAndAFittedTrigger) {
    LoadChest();
    auto* slider =
        dynamic_cast<Slider*>(ComponentTools::CreateComponent(Find("Lid"), BaseComponentType::Slider, nullptr));
    ASSERT_NE(slider, nullptr);
    EXPECT_NE(Find("Lid").Get<AutoComplete>(), nullptr);
    EXPECT_NE(Find("Lid").Get<TapReact>(), nullptr);
    // The lid had no collider in the YAML, so this one came with the slider, fitted to the lid's
    // single shape.
    EXPECT_THAT(Find("Lid").Get<BoxCollider>()->Size(), Near(1, .1f, .2f));

    // The lid already holds a Slider, so a second piece is refused: the call returns null and logs
    // which piece is in the way.
    EXPECT_EQ(ComponentTools::CreateComponent(Find("Lid"), BaseComponentType::Touchable, nullptr), nullptr);
    EXPECT_THAT(AuthoringLog::Lines(), ElementsAre("Lid already has a comoponent Slider"));
    // A value that stands for no piece gives null instead of failing.
    EXPECT_EQ(ComponentTools::GetComponentType(BaseComponentType(8)), nullptr);
    EXPECT_EQ(ComponentTools::GetComponentType(BaseComponentType::Button)->name, "ButtonComponent");
}

TEST_F(Pieces, DestroyingAPieceTakesItOutOfEveryControllerAndRule) {
    LoadChest();
    BaseComponent* lid =
        ComponentTools::CreateComponent(Find("Lid"), BaseComponentType::Touchable, level->Controller().Get());
    ASSERT_NE(lid, nullptr);
    // Gives the Reactor a rule that listens to the lid, so that destroying the piece has one to
    // take out.
    LevelTools::AddLockEvent(*lid, ActionEventType::PointerUp, 1);
    ComponentTools::DestroyComponent(*lid, false, true);
    // Still reads `lid`, so it has to come before the Step that removes the component. Controllers
    // and rules must have let go of the piece by now, not a frame later.
    EXPECT_THAT(ComponentTools::GetComponentControllers(*lid), IsEmpty());
    EXPECT_THAT(level->GetObject().Get<Reactor>()->events, IsEmpty());
    Step();
    // Only the piece went, with its dispatcher.
    EXPECT_EQ(Find("Lid").Get<BaseComponent>(), nullptr);
    EXPECT_EQ(Find("Lid").Get<Dispatcher>(), nullptr);
    EXPECT_NE(Find("Lid").Get<BoxCollider>(), nullptr);
}

TEST_F(Pieces, ADragPathJoinsTheChildrenOfItsTargetInOrder) {
    // Neighbouring children are joined in pairs, so n points give n - 1 lines: 4 give P0-P1, P1-P2
    // and P2-P3, while 0 and 1 give none.
    for (const int points : {0, 1, 2, 4}) {
        std::string children;
        for (int i = 0; i < points; ++i) children += fmt::format("P{}: {{at: [{}, 0, 0]}}, ", i, i);
        Object& root =
            Load(fmt::format("objects: {{Path: {{objects: {{{}}}}}, Knob: {{DragOnPath: {{}}}}}}", children));
        auto& drag = *root.FindChild("Knob")->Get<DragOnPath>();
        // A line left from before, which must be replaced and not added to; with no children or
        // one the list has to end up empty.
        drag.pathLines = {PathLine(&root, &root)};
        ComponentTools::CreateDragPath(drag, *root.FindChild("Path"));
        ASSERT_THAT(drag.pathLines, SizeIs(std::max(points - 1, 0))) << points;
        for (int i = 0; i + 1 < points; ++i) {
            EXPECT_EQ(drag.pathLines[i].p0->name, fmt::format("P{}", i));
            EXPECT_EQ(drag.pathLines[i].p1->name, fmt::format("P{}", i + 1));
        }
    }
}

TEST_F(Pieces, CollidersFitTheModelBelowThem) {
    LoadChest();
    BoxCollider* box = MiscTools::AddCollider(Find("Chest"), false);
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->isTrigger);
    // This collider sits on the chest itself, so unlike the item target's it needs an offset:
    // (-0.3 + 0.4) / 2 = 0.05 in z and 0.65 / 2 = 0.325 in y.
    EXPECT_THAT(box->Center(), Near(0, .325f, .05f));
    EXPECT_THAT(box->Size(), Near(1, .65f, .7f));
    // The chest has its collider already, so nothing is added, even though a trigger is asked for
    // this time.
    EXPECT_EQ(MiscTools::AddCollider(Find("Chest"), true), nullptr);

    // Moving the lid up to y 1.4 puts its top at 1.45. The box takes on the new height through the
    // reset, which changes the existing collider and keeps `box` valid.
    Find("Lid").SetLocalPosition({0, 1.4f, .3f});
    MiscTools::ResetColliderToBounds(Find("Chest"));
    EXPECT_THAT(box->Size(), Near(1, 1.45f, .7f));

    // With (true, false) the two objects share one wall under PhysicsWalls; with (false, true)
    // each gets its own, the chest's as its child. The key is a 0.2 cube about (-1, 0, 0), so the
    // shared wall begins at (-1.1, -0.1, -0.1).
    const std::vector<BoxCollider*> walls =
        MiscTools::CreatePhysicsCollider({&Find("Chest"), &Find("Key")}, true, false);
    ASSERT_THAT(walls, SizeIs(1));
    EXPECT_FALSE(walls[0]->isTrigger);
    EXPECT_EQ(walls[0]->GetObject().Parent(), &Find("PhysicsWalls"));
    // From the key's far corner to the chest's.
    EXPECT_THAT(walls[0]->GetObject().Position() - walls[0]->Size() / 2.f, Near(-1.1f, -.1f, -.1f));
    EXPECT_THAT(MiscTools::CreatePhysicsCollider({&Find("Chest"), &Find("Key")}, false, true), SizeIs(2));
    EXPECT_EQ(Find("Chest/ChestWall").Parent(), &Find("Chest"));
}

}  // namespace
}  // namespace orvex
