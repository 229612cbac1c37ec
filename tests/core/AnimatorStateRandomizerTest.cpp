/*
 * Enters two animator states by turns and gathers the numbers that the randomizer writes to a
 * parameter at each entry.
 */
#include <set>

#include <gmock/gmock.h>

#include "engine/animation/Animator.h"
#include "support/game/GameTest.h"

namespace orvex {
namespace {

using namespace engine;
using testing::ElementsAre;

using Randomizer = support::GameTest;

TEST_F(Randomizer, DrawsANumberAtEachEntryUnlessItIsSwitchedOff) {
    Object& robot = Load(R"(
Animator: {parameters: {Fidget: 0}, states: {Idle: {}, Wave: {}}}
AnimatorStateRandomizer: {animatorIntegerId: Fidget})");
    Animator& animator = *robot.Get<Animator>();
    const auto drawn = [&] {
        std::set<int> numbers;
        for (int entry = 0; entry < 60; ++entry) {
            // Alternating the states makes each Play a real change of state.
            animator.Play(entry % 2 ? "Idle" : "Wave");
            Step();
            numbers.insert(animator.GetInteger("Fidget"));
        }
        return numbers;
    };
    // Sixty entries make it very unlikely that an evenly drawn number is missed.
    EXPECT_THAT(drawn(), ElementsAre(0, 1, 2, 3));
    // A negative value is the off switch, and it must survive further entries.
    animator.SetInteger("Fidget", -1);
    EXPECT_THAT(drawn(), ElementsAre(-1));
}

}  // namespace
}  // namespace orvex
