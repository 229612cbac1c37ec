/*
 * Writes rules in YAML, raises actions on three small actors and reads the words that the called
 * methods add to a shared story. The Reactor on C hears an action and tests it against its rules;
 * the calls that fit are queued, and EventManager runs them as frames go by. So a check raises
 * first and then lets Heard step the frames and take the words. Sixty frames make a second, which
 * the delays count on. Rules added by code and rules that cannot bind are covered as well.
 */
#include "core/OrvexUtils.h"
#include "core/rules/EventManager.h"
#include "core/rules/OrvexBehaviour.h"
#include "core/rules/Reactor.h"
#include "core/services/Sounds.h"
#include "engine/scene/Class.h"
#include "engine/scene/Clock.h"
#include "support/LogCapture.h"
#include "support/game/GameTest.h"

namespace orvex {
namespace {

using namespace engine;
using testing::ElementsAre, testing::HasSubstr, testing::StartsWith;
using Type = ActionEventType;

std::string story;

// Offers methods for the different ways of being called: with text, with an enumeration, with a
// mixture of arguments, one that throws and one that clears the queue. Hear is a listener and is
// left out of Describe, so rules cannot find it.
struct Actor : OrvexBehaviour {
    static void Describe(Class<Actor>& c) {
        c.Base<OrvexBehaviour>()
            .Field("voice", &Actor::voice)
            .Callable("Say", &Actor::Say)
            .Callable("Raise", &Actor::Raise)
            .Callable("Take", &Actor::Take)
            .Callable("Trip", &Actor::Trip)
            .Callable("Sweep", &Actor::Sweep);
    }
    void Say(const std::string& word) { story += voice + word + ' '; }
    void Raise(EnumArgument<Type> type) { DispatchAction(type); }
    void Take(IntArgument i, FloatArgument f, BoolArgument b, Vector3Argument v, ColorArgument c, Ref<Actor> actor) {
        story += fmt::format("{} {} {} {} {} {}", i.value, f.value, b.value, v.value.z, c.value.r, actor->voice);
    }
    void Trip() { throw std::runtime_error("tripped"); }
    void Sweep() { EventManager::Instance()->Clear(); }

    void Hear(Dispatcher&, Type, const ActionData&) { Say("hears"); }

    std::string voice;
};
ENGINE_CLASS(Actor);

struct Understudy : OrvexBehaviour {
    static void Describe(Class<Understudy>& c) { c.Base<OrvexBehaviour>().Callable("Say", &Understudy::Say); }
    void Say(const std::string& word) { story += "understudy:" + word + ' '; }
};
ENGINE_CLASS(Understudy);

struct Rules : support::GameTest {
    Rules() {
        story.clear();
        Load("EventManager:");
    }

    /// A and B raise actions; C has the rules.
    static std::string Stage(const std::string& rules) {
        // The rules join a list in brackets, so several are separated by commas. They stand on the
        // sixth line, which an expected error message quotes.
        return "objects:\n  A: {Actor: {voice: a}}\n  B: {Actor: {voice: b}}\n  C:\n    Actor:\n    rules: [" + rules +
               "]";
    }
    void Play(const std::string& rules) {
        if (stage) stage->Destroy();
        stage = &Load(Stage(rules));
        Step();
        TheReactor().Init();
    }
    Reactor& TheReactor() { return *Find("C").Get<Reactor>(); }
    Dispatcher& Of(std::string_view path) { return *Find(path).Get<Dispatcher>(); }
    void Raise(std::string_view path, Type type = Type::Action, const ActionData& data = {}) {
        Of(path).DispatchAction(type, data);
    }
    std::string Heard(int frames = 1) {
        Step(frames);
        return std::exchange(story, {});
    }
    // No object to call is given, so the method is sought on the one that has the reactor, C.
    EventData OnA(Type type, const char* method, std::vector<ActionArgument> arguments = {}) {
        EventData rule(&Of("A"), type, method, true);
        rule.actionEvent.arguments = std::move(arguments);
        return rule;
    }

