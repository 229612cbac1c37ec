/*
 * Checks that an event copes with handlers being added, removed or freed in the middle of a raise,
 * that a reference notices when its target is gone, and that seeded random numbers repeat. The
 * ears append what they hear to one shared string, so a single comparison covers who was called,
 * with what and in which order.
 */
#include <optional>
#include <set>

#include <gmock/gmock.h>

#include "engine/base/Event.h"
#include "engine/base/Random.h"

namespace engine {
namespace {

struct Ear : Referent {
    Ear(char name, std::string& heard) : name(name), heard(heard) {}

    void Hear(int number) {
        heard += name + std::to_string(number);
        // Emptied before it runs, so a raise from inside it can reach this ear again without
        // starting it over.
        if (then) std::exchange(then, nullptr)();
    }
    void Mishear(int) { heard += '?'; }

    char name;
    std::string& heard;
    std::function<void()> then;
};

struct Events : testing::Test {
    Events() {
        event->Add(&a, &Ear::Hear);
        event->Add(b.get(), &Ear::Hear);
    }

    std::string heard;
    std::unique_ptr<Event<int>> event = std::make_unique<Event<int>>();
    Ear a{'a', heard};
    std::unique_ptr<Ear> b = std::make_unique<Ear>('b', heard);
};

TEST_F(Events, AHandlerIsKnownByReceiverAndMethod) {
    event->Add(&a, &Ear::Mishear);
    event->Add(b.get(), &Ear::Mishear);
    event->Remove(&a, &Ear::Hear);
    event->Remove(b.get(), &Ear::Mishear);
    event->Raise(1);
    EXPECT_EQ(heard, "b1?");
}

TEST_F(Events, ARaiseCallsThoseWhoWereThereWhenItBegan) {
    Ear c('c', heard);
    a.then = [&] {
        event->Remove(b.get(), &Ear::Hear);
        event->Add(&c, &Ear::Hear);
        event->Raise(2);
    };
    event->Raise(1);
    // c joined during raise 1 and hears only the nested 2. b was removed by then, so it misses the
    // 2 but still gets its 1.
    EXPECT_EQ(heard, "a1a2c2b1");
}

TEST_F(Events, AHandlerMayFreeAnotherReceiverOrTheEventItself) {
    Ear c('c', heard);
    event->Add(&c, &Ear::Hear);
    a.then = [&] {
        b.reset();
        // The raise under way has to go on to c without the event, and skip b, which is freed.
        event.reset();
    };
    event->Raise(1);
    EXPECT_EQ(heard, "a1c1");
}

TEST(Ref, ReadsAsEmptyOnceItsTargetIsGoneEvenIfAnotherTakesItsPlace) {
    std::optional<Referent> place(std::in_place);
    const Ref<Referent> ref = &*place;
    EXPECT_EQ(ref.Get(), &*place);
    // Builds the new target at the same address, so comparing pointers could not tell the two
    // apart.
    place.emplace();
    EXPECT_FALSE(ref);
    EXPECT_THROW(ref->IsRetired(), std::logic_error);
}

TEST(Random, RepeatsItselfForASeedAndLeavesOutTheMaximum) {
    Random first(7);
    Random second(7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        const int drawn = first.Range(-1, 3);
        ASSERT_EQ(drawn, second.Range(-1, 3));
        seen.insert(drawn);
    }
    EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1, 2));
    EXPECT_NE(Random(7).Next(), Random(8).Next());
}

}  // namespace
}  // namespace engine
