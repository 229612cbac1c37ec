/*
 * Keeps a number that rules add to, replace or wrap, and passes each change through Set, which
 * stores it and raises Count.
 */
#include "levels/targets/CounterBehaviour.h"

#include "engine/scene/Class.h"

namespace orvex {

ENGINE_CLASS(CounterBehaviour);
void CounterBehaviour::Describe(engine::Class<CounterBehaviour>& c) {
    c.Base<OrvexBehaviour>()
        .Field("count", &CounterBehaviour::count)
        .Field("finishedActionCount", &CounterBehaviour::finishedActionCount)
        .Callable("Add", &CounterBehaviour::Add)
        .Callable("Set", &CounterBehaviour::Set)
        .Callable("AddClamped", &CounterBehaviour::AddClamped);
}

void CounterBehaviour::Add(IntArgument amount) {
    Set(count + amount);
    // This needs an exact landing: with a target of 3, adding 2 to 2 gives 4 and raises no Action.
    // Count has already gone out by then.
    if (finishedActionCount != 0 && count == finishedActionCount) DispatchAction(ActionEventType::Action);
}

void CounterBehaviour::Set(IntArgument amount) {
    count = amount;
    DispatchAction(ActionEventType::Count, count);
}

void CounterBehaviour::AddClamped(IntArgument amount, IntArgument max) {
    const int sum = count + amount;
    // With a max of 5, a count of 4 plus 3 gives 2.
    Set(max == 0 ? sum : sum % max);
}

}  // namespace orvex