    Ref<Object> stage;
};

TEST_F(Rules, AListenerIsListedOnceAndAddingItAgainMovesItToTheEnd) {
    Play("");
    for (const char* name : {"A", "B", "A"}) Of("C").AddListener(Find(name).Get<Actor>(), &Actor::Hear);
    // Listeners, unlike rules, are called inside the raise, so no step is needed before the story
    // is read.
    Raise("C");
    EXPECT_EQ(story, "bhears ahears ");
}

TEST_F(Rules, TheDataOfAnActionIsTestedOnlyWhenItIsOfTheTestsKind) {
    struct Case {
        const char* when;
        Type type;
        ActionData data;
        bool runs;
    };
    // A test counts only if the data is of its kind: 2.f is not tested against the whole number 3,
    // so the rule runs, but against 3.0 it is, and fails. No data passes as well. Text is compared
    // with its case.
    const Case cases[] = {
        {"A.Action", Type::Action, 3, true},
        {"A.Action", Type::Finish, {}, false},
        {"B.Action", Type::Action, {}, false},
        {"A.Snap < 3", Type::Snap, 2, true},
        {"A.Snap < 3", Type::Snap, 3, false},
        {"A.Snap <= 3", Type::Snap, 3, true},
        {"A.Snap != 3", Type::Snap, 3, false},
        {"A.Update >= 1", Type::Update, 0.5f, false},
        {"A.Update > 0", Type::Update, 0.5f, true},
        {"A.Action == 3", Type::Action, 2.f, true},
        {"A.Action == 3", Type::Action, {}, true},
        {"A.Action == 3.0", Type::Action, 2.f, false},
        {"A.Action == true", Type::Action, false, false},
        {"A.Action > false", Type::Action, true, true},
        {"A.ItemUsed == Old Key", Type::ItemUsed, "Old Key", true},
        {"A.ItemUsed == Key", Type::ItemUsed, "key", false},
    };
    for (const Case& c : cases) {
        Play(fmt::format("{{when: {}, call: Say, args: ran}}", c.when));
        Raise("A", c.type, c.data);
        EXPECT_EQ(story, "") << "it ran inside the raise";
        EXPECT_EQ(Heard(), c.runs ? "ran " : "") << c.when << ", case " << &c - cases;
    }
}

TEST_F(Rules, ARuleRunsOnceUnlessItRepeatsButWhatIsQueuedAlwaysRuns) {
    Play("{when: A.Action, call: Say, args: once, after: 0.5}, {when: A.Action, call: Say, args: again, repeat: true}");
    // Both raises come before the delayed rule has run, so it is queued twice. Half a second is 30
    // frames: nothing of it after 29, both after 31. By the third raise it is spent.
    Raise("A");
    Raise("A");
    EXPECT_EQ(Heard(29), "again again ");
    EXPECT_EQ(Heard(2), "once once ");
    Raise("A");
    EXPECT_EQ(Heard(60), "again ");
}

TEST_F(Rules, StateConditionsLatchAndMoveBeforeTheSameActionIsTested) {
    Play(R"({when: A.Snap, provided: [A.Snap == 3, B.Action == true], call: Say, args: open, repeat: true},
            {when: A.Snap, unless: B.Action == true, call: Say, args: shut, repeat: true},
            {when: A.Snap, provided: B.Action == true, call: Say, args: first})");
    const auto turn = [&](int position) {
        Raise("A", Type::Snap, position);
        return Heard();
    };
    EXPECT_EQ(turn(3), "shut ");
    Raise("B", Type::Action, true);
    // Finish is another action, so the true that B's Action left behind stays in force.
    Raise("B", Type::Finish, false);
    EXPECT_EQ(turn(2), "first ");
    // The snap to 3 updates the condition before the rule is tested; were it the other way round,
    // the rule would still see the 2.
    EXPECT_EQ(turn(3), "open ");
    Raise("B", Type::Action, false);
    EXPECT_EQ(turn(3), "shut ");
    EXPECT_THAT(OrvexUtils::GetDispatcherReferences(Of("B")), ElementsAre(&TheReactor()));
}

TEST_F(Rules, AChainRunsInOnePassEvenWhileTimeStandsStillAndPastAFailure) {
    // A when without an object listens to C itself. 'chained' is reached in the same frame
    // although Trip throws before it; 'late' has a delay, and no delay runs out while timeScale is
    // 0.
    Play(R"({when: A.Action, call: Raise, args: Init}, {when: A.Action, call: Trip},
            {when: Init, call: Say, args: chained}, {when: Init, call: Say, args: late, after: 0.01})");
    The<Clock>().timeScale = 0;
    Raise("A");
    support::LogCapture log;
    EXPECT_EQ(Heard(), "chained ");
    EXPECT_EQ(Heard(9), "");
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("tripped")));
}

