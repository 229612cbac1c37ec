/*
 * Poses objects with a Timeline at chosen times and checks the values that keys, waves and
 * relative channels give, then what is bound, which mistakes are reported and when signals play.
 * PoseAt jumps straight to a time for the tests of values, while the last two tests let frames
 * pass, since signals depend on time moving forward. Puppet supplies the fields and methods to key
 * and call.
 */
#include <fmt/core.h>

#include "Puppet.h"
#include "engine/animation/Timeline.h"
#include "engine/render/MeshRenderer.h"
#include "support/Near.h"
#include "support/WorldTest.h"

namespace engine {

// Stands in this one source file, though AnimatorTest.cpp uses Puppet too; the header is included
// by both.
ENGINE_CLASS(Puppet);

namespace {

using namespace testing;
using support::Near;

class ClipTest : public support::WorldTest {
protected:
    // Seek sets the time and Evaluate applies the pose at once, so no frame has to pass. The owner
    // must have a Timeline.
    static void PoseAt(Object& owner, double seconds) {
        owner.Get<Timeline>()->Seek(seconds);
        owner.Get<Timeline>()->Evaluate();
    }
};

TEST_F(ClipTest, KeysGiveTheValueAtEachTime) {
    // x rests at 5, and a wave swings about that unless `around` says otherwise. The usual ease is
    // smooth: a quarter of the way from 2 to 6 gives 2 + 4 * .15625 = 2.625. A plain list is
    // spread evenly over the length of 4, so [0, 4, 0] has its 4 at 2. The last wave is at .5 / 2
    // + .5 = .75 of its period, hence -2.
    const struct {
        std::string keys;
        float time;
        float value;
    } cases[] = {
        {"7", 1, 7},
        {"{1: 2, 3: 6}", 0, 2},
        {"{1: 2, 3: 6}", 1.5, 2.625},
        {"{1: 2, 3: 6}", 4, 6},
        {"{0: 0, 2: 8, ease: linear}", .5, 2},
        {"{0: 0, 1 + 1 easeInQuad: 8}", 1, 2},
        {"{0: 0, 2 step: 8}", 1.9, 0},
        {"{0: 0, 2: rest}", 2, 5},
        {"[0, 4, 0]", 2, 4},
        // It flows through a key on its way, and never overshoots one that it stays at.
        {"[0, 1, 2, 3, 4]", 1.25, 1.25},
        {"[0, 9, 9]", 2.5, 9},
        {"{wave: 2}", 1, 7},
        {"{wave: 2, every: 2, phase: .5, around: 0}", .5, -2},
    };
    for (const auto& [keys, time, value] : cases) {
        Object& root = Load(fmt::format("at: [5, 1, 0]\ntimeline: {{length: 4, at.x: {}}}", keys));
        PoseAt(root, time);
        EXPECT_THAT(root.LocalPosition(), Near(value, 1, 0)) << keys << " at " << time;
    }
}

TEST_F(ClipTest, RelativeChannelsStartFromEachObjectsOwnRestPose) {
    Object& root = Load(R"(
objects:
  Arm: {copies: 2, at: [$i, 2, 0], turn: [0, 90 * $i, 0], scale: 1 + $i}
  Wheel: {}
timeline:
  ease: linear
  Arm: {move.y: {0: 0, 2: 1}, rotate.x: {0: 0, 2: 90}, grow: [1, 2, 1]}
  Wheel turn.y: {0: 0, 2: 720}
)");
    // 720 degrees in 2 s make 450 at 1.25 s, a quarter turn past one full turn. Keys count whole
    // turns and do not take the short way.
    PoseAt(root, 1.25);
    EXPECT_THAT(Find("Wheel").Forward(), Near(1, 0, 0));
    PoseAt(root, 2);
    EXPECT_THAT(Find("Arm0").LocalPosition(), Near(0, 3, 0));
    EXPECT_THAT(Find("Arm1").LocalPosition(), Near(1, 3, 0));
    EXPECT_THAT(Find("Arm0").Up(), Near(0, 0, 1));
    // Arm1 is turned by 90 degrees about y at rest, and rotate.x turns it about its own axis
    // within that, so its Up ends along x.
    EXPECT_THAT(Find("Arm1").Up(), Near(1, 0, 0));
    EXPECT_THAT(Find("Arm1").LocalScale(), Near(2, 4, 2));
}

TEST_F(ClipTest, KeysFieldsSwitchesAndRendererProperties) {
    Object& root = Load(R"(
objects:
  Doll: {Puppet: {}, objects: {Skin: {MeshRenderer: {properties: {alpha: .8}}}}}
  Spark: {active: false}
timeline:
  length: 2
  ease: linear
  Doll:
    Puppet.count: [0, 10]
    Puppet.spot.y: [0, 4]
    Puppet.tint: [black, "#FF0000"]
    Puppet.awake: [false, true, false]
    Puppet.enabled: {1: false}
    alpha: [rest, 0]
    emission: [0, 1, 0]
  Spark active: {.5: true}
)");
    PoseAt(root, .4);
    EXPECT_FALSE(Find("Spark").IsActive());
    // Halfway through the linear 2 s: alpha has gone from its rest .8 to .4. Three numbers for a
    // colour are one colour, not three keys, so emission is plain green.
    PoseAt(root, 1);
    const Puppet& doll = *Find("Doll").Get<Puppet>();
    EXPECT_EQ(doll.count, 5);
    EXPECT_THAT(doll.spot, Near(0, 2));
    EXPECT_EQ(doll.tint, (Color{.5, 0, 0, 1}));
    EXPECT_TRUE(doll.awake);
    EXPECT_FALSE(doll.IsEnabled());
    EXPECT_TRUE(Find("Spark").IsActive());
    EXPECT_FLOAT_EQ(Find("Skin").Get<Renderer>()->GetFloat(property::alpha), .4);
    EXPECT_EQ(Find("Skin").Get<Renderer>()->GetColor(property::emission), (Color{0, 1, 0, 1}));
}

// The component's name picks the root's own renderer, whereas a bare `alpha` reaches a renderer
// below, as with the Doll's Skin.
TEST_F(ClipTest, APropertyOfANamedRendererLeavesThoseBelowAlone) {
    Object& root =
        Load("{MeshRenderer: {}, objects: {Skin: {MeshRenderer: {}}}, timeline: {length: 1, MeshRenderer.lamps: .25}}");
    PoseAt(root, .5);
    EXPECT_EQ(root.Get<Renderer>()->GetFloat(property::lamps), .25);
    EXPECT_EQ(Find("Skin").Get<Renderer>()->GetFloat(property::lamps), 1);
}

TEST_F(ClipTest, AFileTakesParametersAndBindsBelowItsUser) {
    Write("Animations/Lift.yaml", "params: {height: 1, time: 1}\nLid move.y: {0: 0, $time: $height}");
    // Lift's Lid is looked for at any depth below the object that uses it, so the scene's own Lid
    // stays untouched. Flag is written in the scene and so is found there, although it is not
    // below Tall.
    Load(R"(
objects:
  Lid: {}
  Small: {objects: {Case: {objects: {Lid: {}}}}, timeline: Lift}
  Tall: {objects: {Lid: {}}, timeline: {use: Lift, with: {height: 3, time: 2}, Flag at.x: 4}}
  Flag: {}
)");
    PoseAt(Find("Small"), 1);
    PoseAt(Find("Tall"), 1);
    EXPECT_THAT(Find("Case/Lid").LocalPosition(), Near(0, 1, 0));
    EXPECT_THAT(Find("Tall/Lid").LocalPosition(), Near(0, 1.5, 0));
    EXPECT_THAT(Find("Flag").LocalPosition(), Near(4, 0, 0));
    EXPECT_TRUE(Find("Case/Lid").IsReferenced());
    EXPECT_FALSE(Find("Scene0/Lid").IsReferenced());
}

TEST_F(ClipTest, MistakesNameTheirLineAndTheNearestName) {
    const std::pair<std::string, std::string> cases[] = {
        {"animate: {Dol move.y: 1}", "did you mean 'Doll'"},
        {"animate: {Doll rotat.y: 1}", "did you mean 'rotate'"},
        {"animate: {Doll Pupet.size: 1}", "did you mean 'Puppet'"},
        {"animate: {Doll Puppet.sise: 1}", "did you mean 'size'"},
        {"animate: {Doll Puppet.said: 1}", "cannot be keyed"},
        {"animate: {Puppet.size: 1}", "has no Puppet"},
        {"animate: {Doll alpha: 1}", "has no renderer"},
        {"animate: {move.w: 1}", "no such axis"},
        {"animate: {move.y: {0: 0, 1 easeOutBak: 1}}", "did you mean 'easeOutBack'"},
        {"animate: {move.y: {1: 0, .5: 1}}", "later than the one before"},
        {"animate: {length: 1, move.y: {2: 0}}", "after the clip's end"},
        {"animate: {length: 1, events: {2: Doll Nod}}", "after the clip's end"},
        {"animate: {move.y: [0, 1]}", "needs a clip with a 'length'"},
        {"animate: {move.y: {wave: 1}}", "needs 'every'"},
        {"animate: {events: {1: Doll Nodd}}", "did you mean 'Nod'"},
        {"animate: {events: {1: Doll Say}}", "takes 1 argument"},
        {"animate: {events: {1: {Doll Face: [Dol, 1]}}}", "did you mean 'Doll'"},
        {"animate: Missing", "Missing"},
        {"Animator: {}", "needs 'states'"},
        {"Animator: {states: {Idle: {then: Idel}}}", "did you mean 'Idle'"},
        {"Animator: {triggers: Jump, states: {Idle: {when: Jmup}}}", "did you mean 'Jump'"},
        {"Animator: {triggers: Jump, states: {Idle: {when: Jump or Jump}}}", "expected a condition"},
    };
    for (const auto& [line, message] : cases) {
        // The Doll takes up the first line, so a mistake must be reported on the second.
        EXPECT_THAT(MistakeIn("objects: {Doll: {Puppet: {}}}\n" + line),
                    AllOf(HasSubstr(".yaml:2: "), HasSubstr(message)));
    }
}

TEST_F(ClipTest, ATimelineWaitsThenPlaysItsSignalsOnceAndHoldsItsEnd) {
    Object& root = Load(R"(
Puppet: {}
objects: {Door: {}}
timeline:
  Door at.y: {0: 1, 1: 3}
  events: {1: {Say: end}, 0: {Say: start}, .5: [Nod, {Puppet.Face: [Door, [1, 2]]}]}
)");
    Timeline& timeline = *root.Get<Timeline>();
    const Puppet& puppet = *root.Get<Puppet>();
    // A `timeline` waits for Play: Door is still at its rest height 0, not at the first key's 1.
    Wait(1);
    EXPECT_THAT(Find("Door").LocalPosition(), Near(0, 0, 0));

    timeline.Play();
    Step(30);
    EXPECT_THAT(Find("Door").LocalPosition(), Near(0, 2, 0));
    EXPECT_THAT(puppet.said, ElementsAre("start", "nod"));
    EXPECT_EQ(puppet.faced, &Find("Door"));
    Wait(2);
    EXPECT_FALSE(timeline.IsPlaying());
    EXPECT_THAT(Find("Door").LocalPosition(), Near(0, 3, 0));
    EXPECT_THAT(puppet.said, ElementsAre("start", "nod", "end"));

    timeline.Stop();
    // Stop goes back to the start, and Evaluate poses without playing signals, so `start` is not
    // said again.
    timeline.Evaluate();
    EXPECT_THAT(Find("Door").LocalPosition(), Near(0, 1, 0));
    EXPECT_THAT(puppet.said, SizeIs(3));
}

TEST_F(ClipTest, JumpingBackToASignalRepeatsWhatFollowsItButNotTheSignal) {
    Object& root = Load(R"(
Puppet: {}
Timeline: {playsByItself: true, clip: {length: 2, events: {.5: {Say: loop}, .6: Nod, 1: {Say: skipped}}}}
)");
    Timeline& timeline = *root.Get<Timeline>();
    Step(30);
    // Going to frames and back can change the last bits of the time, and the signal at .5 still
    // must not play twice.
    const double frame = timeline.Time() * timeline.frameRate;
    Step(12);
    timeline.Seek(frame / timeline.frameRate);
    Step(12);
    // Seek passes over the signal at 1 without playing it.
    timeline.Seek(1.5);
    Wait(1);
    EXPECT_THAT(root.Get<Puppet>()->said, ElementsAre("loop", "nod", "nod"));
}

}  // namespace
}  // namespace engine
