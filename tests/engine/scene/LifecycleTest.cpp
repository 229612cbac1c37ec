/*
 * Pins down the order in which components are created, enabled, started, updated and torn down,
 * and how events, timed calls, tweens, coroutines and scene loading fit into it. A test loads a
 * few words of YAML, moves the world on by frames and compares the notes its probes have written.
 * Story hands over the notes since it was last asked. Begin leaves the scene one frame old with an
 * empty story, while after Load nothing has started yet. A plain Step is a frame of 1/60 s.
 */
#include <fmt/core.h>

#include "Probe.h"
#include "engine/scene/Clock.h"
#include "engine/tween/Tween.h"
#include "support/LogCapture.h"
#include "support/Near.h"

namespace engine {

ENGINE_CLASS(Probe);

namespace {

using namespace testing;
using support::Near;
using Hooks = ProbeTest;

TEST_F(Hooks, AllAreCreatedBeforeAnyStartsAndAHiddenOneWaitsUntilItIsShown) {
    Load("objects: {A: {Probe: }, B: {Probe: {enabled: false}}, C: {active: false, objects: {D: {Probe: }}}}");
    // B is created although it is disabled, as its object is shown. D lies in a hidden object and
    // gets no hook at all until C is shown.
    EXPECT_EQ(Probe::Story(), "A.created B.created A.enabled");
    Step(2);
    EXPECT_EQ(Probe::Story(), "A.started");
    EXPECT_EQ(At("A").updates, 2);
    EXPECT_EQ(At("B").updates + At("D").updates, 0);

    Find("C").SetActive(true);
    At("B").SetEnabled(true);
    Step();
    EXPECT_EQ(Probe::Story(), "D.created D.enabled B.enabled D.started B.started");

    Find("C").SetActive(false);
    Find("C").SetActive(true);
    Step();
    EXPECT_EQ(Probe::Story(), "D.disabled D.enabled");
    EXPECT_EQ(At("D").updates, 2);
}

// A begins hidden so that the trap can be set before its first hook runs. Once A has hidden
// itself, the walk that shows the tree must stop: A is not enabled, and B below it is not even
// created.
TEST_F(Hooks, OneThatHidesItsObjectWhileBeingCreatedIsNeverEnabled) {
    Begin("objects: {A: {active: false, Probe: , objects: {B: {Probe: }}}}");
    At("A").on["created"] = [&] { Find("A").SetActive(false); };
    Find("A").SetActive(true);
    Step();
    EXPECT_EQ(Probe::Story(), "A.created");
}

TEST_F(Hooks, AFailureIsLoggedAndTheFrameCarriesOn) {
    Begin("objects: {A: {Probe: }, B: {Probe: }}");
    At("A").on["update"] = [&] { At("A").other->Note("unreachable"); };
    support::LogCapture log;
    Step();
    EXPECT_THAT(log.errors, ElementsAre("Probe on Scene0/A: used an empty Ref"));
    EXPECT_EQ(At("B").updates, 2);
}

TEST_F(Hooks, AFailingHookIsLoggedAndTheLaterHooksStillRun) {
    const std::string hooks[] = {"created", "enabled", "started", "disabled", "destroyed"};
    for (const std::string& hook : hooks) {
        // A begins hidden, so none of its hooks has run before one is made to throw. Scenes are
        // numbered on even after UnloadAll, so a hook's index is also its scene's number.
        Begin("objects: {A: {active: false, Probe: }}");
        Probe& a = At("A");
        a.on[hook] = [hook] { throw std::runtime_error(hook); };
        support::LogCapture log;
        a.GetObject().SetActive(true);
        Step();
        a.GetObject().SetActive(false);
        a.GetObject().Destroy();
        Step();
        EXPECT_THAT(log.errors, ElementsAre(fmt::format("Probe on Scene{}/A: {}", &hook - hooks, hook)));
        EXPECT_EQ(Probe::Story(), "A.created A.enabled A.started A.disabled A.destroyed") << hook;
        The<Scenes>().UnloadAll();
        Step();
    }
}

/// Writes down the hooks of every frame.
struct Ticker : Component {
    explicit Ticker(std::string& story) : story(story) {}
    void PhysicsStep() override { story += GetObject().name + ".physics "; }
    void Update() override { story += GetObject().name + ".update "; }
    void LateUpdate() override { story += GetObject().name + ".late "; }
    std::string& story;
};

TEST_F(Hooks, AFrameRunsItsPhysicsStepsThenEveryUpdateThenEveryLateUpdate) {
    Begin("objects: {A: {}, B: {}}");
    std::string story;
    for (const char* name : {"A", "B"}) Find(name).Add<Ticker>(story);
    // Two steps of 0.02 s fall due within this frame.
    world.Step(0.03f);
    EXPECT_EQ(story, "A.physics B.physics A.physics B.physics A.update B.update A.late B.late ");
}

TEST_F(Hooks, DestructionWaitsForTheFrameEndAndFreesNothingBeforeTheLastTeardown) {
    Begin("objects: {A: {Probe: , objects: {B: {Probe: }, Unseen: {active: false, Probe: }}}, C: {Probe: {other: A}}}");
    const Ref<Probe> a = &At("A");
    Probe& c = At("C");
    // A's teardown sends C after it, and C's then uses A through its reference. That works because
    // nothing is freed until the last teardown is over.
    a->on["destroyed"] = [&] { c.GetObject().Destroy(); };
    c.on["destroyed"] = [&] { c.other->Note("still there"); };
    a->GetObject().Destroy();
    a->GetObject().Destroy();
    At("B").Destroy();
    EXPECT_EQ(Probe::Story(), "");

    Step();
    // B goes before its parent A, and both are disabled before either is destroyed. C joins in at
    // the same frame end. Unseen was never created, so it hears nothing.
    EXPECT_EQ(Probe::Story(), "B.disabled A.disabled B.destroyed A.destroyed C.disabled C.destroyed A.still there");
    EXPECT_FALSE(a);
    EXPECT_THAT(Find("Scene0").Children(), IsEmpty());
}

TEST_F(Hooks, DestructionCanBeDelayedOrTakeOnlyAComponent) {
    Begin("objects: {A: {active: false}, B: {Probe: }}");
    const Ref<Object> a = &Find("A");
    a->Destroy(0.5f);
    At("B").Destroy();
    Step(29);
    EXPECT_TRUE(a);
    EXPECT_THAT(Find("B").Components(), IsEmpty());
    Step();
    EXPECT_FALSE(a);
}

TEST_F(Hooks, AnObjectOutsideEverySceneMayBeDestroyedButTakesNoneOutOfTheirs) {
    Begin("objects: {A: {Probe: }}");
    auto loose = std::make_unique<Object>("Loose");
    const Ref<Probe> looseProbe = &loose->Add<Probe>();
    // The unique_ptr owns the object, so Destroy takes its components but not the object itself,
    // which can still be asked about them after the frame.
    loose->Destroy();
    Step();
    EXPECT_FALSE(looseProbe);
    EXPECT_THAT(loose->Components(), IsEmpty());

    EXPECT_THROW(Find("A").SetParent(loose.get()), std::logic_error);
    loose.reset();
    Step();
    EXPECT_EQ(At("A").updates, 3);
    EXPECT_EQ(Probe::Story(), "");
}

using Ownership = ProbeTest;

// Runs the work once a frame until it is stopped from outside, for the loop has no end of its own.
// The function is taken by value and so lives in the coroutine's frame; a reference could dangle
// after the first suspension.
Coroutine RunLater(std::function<void()> work) {
    for (;;) {
        co_await NextFrame();
        work();
    }
}

// Ten ways to be called and three ends make 30 pairs, each in a scene of its own. The callback
// ends its owner while still running, then uses both the owner and its own capture, so neither may
// be freed before it returns. It must also not be called a second time.
TEST_F(Ownership, AnOwnerCanDestroyItselfOrItsSceneFromAnythingItOwns) {
    Event<> bell;
    using Work = std::function<void()>;
    const std::function<void(Probe&, Work)> ways[] = {
        [&](Probe& owner, Work work) { bell.Add(&owner, work); },
        [](Probe& owner, Work work) {
            Animate(owner).Move({9, 0, 0}, 9).OnUpdate(work);
        },
        [](Probe& owner, Work work) { Animate::Unbound(owner).Wait(0).OnComplete(work); },
        [](Probe& owner, Work work) { owner.CallRepeatedly("Again", 0, 0, work); },
        [](Probe& owner, Work work) { owner.StartCoroutine(RunLater(work)); },
        [](Probe& owner, Work work) { owner.CallLater("Once", 0, work); },
        [](Probe& owner, Work work) { Animate(owner).Scale(Vec3(2), 1).Delay(0.01f).OnStart(work); },
        [](Probe& owner, Work work) {
            Animate(owner).LocalMove({1, 0, 0}, 0).OnComplete(work);
        },
        [](Probe& owner, Work work) { owner.on["started"] = work; },
        [](Probe& owner, Work work) { owner.on["update"] = work; },
    };
    const std::function<void(Probe&)> ends[] = {
        [](Probe& owner) { owner.Destroy(); },
        [](Probe& owner) { owner.GetObject().Destroy(); },
        [](Probe& owner) { The<Scenes>().Unload(*owner.GetObject().GetScene()); },
    };
    for (const auto& way : ways) {
        for (const auto& end : ends) {
            Probe& owner = *Load("Probe:").Get<Probe>();
            const Ref<Probe> watch = &owner;
            const auto captured = std::make_shared<int>(0);
            way(owner, [&owner, &end, captured] {
                end(owner);
                owner.Note("carries on");
                ++*captured;
            });
            for (int frame = 0; frame < 3; ++frame) {
                bell.Raise();
                Step();
            }
            EXPECT_FALSE(watch);
            EXPECT_EQ(*captured, 1) << "way " << &way - ways << ", end " << &end - ends;
        }
    }
}

TEST_F(Ownership, WhatANeverShownOwnerHasRunsAndEndsWithIt) {
    Begin("objects: {A: {active: false, Probe: }}");
    Probe& a = At("A");
    Event<> bell;
    int calls = 0;
    bell.Add(&a, [&] { ++calls; });
    a.CallRepeatedly("Count", 0, 0, [&] { ++calls; });
    Animate(a).Wait(9).OnUpdate([&] { ++calls; });
    // Destruction waits for the frame end, so all three still run once: the bell at once, the
    // repeated call and the tween within Step. After that none may follow.
    a.GetObject().Destroy();
    bell.Raise();
    Step();
    EXPECT_EQ(calls, 3);

    bell.Raise();
    Step();
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(Probe::Story(), "");
}

TEST_F(Ownership, AReceiverThatHasBeenTornDownHearsNoMore) {
    Begin("objects: {A: {Probe: }, B: {Probe: }}");
    Event<> bell;
    bell.Add(&At("A"), [] { ADD_FAILURE(); });
    // B is torn down after A, so the bell rings when A has had its destroyed hook; its receiver
    // must be deaf by then.
    At("B").on["destroyed"] = [&] { bell.Raise(); };
    Find("Scene0").Destroy();
    Step();
    EXPECT_THAT(Probe::Story(), EndsWith("A.destroyed B.destroyed"));
}

using SceneLoading = ProbeTest;

TEST_F(SceneLoading, AnUnloadingSceneIsUnseenAtOnceAndGoneBeforeTheNextIsCreated) {
    Begin("objects: {Old: {Probe: }}");
    Write("Scenes/Next.yaml", "objects: {New: {Probe: }}");
    Scenes& scenes = The<Scenes>();
    scenes.OnLoaded.Add(nullptr, [&](Scene& scene) { At("New").Note("in " + scene.Name()); });

    scenes.Unload(*scenes.Find("Scene0"));
    scenes.Load("Next");
    EXPECT_THAT(FindAll<Probe>(Hidden::Include), IsEmpty());
    EXPECT_EQ(Probe::Story(), "");
    Step();
    EXPECT_EQ(Probe::Story(), "Old.disabled Old.destroyed New.created New.enabled New.in Next New.started");
}

TEST_F(SceneLoading, ABrokenSceneIsReportedOnceAndLeavesNothing) {
    std::vector<std::string> failed;
    The<Scenes>().OnLoadFailed.Add(nullptr, [&](const std::string& name) { failed.push_back(name); });
    Write("Scenes/Broken.yaml", "Probe:\nobjects: {A: {Probe: {other: Nobody}}}");
    support::LogCapture log;
    The<Scenes>().Load("Broken");
    Step();
    EXPECT_THAT(log.errors, ElementsAre(StartsWith("Assets/Scenes/Broken.yaml:2: ")));
    EXPECT_THAT(failed, ElementsAre("Broken"));
    EXPECT_THAT(The<Scenes>().Loaded(), IsEmpty());
    EXPECT_EQ(Probe::Story(), "");
}

TEST_F(SceneLoading, NewObjectsBelongToTheActiveScene) {
    Load("{}");
    Scene& second = *Load("{}").GetScene();
    The<Scenes>().SetActive(second);
    const Ref<Object> loose = &Object::Create("Loose");
    The<Scenes>().Unload(second);
    // The active scene falls back at once and not at the frame end, or Later would be created in a
    // scene about to vanish.
    EXPECT_EQ(Object::Create("Later").GetScene()->Name(), "Scene0");
    Step();
    EXPECT_FALSE(loose);
}

using Objects = ProbeTest;

TEST_F(Objects, SearchesGoParentsFirstByBaseOrExactClass) {
    struct Special : Probe {};
    Begin("objects: {A: {objects: {B: {Probe: }}}, C: {active: false, Probe: }, D: {Probe: }}");
    Probe& special = Find("A").Add<Special>();
    EXPECT_THAT(FindAll<Probe>(), ElementsAre(&special, &At("B"), &At("D")));
    Find("D").SetSiblingIndex(0);
    EXPECT_THAT(FindAll<Probe>(Hidden::Include), ElementsAre(&At("D"), &special, &At("B"), &At("C")));
    EXPECT_EQ(Find("A").GetExactly<Probe>(), nullptr);
    EXPECT_EQ(Find("B").GetInParents<Special>(), &special);
}

TEST_F(Objects, PosesFollowTheirParentsAndSurviveANewOne) {
    Load(R"(objects:
      A: {at: [1, 0, 0], turn: [0, 90, 0], scale: 2, objects: {B: {at: [0, 0, 1]}}}
      Tall: {at: [0, 1, 0], scale: [4, 8, .5]}
      Flat: {scale: 0})");
    Object& b = Find("B");
    // B's (0, 0, 1) is doubled to (0, 0, 2), turned by 90 degrees to (2, 0, 0) and moved by A's
    // (1, 0, 0).
    EXPECT_THAT(b.Position(), Near(3, 0, 0));
    Find("A").SetPosition({1, 5, 0});
    EXPECT_THAT(b.Position(), Near(3, 5, 0));
    EXPECT_THAT(b.ToLocal({5, 5, 0}), Near(0, 0, 1));

    b.SetParent(nullptr);
    EXPECT_THAT(b.LocalPosition(), Near(3, 5, 0));
    EXPECT_THAT(b.LocalEuler(), Near(0, 90, 0));
    EXPECT_THAT(b.LocalScale(), Near(2, 2, 2));

    // Under a parent of another size it keeps its size in the world, not its size in the parent.
    b.SetParent(&Find("Tall"));
    EXPECT_THAT(b.Position(), Near(3, 5, 0));
    EXPECT_THAT(b.Scale(), Near(2, 2, 2));
    // Axis by axis: 2 / 4, 2 / 8 and 2 / .5. With Keep::LocalPose these numbers stay, and A's
    // scale of 2 makes them 1, .5 and 8.
    EXPECT_THAT(b.LocalScale(), Near(.5f, .25f, 4));
    b.SetParent(&Find("A"), Keep::LocalPose);
    EXPECT_THAT(b.Scale(), Near(1, .5f, 8));

    // Nothing can be divided by a scale of 0, so the local pose becomes zero rather than infinite.
    b.SetParent(&Find("Flat"));
    EXPECT_THAT(b.LocalPosition(), Near(0, 0, 0));
    EXPECT_THAT(b.LocalScale(), Near(0, 0, 0));
    EXPECT_THROW(Find("Flat").SetParent(&b), std::logic_error);
}

using Timing = ProbeTest;

TEST_F(Timing, GameTimeIsClampedAndScaledAndDrivesThePhysicsSteps) {
    Load("objects: {A: {Probe: }}");
    Clock& clock = The<Clock>();
    Wait(1);
    EXPECT_EQ(At("A").physicsSteps, 50);

    clock.timeScale = 2;
    world.Step(3);
    // The 3 s are cut to 0.1 and then doubled, which is worth ten physics steps.
    EXPECT_FLOAT_EQ(clock.Delta(), 0.2f);
    EXPECT_EQ(At("A").physicsSteps, 60);

    clock.timeScale = 0;
    Wait(1);
    // Game time is 1 + 0.2, while the real clock counts 1 + 3 + 1 without the cut. Updates go on
    // while time stands still: 60 + 1 + 60.
    EXPECT_NEAR(clock.Now(), 1.2, 1e-4);
    EXPECT_NEAR(clock.RealNow(), 5, 1e-4);
    EXPECT_EQ(At("A").updates, 121);
}

TEST_F(Timing, NamedCallsStackDeferAndAreCancelledByName) {
    Begin("objects: {A: {Probe: }, B: {Probe: }}");
    Probe& a = At("A");
    const auto call = [](Probe& owner, const char* name, float delay) {
        owner.CallLater(name, delay, [&owner, name] { owner.Note(name); });
    };
    call(a, "late", 0.5f);
    call(a, "twice", 0.01f);
    call(a, "twice", 0.01f);
    call(a, "now", 0);
    call(a, "dropped", 0.01f);
    call(a, "dropped", 0.2f);
    call(At("B"), "dropped", 0.2f);
    // Cancels both calls of that name on A, including the one due in this same frame, and leaves
    // B's alone.
    a.on["now"] = [&] { a.CancelCall("dropped"); };
    // A delay of 0 asked for within a call waits for the next frame, so a call that renews itself
    // cannot keep one frame going forever.
    a.on["late"] = [&] { call(a, "next frame", 0); };
    a.GetObject().SetActive(false);
    EXPECT_EQ(Probe::Story(), "A.disabled");

    Step(29);
    EXPECT_EQ(Probe::Story(), "A.now A.twice A.twice B.dropped");
    EXPECT_TRUE(a.IsCallPending("late"));
    Step();
    EXPECT_EQ(Probe::Story(), "A.late");
    Step();
    EXPECT_EQ(Probe::Story(), "A.next frame");

    int ticks = 0;
    a.CallRepeatedly("Tick", 1, 0.25f, [&] { ++ticks; });
    Wait(2);
    EXPECT_EQ(ticks, 5);
}

Coroutine Inner(Probe* probe) {
    co_await Seconds(0.5f);
    probe->Note("inner");
}

// Runs up to its first wait within StartCoroutine, goes on in the very frame in which Inner ends,
// and needs one more frame for its last note.
Coroutine Outer(Probe* probe) {
    probe->Note("begun");
    co_await Inner(probe);
    probe->Note("outer");
    co_await NextFrame();
    probe->Note("ended");
}

TEST_F(Timing, CoroutinesNestAndStopForGoodWhenTheirObjectIsHidden) {
    Begin("objects: {A: {Probe: }}");
    Probe& a = At("A");
    Routine routine = a.StartCoroutine(Outer(&a));
    // Disabling the component does not stop its coroutine; hiding the object does, as the second
    // half shows.
    a.SetEnabled(false);
    Step(29);
    EXPECT_EQ(Probe::Story(), "A.begun A.disabled");
    Step();
    EXPECT_EQ(Probe::Story(), "A.inner A.outer");
    Step();
    EXPECT_EQ(Probe::Story(), "A.ended");
    EXPECT_FALSE(routine.IsRunning());

    a.StartCoroutine(Outer(&a)).Stop();
    a.on["inner"] = [&] { a.GetObject().SetActive(false); };
    a.StartCoroutine(Outer(&a));
    Step(30);
    // On a hidden object a coroutine does not even begin, and the one that was stopped by hiding
    // stays stopped when A is shown again. The probe is still disabled, so showing its object adds
    // no note.
    a.StartCoroutine(Outer(&a));
    a.GetObject().SetActive(true);
    Wait(1);
    EXPECT_EQ(Probe::Story(), "A.begun A.begun A.inner A.outer");
}

TEST_F(Timing, AFailureDeepInACoroutineIsLoggedAndEndsIt) {
    Begin("objects: {A: {Probe: }}");
    // The exception passes from Inner through the co_await into Outer, which notes nothing more,
    // and it is logged once.
    At("A").on["inner"] = [] { throw std::runtime_error("snapped"); };
    const Routine routine = At("A").StartCoroutine(Outer(&At("A")));
    support::LogCapture log;
    Wait(1);
    EXPECT_THAT(log.errors, ElementsAre("Probe on Scene0/A: snapped"));
    EXPECT_EQ(Probe::Story(), "A.begun A.inner");
    EXPECT_FALSE(routine.IsRunning());
}

}  // namespace
}  // namespace engine