TEST_F(Rules, ACircleOfRulesIsCutOffLoggedOnceAndCarriedOver) {
    Play("{when: Action, call: Raise, args: Action, repeat: true}, {when: A.Action, call: Say, args: alive}");
    support::LogCapture log;
    // Each Action raises the next, so a pass would not end by itself. It is cut off and logged the
    // first time only, other rules still get their turn, and the rest goes on in the next frame,
    // as the repeated words from B show.
    Raise("C");
    Step(3);
    Raise("A");
    EXPECT_EQ(Heard(), "alive ");
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("without end")));

    Of("C").AddListener(Find("B").Get<Actor>(), &Actor::Hear);
    EXPECT_THAT(Heard(), StartsWith("bhears bhears")) << "the circle was dropped";
}

TEST_F(Rules, ClearingDropsWhatWaitsEvenInTheMiddleOfAPass) {
    // Sweep runs between the two: it drops 'late', which waits for its time, and also 'next',
    // which is due in the same pass.
    Play(R"({when: A.Action, call: Say, args: late, after: 0.1}, {when: A.Action, call: Sweep},
            {when: A.Action, call: Say, args: next})");
    Raise("A");
    EXPECT_EQ(Heard(30), "");
}

TEST_F(Rules, ARuleWhoseObjectIsGoneCallsNothingButStillSounds) {
    Load("use: Services/Sounds");
    Play("{when: A.Action, call: Say, args: ghost, after: 0.11, sound: buttonTap}");
    Raise("A");
    Find("C").Destroy();
    // Seven frames are .117 seconds, just past the delay of .11. The sound does not depend on C,
    // so it plays although there is nobody left to call.
    EXPECT_EQ(Heard(7), "");
    EXPECT_TRUE(Sounds::Instance()->IsPlaying("buttonTap"));
}

TEST_F(Rules, CodeAddsRulesWithoutTwinsAndRemovesThemByDispatcher) {
    Play("{when: A.Snap == 1, call: Say, args: authored, repeat: true}, {when: B.Action, call: Say, args: b}");
    // The true puts the rule ahead of the authored one. The twin differs from it in its argument
    // alone and is turned down.
    TheReactor().AddEvent(OnA(Type::Snap, "Say", {{.stringArgument = "first"}}), true);
    TheReactor().AddEvent(OnA(Type::Snap, "Say", {{.stringArgument = "twin"}}));
    Raise("A", Type::Snap, 1);
    // Removal takes the rules on A but not the calls already queued: the first raise is heard, the
    // second is not.
    TheReactor().RemoveEvent(&Of("A"));
    Raise("A", Type::Snap, 1);
    Raise("B");
    EXPECT_EQ(Heard(), "first authored b ");
}

TEST_F(Rules, ArgumentsArriveByKindAndAnEnumerationByPosition) {
    Play(R"({when: B.Action, call: Take, args: [7, 0.5, true, [1, 2, 3], black, B]},
            {when: Collect, call: Say, args: collected})");
    Raise("B");
    EXPECT_EQ(Heard(), "7 0.5 true 3 0 b");

    // 7 is the position of Collect in ActionEventType. The surplus argument is ignored.
    TheReactor().AddEvent(OnA(Type::Action, "Raise", {{.intArgument = 7}, {.stringArgument = "one too many"}}));
    Raise("A");
    EXPECT_EQ(Heard(), "collected ");
}

