/*
 * Taps the pieces of a small scene and reads the log of actions they raise. A press goes to the
 * front piece whose collider is on, and that piece is held in BaseComponent::current until it is
 * let go. A piece answers while it is enabled and its ComponentController has activated it; the
 * tests vary both, and also hide or destroy a piece under the finger. Actions hands over the log
 * and empties it, so each check sees what came since the last.
 */
#include "core/MaterialStyle.h"
#include "core/pieces/ButtonComponent.h"
#include "core/pieces/Fragment.h"
#include "core/pieces/Item.h"
#include "core/pieces/ItemTarget.h"
#include "core/pieces/PuzzleConnector.h"
#include "core/pieces/Touchable.h"
#include "engine/physics/Collider.h"
#include "levels/drag/Snap.h"
#include "support/LogCapture.h"
#include "support/game/PieceTest.h"

namespace orvex {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

using Pieces = support::PieceTest;

TEST_F(Pieces, APressAndItsReleaseAnywhereAreOneTap) {
    LoadPieces("Bell: {Touchable: {}, BoxCollider: {}}");
    int interactions = 0;
    BaseComponent::OnComponentInteraction.Add(this, [&] { ++interactions; });

    Press({0, 0});
    EXPECT_EQ(BaseComponent::current, &Get<Touchable>("Bell"));
    MoveTo({4, 4});
    Release();
    // The first tap has used the bell up: disableOnTouch is on unless a piece says otherwise, so
    // this one raises nothing.
    Tap();

    EXPECT_THAT(Actions(), ElementsAre("Bell.PointerDown", "Bell.PointerUp"));
    EXPECT_FALSE(BaseComponent::current);
    EXPECT_EQ(interactions, 1);
}

TEST_F(Pieces, APieceThatIsOffLetsPressesThrough) {
    LoadPieces(R"(Front: {Touchable: {isEnabled: false}, BoxCollider: {}}
  Back: {at: [0, 0, 3], Touchable: {disableOnTouch: false}, BoxCollider: {}})");
    Tap();
    EXPECT_THAT(Actions(), ElementsAre("Back.PointerDown", "Back.PointerUp"));

    controller->ActivateComponents(false);
    // Enabled alone is not enough: until the controller activates the pieces again, the front one
    // takes no press either.
    Get<Touchable>("Front").Enable(true);
    Tap();
    EXPECT_THAT(Actions(), IsEmpty());

    controller->ActivateComponents(true);
    Tap();
    EXPECT_THAT(Actions(), ElementsAre("Front.PointerDown", "Front.PointerUp"));
}

TEST_F(Pieces, TheInterfaceShieldsThem) {
    LoadPieces(R"(Bell: {Touchable: {}, BoxCollider: {}}
  Hud: {layer: UI, Canvas: {}, objects: {Button: {use: UI/Button}}})");
    Tap();
    EXPECT_THAT(Actions(), IsEmpty());

    // A press that no finger makes, as Autoplay's, is not kept off by the button where the last finger lifted.
    PointerTarget& bell = Get<Touchable>("Bell");
    bell.PointerPressed();
    bell.PointerReleased();
    EXPECT_THAT(Actions(), ElementsAre("Bell.PointerDown", "Bell.PointerUp"));
}

TEST_F(Pieces, OneThatJoinsLateIsListedOnceAndWaitsForTheNextActivation) {
    LoadPieces("Bell: {Touchable: {}}");
    Touchable* late = Load("{Touchable: {}, BoxCollider: {}}").Get<Touchable>();
    controller->AddComponent(late);
    controller->AddComponent(late);
    EXPECT_EQ(controller->components.size(), 2u);
    EXPECT_FALSE(late->componentCollider->IsEnabled());
    controller->ActivateComponents(true);
    EXPECT_TRUE(late->componentCollider->IsEnabled());
}

TEST_F(Pieces, OnlyTriggersAreGrownToAFingertip) {
    Load(R"(
ComponentController: {fingerSize: 1, components: [Rod, Brick]}
objects:
  Rod: {scale: .5, Touchable: {}, BoxCollider: {size: [.1, 6, .1], isTrigger: true}}
  Brick: {Touchable: {}, BoxCollider: {size: .1}})")
        .Get<ComponentController>()
        ->Init();
    // fingerSize is in world units. At a scale of .5 it takes a local 1 / .5 = 2 to fill it, while
    // the rod's height of 6 is ample already.
    EXPECT_EQ(Get<BoxCollider>("Rod").Size(), Vec3(2, 6, 2));
    EXPECT_EQ(Get<BoxCollider>("Brick").Size(), Vec3(0.1f));
}

TEST_F(Pieces, AnArtefactKeepsAPieceOffWhileItIsTurnedAway) {
    Object& artefact = Load(R"(
ArtefactComponentController: {contentRotator: Table, components: [Front, none, Top]}
objects:
  Table: {Snap: {values: [0, 180]}}
  Front: {Touchable: {disabledSnapPositions: [1]}}
  Top: {Touchable: {}})");
    for (const int position : {0, 1}) {
        Get<Snap>("Table").snapPosition = position;
        // Activation reads the table's position, so it has to be repeated after each turn. The
        // empty entry between the two pieces is passed over.
        artefact.Get<ComponentController>()->ActivateComponents(true);
        EXPECT_EQ(Get<Touchable>("Front").isActive, position == 0);
        EXPECT_TRUE(Get<Touchable>("Top").isActive);
    }
}

constexpr const char* button = "Button: {at: [0, 0, 1], ButtonComponent: {travel: [0, 0, .5]}, BoxCollider: {}}";

TEST_F(Pieces, AButtonTakesNoPressUntilItIsUpAgain) {
    LoadPieces(button);
    Press({0, 0});
    Wait(0.5f);
    EXPECT_EQ(Find("Button").Position().z, 1.5f);
    EXPECT_FALSE(Get<ButtonComponent>("Button").HintEnabled());
    Release();
    Actions();

    // After .2 seconds the button is still on its way up and ignores the tap; after .3 it is back
    // at rest and takes one.
    Wait(0.2f);
    Tap();
    EXPECT_THAT(Actions(), IsEmpty());
    Wait(0.1f);
    EXPECT_EQ(Find("Button").Position().z, 1);
    Tap();
    EXPECT_THAT(Actions(), ElementsAre("Button.PointerDown", "Button.PointerUp"));
}

TEST_F(Pieces, ALatchingButtonWaitsToBeLetUp) {
    // With enableAfterDelay off the button stays at its pressed place until Unpress is called.
    LoadPieces("Button: {ButtonComponent: {pressedState: [0, 0, 2], enableAfterDelay: false}, BoxCollider: {}}");
    Tap();
    Wait(1);
    EXPECT_EQ(Find("Button").Position().z, 2);
    Get<ButtonComponent>("Button").Unpress(0);
    Wait(0.2f);
    EXPECT_EQ(Find("Button").Position().z, 0);
}

TEST_F(Pieces, AButtonSwitchedOffUnderTheFingerIsLetGoWithoutAnAction) {
    LoadPieces(button);
    Press({0, 0});
    controller->ActivateComponents(false);
    // The release raises no PointerUp, yet current and isPressed must still be cleared, or the
    // button would stay held.
    Release();
    Wait(0.5f);
    EXPECT_THAT(Actions(), ElementsAre("Button.PointerDown"));
    EXPECT_FALSE(BaseComponent::current);
    EXPECT_FALSE(Get<ButtonComponent>("Button").isPressed);
}

TEST_F(Pieces, OneThatIsHiddenOrDestroyedUnderTheFingerIsNoLongerHeld) {
    LoadPieces(R"(Bell: {Touchable: {}, BoxCollider: {}}
  Gong: {at: [0, 0, 3], Touchable: {}, BoxCollider: {}})");
    Press({0, 0});
    Find("Bell").SetActive(false);
    Release();
    EXPECT_FALSE(BaseComponent::current);

    // Bell is hidden now, so this press reaches Gong behind it.
    Press({0, 0});
    EXPECT_TRUE(BaseComponent::current);
    Find("Gong").Destroy();
    Step();
    EXPECT_FALSE(BaseComponent::current);
}

TEST_F(Pieces, AGroupThrowsItsWiredPartsInTurn) {
    // Loose has no rules, so it is no part to throw: B, third in the list, goes as Action 1. Each
    // Action reaches just the part whose turn it is, which is why B survives Action 0 though its
    // rule names the same action.
    LoadPieces(R"(Pile: {ThrowableGroup: {parts: [A, Loose, B]}, BoxCollider: {}}
  A: {GameObjectBehaviour: {}, rules: [{when: Pile.Action, call: SetActive, args: [false]}]}
  Loose: {rules: []}
  B: {GameObjectBehaviour: {}, rules: [{when: Pile.Action, call: SetActive, args: [false]}]})");
    Tap();
    // Too soon after the first, this tap is ignored; a pause of .15 seconds is enough. After
    // Finish the pile takes no more taps.
    Tap();
    EXPECT_THAT(Actions(), ElementsAre("Pile.PointerDown", "Pile.Action 0", "Pile.PointerUp"));
    EXPECT_FALSE(Find("A").IsActive());
    EXPECT_TRUE(Find("B").IsActive());

    for (int i = 0; i < 2; ++i) {
        Wait(0.15f);
        Tap();
    }
    EXPECT_THAT(Actions(), ElementsAre("Pile.PointerDown", "Pile.Action 1", "Pile.Finish", "Pile.PointerUp"));
    EXPECT_FALSE(Find("B").IsActive());
}

TEST_F(Pieces, CollectedThingsLeaveTheirPlace) {
    LoadPieces(R"(Shelf: {at: [1, 2, 0]}
  Key: {under: Shelf, Item: {}, objects: {Blot: {tag: Shadow}}}
  Pane: {Fragment: {}})");
    Item& key = Get<Item>("Key");
    Animate(key).Move({9, 9, 9}, 1);
    key.Collected();
    Get<Fragment>("Pane").Collected(true);
    Wait(0.2f);

    EXPECT_THAT(Actions(), ElementsAre("Key.Collect", "Pane.FragmentCollect"));
    // The key has left Shelf and kept its place in the world, so its local position is now Shelf's
    // (1, 2, 0). The running animation to (9, 9, 9) was stopped as well.
    EXPECT_EQ(key.GetObject().LocalPosition(), Vec3(1, 2, 0));
    EXPECT_FALSE(key.isEnabled || Find("Blot").IsActive() || Find("Pane").IsActive());
}

TEST_F(Pieces, ATargetCanBeHitOnlyWithItsItemsAndIsDoneWhenItHasThemAll) {
    LoadPieces(R"(Key: {Item: {}}
  Cog: {Item: {}}
  Fish: {Item: {}}
  SetKey: {}
  SetCog: {}
  Lock:
    BoxCollider: {}
    ItemTarget:
      destroyOnComplete: true
      itemsData: [{item: Key, usedObject: SetKey}, {item: Cog, usedObject: SetCog, disableActivation: true}])");
    // A Ref turns false when its object is destroyed, which is how the end of the lock is seen
    // below; a plain reference would dangle.
    const Ref<ItemTarget> lock = &Get<ItemTarget>("Lock");
    lock->OnItemPickup(&Get<Item>("Fish"), true);
    EXPECT_FALSE(lock->componentCollider->IsEnabled());
    EXPECT_FALSE(lock->CanPlaceItem(&Get<Item>("Fish")));

    lock->OnItemPickup(&Get<Item>("Key"), true);
    EXPECT_TRUE(lock->componentCollider->IsEnabled());
    EXPECT_FALSE(Find("SetKey").IsActive());
    // CanPlaceItem is more than a question: when it says yes, the item is used, and a frame later
    // its usedObject is shown unless disableActivation is set.
    EXPECT_TRUE(lock->CanPlaceItem(&Get<Item>("Key")));
    Step();
    EXPECT_TRUE(Find("SetKey").IsActive());
    EXPECT_FALSE(lock->componentCollider->IsEnabled());

    EXPECT_TRUE(lock->CanPlaceItem(&Get<Item>("Cog")));
    Step();
    EXPECT_FALSE(Find("SetCog").IsActive());
    EXPECT_FALSE(lock);
    EXPECT_THAT(Actions(), ElementsAre("Lock.ItemUsed Key", "Lock.ItemUsed Cog"));
}

TEST_F(Pieces, ATerminalConnectsOnlyBetweenPowerAndCompletion) {
    LoadPieces(R"(Terminal:
    BoxCollider: {}
    MaterialStyle: {}
    PuzzleConnector: {id: 4, display: self, displayColors: [black, teal, white, moss]})");
    PuzzleConnector& terminal = Get<PuzzleConnector>("Terminal");
    std::vector<int> connected;
    terminal.OnConnect.Add(this, [&](int id) { connected.push_back(id); });
    const auto shown = [&] { return Get<MaterialStyle>("Terminal").GetColor(MaterialStyle::colorId); };

    Tap();
    terminal.PowerOn();
    Wait(0.4f);
    EXPECT_EQ(shown(), colors::black);
    Press({0, 0});
    Wait(0.5f);
    EXPECT_EQ(shown(), colors::white);
    Release();

    Press({0, 0});
    // Switching the piece off during the press takes the terminal back to powered, without a
    // connection. As the taps before PowerOn and after Completed do not count either, a single
    // connection is left, carrying the id 4.
    controller->ActivateComponents(false);
    Release();
    EXPECT_EQ(terminal.State(), PuzzleConnector::powered);

    controller->ActivateComponents(true);
    terminal.Completed();
    Tap();
    EXPECT_THAT(connected, ElementsAre(4));

    support::LogCapture log;
    // 7 is no state: the call is refused and the old state stays.
    terminal.SetState(7, true);
    EXPECT_EQ(terminal.State(), PuzzleConnector::completed);
}

}  // namespace
}  // namespace orvex
