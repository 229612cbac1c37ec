/*
 * Loads small YAML scenes, drives their Animator through triggers, parameters and Play, and
 * compares the state, the pose and the events' words with values worked out by hand. Several tests
 * share the robot from LoadRobot, and the others write their own scene. A step is a sixtieth of a
 * second, so the expected poses follow from counting steps.
 */
#include "Puppet.h"
#include "engine/animation/Animator.h"
#include "engine/animation/StateBehaviour.h"
#include "support/LogCapture.h"
#include "support/Near.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

using namespace testing;
using support::Near;

struct SkipsAhead : StateBehaviour {
    static void Describe(Class<SkipsAhead>& c) { c.Base<StateBehaviour>(); }
    // Play is called here for the state just entered and must not bring this call back, or it
    // would never end.
    void StateEntered(Animator& animator, int layer) override {
        animator.Play(animator.Current(layer).state, layer, .5);
        ++entries;
    }
    int entries = 0;
};
ENGINE_CLASS(SkipsAhead);

class AnimatorTest : public support::WorldTest {
protected:
    // The Body rests at height 1, which `move` adds to. Bow has no `when`, so Idle's `to` is the
    // way in, and its trigger has to wait while Jump plays.
    Animator& LoadRobot() {
        Load(R"(
objects:
  Robot:
    Puppet: {}
    objects: {Body: {at: [0, 1, 0]}}
    Animator:
      triggers: [Jump, Bow, Rest]
      parameters: {Moving: false, Gear: 0, Pace: 1}
      states:
        Idle: {when: Rest, length: 1, loop: true, to: {Walk: Moving and Gear >= 2, Bow: Bow}}
        Walk:
          speed: Pace
          loop: true
          Body move.x: {0: 0, 1 linear: 1}
          events: {0: {Say: left}, .5: {Say: right}}
          to: {Idle: {if: not Moving, after: 1}}
        Jump: {when: Jump, then: Idle, Body move.y: {0: 0, 1 linear: 2}}
        Bow: {fade: .5, Body move.z: 4}
)");
        return *Find("Robot").Get<Animator>();
    }
};

TEST_F(AnimatorTest, ATriggerWaitsForATransitionThatUsesItUp) {
    Animator& robot = LoadRobot();
    robot.SetTrigger("Jump");
    robot.SetTrigger("Bow");
    // The first step enters Jump at 0 s and 30 more reach .5 s, so the height is 1 + 2 * .5 = 2.
    Step(31);
    EXPECT_EQ(robot.Current().state, "Jump");
    EXPECT_THAT(Find("Body").LocalPosition(), Near(0, 2, 0));
    EXPECT_FALSE(robot.GetBool("Jump"));

    Step(30);
    EXPECT_EQ(robot.Current().state, "Idle");
    EXPECT_THAT(Find("Body").LocalPosition(), Near(0, 1, 0));
    Step();
    EXPECT_EQ(robot.Current().state, "Bow");
}

TEST_F(AnimatorTest, AskingForTheCurrentStateRestartsItUnlessItLoops) {
    Animator& robot = LoadRobot();
    Step(29);
    robot.SetTrigger("Rest");
    // Rest asks for Idle, which loops and is already playing: the trigger is used up, but the
    // progress runs on to 30 / 60.
    Step();
    EXPECT_NEAR(robot.Current().progress, .5, 1e-4);
    EXPECT_FALSE(robot.GetBool("Rest"));

    robot.Play("Jump", 0, .5);
    robot.SetTrigger("Jump");
    robot.Advance(0);
    EXPECT_EQ(robot.Current().progress, 0);
}

