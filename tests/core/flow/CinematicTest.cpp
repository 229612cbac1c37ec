/*
 * Writes a three-second cinematic into a scene file, plays it and checks how dialogue and loop
 * signals hold up or release its timeline. Play adds the signals at second 1, loads the scene and
 * then counts started transitions in departures, so a test can tell whether the end was acted on.
 */
#include "core/flow/Cinematic.h"
#include "core/flow/Game.h"
#include "engine/animation/Timeline.h"
#include "support/game/RunningGameTest.h"
#include "ui/dialogue/Dialogue.h"

namespace orvex {
namespace {

using namespace engine;

class CinematicTest : public support::RunningGameTest {
protected:
    /// Plays a bare cinematic of three seconds, with these signals at the end of its first.
    void Play(const std::string& signals) {
        // The signals land directly after the last key, so a further event has to bring its own
        // line break and four spaces.
        Write("Scenes/Cinematic01.yaml", R"(
Cinematic: {id: 1, mainCamera: Camera, director: self}
objects:
  Camera: {Camera: {main: true}}
timeline:
  events:
    3: CinematicComplete
    1: )" + signals);
        Start();
        GoTo("Cinematic01");
        cinematic = FindFirst<Cinematic>();
        // Added after GoTo, so entering the scene is not counted.
        Transition::OnTransition.Add(Game::Instance().Get(), [this](Transition::TransitionState state, auto) {
            departures += state == Transition::TransitionState::StartTransition;
        });
    }

    double Time() const { return cinematic->GetObject().Get<Timeline>()->Time(); }

    Ref<Cinematic> cinematic;
    int departures = 0;
};

TEST_F(CinematicTest, ASectionRepeatsUntilItsDialogueIsOverAndTheEndCountsOnce) {
    Play("{StartDialogue: 20100, StartLoop: 90}");
    Wait(6);
    // Without a loop, six seconds would have run past the end at 3.
    EXPECT_THAT(Time(), testing::AllOf(testing::Ge(1), testing::Lt(1.55)));
    for (; Dialogue::Instance()->isInDialogue; Step()) Dialogue::Instance()->DialogueClicked();
    EXPECT_EQ(departures, 0);

    while (Time() < 3) Step();
    // The timeline's own signal at 3 has already ended the cinematic; a second one must not start
    // another transition.
    cinematic->CinematicComplete();
    EXPECT_EQ(departures, 1);
}

TEST_F(CinematicTest, ASectionHoldsForADialogueThatStartsInsideItEvenAfterOneThatFailed) {
    Play("{StartDialogue: 9999}\n    1.5: {StartLoop: 120}\n    1.7: {StartDialogue: 20100}");
    Wait(6);
    EXPECT_TRUE(Dialogue::Instance()->isInDialogue);
    EXPECT_LT(Time(), 2.05);
}

TEST_F(CinematicTest, AfterASkipItsSignalsAreIgnored) {
    Play("{StartDialogue: 20100}");
    cinematic->Interrupt();
    // Long enough to pass both the dialogue at 1 and the end at 3.
    Wait(4);
    EXPECT_FALSE(Dialogue::Instance()->isInDialogue);
    EXPECT_EQ(departures, 0);
}

class FailedDialogueTest : public CinematicTest, public testing::WithParamInterface<const char*> {};

INSTANTIATE_TEST_SUITE_P(InEitherOrder, FailedDialogueTest,
                         testing::Values("{StartDialogue: 9999, StartLoop: 90}",
                                         "{StartLoop: 90, StartDialogue: 9999}"));

TEST_P(FailedDialogueTest, TheTimelineGoesOn) {
    Play(GetParam());
    Wait(2.8f);
    EXPECT_EQ(departures, 1);
}

}  // namespace
}  // namespace orvex
