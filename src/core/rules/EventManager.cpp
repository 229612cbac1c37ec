/*
 * Runs queued rules once their delay has passed. QueueEvent binds a rule and appends it, and
 * Update ages the entries in order, runs those that are due and drops them afterwards.
 */
#include "core/rules/EventManager.h"

#include "core/rules/Reactor.h"
#include "core/services/Sounds.h"
#include "engine/base/Log.h"
#include "engine/scene/Class.h"
#include "engine/scene/Clock.h"

namespace orvex {

using namespace engine;

ENGINE_CLASS(EventManager);
void EventManager::Describe(Class<EventManager>&) {}

void EventManager::QueueEvent(Ref<Reactor> reactor, std::shared_ptr<EventData> rule) {
    if (!reactor) return;
    rule->actionEvent.CreateEvent(*reactor);
    eventQueue.push_back({std::move(rule)});
}

void EventManager::DebugQueue(Reactor& reactor, std::shared_ptr<EventData> rule) {
    QueueEvent(&reactor, std::move(rule));
    eventQueue.back().debugCall = true;
}

bool EventManager::QueuedEventData::IsDue() const {
    return !invoked && (debugCall || elapsedTime >= eventData->actionDelay);
}

void EventManager::Update() {
    const float delta = The<Clock>().Delta();
    int runs = 0;
    bool overran = false;
    // By index, and with no entry held across a run: a rule may add to the queue or empty it.
    for (std::size_t i = 0; i < eventQueue.size(); ++i) {
        QueuedEventData& entry = eventQueue[i];
        // An entry added during this pass gets the full delta too: at a delta of 0.1, a delay of
        // 0.05 is over at once.
        entry.elapsedTime += delta;
        if (!entry.IsDue()) continue;
        // Due entries beyond the limit stay in the queue uninvoked, so the next pass takes them
        // up. The error is logged once for a whole stretch of overrunning frames.
        if (runs++ >= mostRunsInAPass) {
            if (!std::exchange(overran, true) && !overrunning) {
                log::Error("Rules are triggering each other without end, {} among them",
                           entry.eventData->actionEvent.methodName);
            }
            continue;
        }
        entry.invoked = true;
        // The copy keeps the rule alive if its own run clears the queue.
        const std::shared_ptr<EventData> rule = entry.eventData;
        Run(*rule);
    }
    overrunning = overran;
    std::erase_if(eventQueue, [](const QueuedEventData& entry) { return entry.invoked; });
}

void EventManager::Run(EventData& rule) {
    // One failing rule must not hold up the rest of the room.
    Guarded(this, [&] { rule.Execute(); });
    if (const Ref<Sounds> sounds = Sounds::Instance()) sounds->PlaySound(rule.sound);
}

}  // namespace orvex