TEST_F(AnimatorTest, ALoopKeepsItsPaceCallsEachLapAndIsLeftAtItsEnd) {
    Animator& robot = LoadRobot();
    robot.SetBool("Moving", true);
    Step();
    EXPECT_EQ(robot.Current().state, "Idle");
    robot.SetInteger("Gear", 2);
    robot.SetFloat("Pace", 2);
    // One step enters Walk, then 48 / 60 s at Pace 2 make 1.6 laps, so the events at 0 and .5 are
    // called in both laps.
    Step(1 + 48);
    EXPECT_THAT(Find("Body").LocalPosition(), Near(.6, 1, 0));
    EXPECT_THAT(Find("Robot").Get<Puppet>()->said, ElementsAre("left", "right", "left", "right"));

    robot.SetBool("Moving", false);
    // `after: 1` waits for the end of a lap: 11 steps come to about 1.97 laps, and the twelfth
    // reaches 2.
    Step(11);
    EXPECT_EQ(robot.Current().state, "Walk");
    Step();
    EXPECT_EQ(robot.Current().state, "Idle");
}

TEST_F(AnimatorTest, CrossFadesBlendAndTurnTheShortWay) {
    Object& root = Load(R"(
Animator:
  triggers: Go
  fade: 1
  states:
    Spun: {rotate.y: 700, move.x: 2, to: {Still: Go}}
    Still: {rotate.y: 20}
)");
    Step();
    root.Get<Animator>()->SetTrigger("Go");
    Step(1 + 30);
    EXPECT_THAT(root.LocalPosition(), Near(1, 0, 0));
    EXPECT_THAT(root.Forward(), Near(0, 0, 1));
    // The eased weight at .75 is .84375, and 700 degrees is the same heading as -20, so -20 + 40 *
    // .84375 = 13.75. Blending 700 with 20 as plain numbers would pass the check at the halfway
    // point, with 360, but give 126.25 here.
    Step(15);
    EXPECT_NEAR(root.LocalEuler().y, 13.75, .01);
    Wait(1);
    EXPECT_THAT(root.LocalPosition(), Near(0, 0, 0));
}

TEST_F(AnimatorTest, ALayerCoversOnlyWhatItKeysAndAParameterCanHoldTheTime) {
    Object& root = Load(R"(
Animator:
  parameters: {Progress: 0}
  states:
    Raise: {time: Progress, at: {0: [0, 0, 0], 2 linear: [4, 8, 0]}}
  layers:
    Lean: {weight: 0, states: {Out: {at.x: 10}}}
)");
    Animator& animator = *root.Get<Animator>();
    animator.SetFloat("Progress", .5);
    // Progress is a share of the 2 s length, so .5 stays at 1 s however long the wait.
    Wait(3);
    EXPECT_THAT(root.LocalPosition(), Near(2, 4, 0));
    animator.SetLayerWeight(1, .25);
    // Lean keys x alone: 2 + (10 - 2) * .25 = 4, and y stays as the base layer has it.
    Step();
    EXPECT_THAT(root.LocalPosition(), Near(4, 4, 0));
    animator.SetFloat("Progress", 1.5);
    Step();
    EXPECT_THAT(root.LocalPosition(), Near(5.5, 8, 0));
}

TEST_F(AnimatorTest, HidingResetsItUnlessItKeepsStateAndSwitchingOffOnlyPauses) {
    Animator& robot = LoadRobot();
    const auto hideForAWhile = [&] {
        Find("Robot").SetActive(false);
        Wait(1);
        Find("Robot").SetActive(true);
    };
    robot.Play("Jump", 0, .25);
    robot.SetInteger("Gear", 3);
    robot.SetEnabled(false);
    Wait(1);
    robot.SetEnabled(true);
    robot.keepsState = true;
    hideForAWhile();
    // Time stood still while it was switched off and while it was hidden, so .25 s and 15 steps
    // make .5 s.
    Step(15);
    EXPECT_THAT(Find("Body").LocalPosition(), Near(0, 2, 0));
    EXPECT_EQ(robot.GetInteger("Gear"), 3);

    robot.keepsState = false;
    hideForAWhile();
    Step();
    EXPECT_EQ(robot.Current().state, "Idle");
    EXPECT_EQ(robot.GetInteger("Gear"), 0);
    EXPECT_THAT(Find("Body").LocalPosition(), Near(0, 1, 0));
}

