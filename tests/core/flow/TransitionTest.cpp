/*
 * Checks the order and timing of a transition's stages by turning its events into text. The
 * fixture subscribes to the static OnTransition and appends state, colon and type to a string,
 * which After hands over and empties once time has run. The tests compare that text with what
 * Overlay and Loading show.
 */
#include "core/flow/Transition.h"
#include "engine/base/Names.h"
#include "engine/canvas/Element.h"
#include "support/WorldTest.h"

namespace orvex {
namespace {

using namespace engine;
using enum Transition::TransitionType;

struct Fading : support::WorldTest, Referent {
    Fading() {
        Transition::OnTransition.Add(this, [this](auto state, auto type) {
            story += std::string(EnumName(state)) + ':' + std::string(EnumName(type)) + ' ';
        });
    }
    std::string After(float seconds) {
        Wait(seconds);
        return std::exchange(story, {});
    }
    float Alpha() { return Find("Overlay").Get<CanvasGroup>()->alpha; }

    std::string story;
    Transition& transition = *Load("use: Services/Transition").Get<Transition>();
};

TEST_F(Fading, ItCoversAfterItsDelayHoldsAndUncoversWhenTold) {
    // A first transition covers at once, so an uncovering goes before it to let the delay count.
    transition.TransitionOut();
    transition.StartTransition(PuzzleEnter, colors::white, 0.2f, 1);
    EXPECT_EQ(After(1.1f), "StartTransition:PuzzleEnter ");
    // After a delay of 1 s, 0.1 s of the 0.2 s fade has run: 1 - 0.5 * 0.5 * 0.5 = 0.875.
    EXPECT_NEAR(Alpha(), 0.875f, 1e-3f);
    EXPECT_FALSE(Find("Loading").IsShown());
    EXPECT_EQ(After(5), "TransitionInComplete:PuzzleEnter ");

    transition.TransitionOut();
    EXPECT_EQ(After(0.15f), "TransitionOut:PuzzleEnter ");
    EXPECT_EQ(After(0.05f), "TransitionOutComplete:PuzzleEnter ");
    EXPECT_FALSE(Find("Overlay").IsShown());
}

TEST_F(Fading, TheFirstOneAndOneThatInterruptsCoverAtOnce) {
    transition.StartTransition(Init);
    EXPECT_EQ(After(0), "StartTransition:Init TransitionInComplete:Init ");
    EXPECT_TRUE(Find("Loading").IsShown());

    transition.TransitionOut();
    EXPECT_EQ(After(0.45f), "TransitionOut:Init ");
    transition.StartTransition(LoadScene);
    EXPECT_EQ(After(0), "StartTransition:LoadScene TransitionInComplete:LoadScene ");
    // The interrupted uncovering must not report its completion later.
    EXPECT_EQ(After(2), "");
    EXPECT_EQ(Alpha(), 1);
}

}  // namespace
}  // namespace orvex