TEST_F(Rules, TheLastClassToOfferAMethodWinsAndItsFirstComponentIsCalled) {
    // X offers Say through Actor and then Understudy, so Understudy answers. On Y the last class
    // is Actor, which has two components, and the first of them speaks.
    Load(R"(
objects:
  X: {Actor: , Understudy: , rules: {when: Action, call: Say, args: x}}
  Y: {Understudy: , Actor: {voice: first}, Actor 2: {voice: second}, rules: {when: Action, call: Say, args: y}})");
    for (const char* name : {"X", "Y"}) {
        Find(name).Get<Reactor>()->Init();
        Raise(name);
    }
    EXPECT_EQ(Heard(), "understudy:x firsty ");
}

TEST_F(Rules, ARuleFromCodeThatCannotBindIsLoggedAndCallsNothing) {
    Play("");
    TheReactor().AddEvent(OnA(Type::Action, "Hear"));
    TheReactor().AddEvent(OnA(Type::Action, "Say"));
    TheReactor().AddEvent(OnA(Type::Action, "Raise", {{.intArgument = 21}}));
    // The capture begins after the rules are added: that they cannot bind comes out when A raises.
    // 21 is no position in the enumeration.
    support::LogCapture log;
    Raise("A");
    EXPECT_EQ(Heard(), "");
    EXPECT_THAT(log.infos, ElementsAre("Method Hear not found on type C (orvex::Reactor)"));
    EXPECT_THAT(log.errors, ElementsAre("Failed method Say on Object C", "Failed method Raise on Object C"));
}

TEST_F(Rules, ACloneHasRulesOfItsOwnThatPointIntoItself) {
    Play("{when: Action, call: Take, args: [0, 0, false, 0, white, self], repeat: true}");
    Raise("C");
    Heard();
    Object& clone = Find("C").Clone();
    // The original has no voice, so if self still led from the copy to it, the last word would be
    // empty.
    clone.Get<Actor>()->voice = "clone";
    clone.Get<Reactor>()->Init();
    clone.Get<Dispatcher>()->DispatchAction(Type::Action);
    EXPECT_EQ(Heard(), "0 0 false 0 1 clone");
}

TEST_F(Rules, AnAuthoredRuleThatCannotWorkIsAContentError) {
    const std::pair<const char*, const char*> cases[] = {
        {"{when: A.Action, call: Sey}", ".yaml:6: unknown method of 'C': 'Sey'; did you mean 'Say'?"},
        {"{when: A.Action, call: Say}", "Say takes 1 arguments, not 0"},
        {"{when: A.Action, call: Raise, args: Ini}", "did you mean 'Init'?"},
        {"{when: A.Action, call: Take, args: [1.5, 0, true, 0, white, B]}", "expected a whole number"},
        {"{when: A.ItemUse, call: Trip}", "did you mean 'ItemUsed'?"},
        {"{when: D.Action, call: Trip}", "unknown object 'D'"},
        {"{when: root.Action, call: Trip}", "has no Dispatcher"},
        {"{when: A.Snap == left, call: Trip}", "the data of Snap cannot be compared with 'left'"},
        {"{when: A.PointerUp == 1, call: Trip}", "the data of PointerUp cannot be compared"},
        {"{when: A.Snap = 1, call: Trip}", "unknown comparison '='"},
        {"{when: A.Action, sound: buttonTop}", "buttonTap"},
        {"{when: A.Action, call: Trip, afer: 1}", "did you mean 'after'?"},
        {"{call: Trip}", "'when' is missing"},
    };
    for (const auto& [rule, message] : cases) EXPECT_THAT(MistakeIn(Stage(rule)), HasSubstr(message));

    // The rules are written next to an Actor, which has Trip, but land on Inner, which has none,
    // and that is where the method is sought.
    Write("Templates/Relay.yaml", "params: {rules: }\nobjects: {Inner: {rules: $rules}}");
    EXPECT_THAT(MistakeIn("use: Relay\nActor:\nwith: {rules: {when: Action, call: Trip}}"),
                HasSubstr("'Inner' has no method Trip"));
}

}  // namespace
}  // namespace orvex
