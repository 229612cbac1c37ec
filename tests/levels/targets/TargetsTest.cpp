/*
 * Drives the behaviours that rules call to place objects, count, tween and set animator values,
 * either through a tap and rules or by direct calls. Results are read from the objects and from
 * Actions, whose lines carry the piece's name, the event and its number. Tween numbers count
 * starts and finishes separately, so a finish does not tell which start it belongs to.
 */
#include "engine/animation/Animator.h"
#include "levels/drag/Slider.h"
#include "levels/targets/AnimatorBehaviour.h"
#include "levels/targets/CounterBehaviour.h"
#include "levels/targets/TweenBehaviour.h"
#include "support/game/PieceTest.h"

namespace orvex {
namespace {

using namespace engine;
using enum TweenEase;
using testing::Contains;
using testing::ElementsAre;

using Targets = support::PieceTest;

TEST_F(Targets, RulesPlaceAnObjectInTheWorldOrWithinItsParent) {
    LoadPieces(R"(Bell: {Touchable: {}, BoxCollider: {}}
  Shelf: {at: [0, 5, 0], turn: [0, 90, 0]}
  Hook: {under: Shelf, at: [0, 0, 2]}
  Jar:
    GameObjectBehaviour: {}
    rules:
      - {when: Bell.PointerDown, call: SetTransform, args: [Hook, true]}
      - {when: Bell.PointerDown, call: SetParent, args: [Shelf, false]}
      - {when: Bell.PointerUp, call: SetRotation, args: [[0, 0, 0], false]}
      - {when: Bell.PointerUp, call: DispatchEvent, args: [Finish]})");
    // A tap presses and releases, so the PointerDown rules run before the PointerUp ones.
    Tap();
    // The shelf's quarter turn carries the hook's 2 along z to 2 along x, and its height adds 5.
    EXPECT_LT(glm::distance(Find("Shelf/Jar").Position(), Vec3(2, 5, 0)), 1e-4f);
    // Within the turned shelf a zero rotation would face along x; facing z shows that it was set
    // in the world.
    EXPECT_NEAR(Find("Jar").Forward().z, 1, 1e-4f);
    EXPECT_THAT(Actions(), Contains("Jar.Finish"));
}

TEST_F(Targets, ACounterActsOnlyWhenAddingLandsOnItsGoal) {
    LoadPieces("N: {CounterBehaviour: {finishedActionCount: 3}}");
    CounterBehaviour& counter = Get<CounterBehaviour>("N");
    counter.Add(4);
    counter.Add(-1);
    counter.Set(3);
    counter.AddClamped(1, 4);
    counter.AddClamped(-1, 4);
    counter.AddClamped(4, 0);
    // Set and AddClamped reach 3 too, but without an action. With a limit of 4, 3 + 1 goes to 0,
    // while 0 - 1 stays -1; with a limit of 0, -1 + 4 is left at 3.
    EXPECT_THAT(Actions(),
                ElementsAre("N.Count 4", "N.Count 3", "N.Action", "N.Count 3", "N.Count 0", "N.Count -1", "N.Count 3"));
}

TEST_F(Targets, TweensAreNumberedAsTheyStartAndAsTheyFinish) {
    LoadPieces("Lid: {scale: [1, .5, 2], TweenBehaviour: {cancelPreviousTweens: true}}");
    TweenBehaviour& lid = Get<TweenBehaviour>("Lid");
    lid.Move(Vec3(9), 0.1f, linear, true);
    // Cancels the move before it has taken a step, so the lid stays at the origin and this second
    // start is the first to finish.
    lid.Scale(Vec3(2, 3, 4), true, linear, 0.2f);
    Wait(0.3f);
    EXPECT_THAT(Actions(), ElementsAre("Lid.StartTween 0", "Lid.StartTween 1", "Lid.FinishTween 0"));
    EXPECT_EQ(Find("Lid").Position(), Vec3(0));

    lid.PunchBounce(Vec3(1), linear, 0.5f);
    Wait(0.5f);
    // The top of the punch, 2 + 1; the way back takes another half second.
    EXPECT_NEAR(Find("Lid").LocalScale().x, 3, 0.05f);
    Wait(0.6f);
    // The scale was multiplied into the lid's own: 1 by 2, .5 by 3, 2 by 4.
    EXPECT_EQ(Find("Lid").LocalScale(), Vec3(2, 1.5f, 8));
}

TEST_F(Targets, ATurnStartedDuringAnotherStartsWhereThatOneEnds) {
    LoadPieces("Tile: {TweenBehaviour: {}}");
    TweenBehaviour& tile = Get<TweenBehaviour>("Tile");
    for (int tap = 0; tap < 3; ++tap) {
        tile.RotateAround(Vec3(1, 0, 0), 360, 0.3f, easeOutCubic, false);
        Wait(0.1f);
    }
    // The third flip is still under way. Starting from its tilted pose would leave the tile's up
    // axis off y.
    tile.RotateAround(Vec3(0, 1, 0), 90, 0.3f, linear, false);
    Wait(0.5f);
    EXPECT_NEAR(Find("Tile").Forward().x, 1, 1e-4f) << "the flips each ended upright before the quarter turn";
    EXPECT_NEAR(Find("Tile").Up().y, 1, 1e-4f);
    EXPECT_THAT(Actions(), Contains("Tile.FinishTween 3"));
}

TEST_F(Targets, UnboundTweensOutlastCancellingButNotTheirTargets) {
    LoadPieces(R"(Tray:
    Slider: {travel: [1, 0, 0], doUpdate: false}
    TweenBehaviour: {}
    AnimatorBehaviour: {}
    Animator: {parameters: {Pace: 0}, states: {Idle: {}}, layers: {Face: {weight: 0, states: {Blink: {}}}}})");
    Get<TweenBehaviour>("Tray").SetDraggableProgress(1, 1, linear);
    Get<AnimatorBehaviour>("Tray").SetLayerWeight(1, 1, 1);
    Get<AnimatorBehaviour>("Tray").SetFloat("Pace", 3, 0, linear);
    Get<AnimatorBehaviour>("Tray").SetFloat("Pace", 9, 1, linear);
    // Stops the run of Pace towards 9, leaving the 3 that was set with no duration. The slider and
    // the layer weight carry on.
    CancelTweens(Find("Tray"));
    Wait(0.5f);
    EXPECT_NEAR(Get<Slider>("Tray").progress, 0.5f, 0.02f);
    EXPECT_NEAR(Get<Animator>("Tray").LayerWeight(1), 0.5f, 0.02f);
    EXPECT_EQ(Get<Animator>("Tray").GetFloat("Pace"), 3);

    Get<Slider>("Tray").Destroy();
    Get<Animator>("Tray").Destroy();
    Wait(0.6f);
    // The progress tween was half done when its slider went, and still reports its finish.
    EXPECT_THAT(Actions(), ElementsAre("Tray.StartTween 0", "Tray.FinishTween 0"));
}

}  // namespace
}  // namespace orvex