TEST_F(AnimatorTest, ACloneMadeInMidMotionHasItsOwnStateAndTheTrueRestPose) {
    Animator& robot = LoadRobot();
    robot.Play("Jump", 0, .5);
    Step();
    // The Body is in mid-jump here, so a clone that took its present height for the rest pose
    // would walk above 1.
    Object& clone = robot.GetObject().Clone();
    clone.Get<Animator>()->Play("Walk");
    Step(14);
    EXPECT_THAT(clone.FindChild("Body")->LocalPosition(), Near(14 / 60.f, 1, 0));
    EXPECT_THAT(clone.Get<Puppet>()->said, ElementsAre("left"));
    EXPECT_THAT(robot.GetObject().FindChild("Body")->LocalPosition(), Near(0, 2.5, 0));
    EXPECT_THAT(robot.GetObject().Get<Puppet>()->said, IsEmpty());
}

TEST_F(AnimatorTest, RebindingFindsNewPartsAndPlaysOn) {
    Object& root = Load(R"(
objects: {Head: {at: [0, 1, 0]}}
Animator: {optional: Hat, clip: {length: 1, ease: linear, Head move.y: [0, 1], Head/Hat move.x: [0, 1]}}
)");
    const auto addHat = [&](Object& parent, float x) -> Object& {
        Object& hat = Object::Create("Hat", &parent);
        hat.SetLocalPosition({x, 0, 0});
        root.Get<Animator>()->Rebind();
        return hat;
    };
    Step(15);
    Object& first = addHat(Find("Head"), 2);
    Step(15);
    EXPECT_THAT(first.Position(), Near(2.5, 1.5, 0));

    // The old one still stands in front of it until the frame ends.
    first.Destroy();
    Object& second = addHat(Object::Create("Mount", &Find("Head")), 5);
    Step(15);
    EXPECT_THAT(second.Position(), Near(5.75, 1.75, 0));
}

TEST_F(AnimatorTest, WavesOfAnyPeriodRunOnAndLeaveOtherAxesAlone) {
    Object& root = Load("animate: {length: 1, move.y: {wave: 1, every: 6}}");
    Step(30);
    root.SetLocalPosition({7, 0, 0});
    // 90 steps are 1.5 s, a quarter of the wave's 6 s, hence 1. Starting over with the 1 s clip
    // would give .5.
    Step(60);
    EXPECT_THAT(root.LocalPosition(), Near(7, 1, 0));
}

TEST_F(AnimatorTest, ABehaviourHearsEachEntryBeforeThePose) {
    Object& root = Load(R"(
SkipsAhead: {states: Rise}
Animator:
  states:
    Rise: {at.y: {0: 0, 1 linear: 1}, then: Pause}
    Pause: {length: 1, then: Rise}
)");
    root.Get<Animator>()->Advance(0);
    EXPECT_THAT(root.LocalPosition(), Near(0, .5, 0));
    // Rise has .5 s left after its skip and Pause takes 1 s, so the next entry falls on step 90.
    Step(89);
    EXPECT_EQ(root.Get<SkipsAhead>()->entries, 1);
    Step();
    EXPECT_EQ(root.Get<SkipsAhead>()->entries, 2);
    EXPECT_THAT(root.LocalPosition(), Near(0, .5, 0));
    EXPECT_THAT(MistakeIn("SkipsAhead: {states: Lop}\nanimate: {}"), HasSubstr("did you mean 'Loop'"));
}

TEST_F(AnimatorTest, AClipMayHideItsOwnObjectAndPlaysAgainWhenItIsShown) {
    Object& root = Load("animate: {loop: false, active: {.5: false}}");
    for (int showing = 0; showing < 2; ++showing) {
        root.SetActive(true);
        Step(29);
        EXPECT_TRUE(root.IsActive());
        Step();
        EXPECT_FALSE(root.IsActive());
    }
}

TEST_F(AnimatorTest, UnknownNamesFromCodeAreReported) {
    Animator& robot = LoadRobot();
    const support::LogCapture log;
    // A wrong name is logged, not thrown, so the calls after it still run.
    robot.SetTrigger("Jmup");
    robot.Play("Wlak");
    robot.SetLayerWeight(1, 1);
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("'Jump'"), HasSubstr("'Walk'"), HasSubstr("no layer 1")));
}

}  // namespace
}  // namespace engine
