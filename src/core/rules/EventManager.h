#pragma once

#include <memory>
#include <vector>

#include "core/MonoSingleton.h"

namespace orvex {

class Reactor;
struct EventData;

/// The queue of rules that are waiting to run. It is the only place where they do, once a frame and in the order they
/// came; a chain of rules without delays runs within one frame.
class EventManager : public MonoSingleton<EventManager> {
public:
    static void Describe(engine::Class<EventManager>& c);

    /// No room's chain comes near this; rules that trigger each other in a circle do, and then go on in the next frame.
    static constexpr int mostRunsInAPass = 2000;

    /// Binds the rule if need be. From here on it runs whatever becomes of its conditions.
    void QueueEvent(engine::Ref<Reactor> reactor, std::shared_ptr<EventData> rule);
    /// For trying a rule out: it runs in the next pass whatever its delay.
    void DebugQueue(Reactor& reactor, std::shared_ptr<EventData> rule);
    void Clear() { eventQueue.clear(); }

private:
    struct QueuedEventData {
        std::shared_ptr<EventData> eventData;
        float elapsedTime = 0;
        bool invoked = false;
        bool debugCall = false;

        bool IsDue() const;
    };

    void Update() override;
    void Run(EventData& rule);

    std::vector<QueuedEventData> eventQueue;
    bool overrunning = false;
};

}  // namespace orvex
