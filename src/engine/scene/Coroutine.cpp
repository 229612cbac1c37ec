/*
 * Resumes a coroutine only when the condition left by its last wait holds. An awaited coroutine is
 * such a condition too: the outer one's check runs the inner one a step further.
 */
#include "engine/scene/Coroutine.h"

#include "engine/scene/Clock.h"
#include "engine/scene/World.h"

namespace engine {

bool Coroutine::Advance() {
    const bool ended = Run();
    await_resume();
    return ended;
}

void Coroutine::await_resume() const {
    if (handle.promise().failure) std::rethrow_exception(handle.promise().failure);
}

bool Coroutine::Run() {
    promise_type& promise = handle.promise();
    if (promise.mayResume && !promise.mayResume()) return false;
    // Cleared before resuming, because the routine sets its next condition while it runs.
    promise.mayResume = nullptr;
    handle.resume();
    return handle.done();
}

Until Seconds(float seconds) {
    const Clock& clock = The<Clock>();
    return Until([&clock, frame = clock.Frame(), due = clock.Now() + seconds] {
        // The frame check makes a wait of zero seconds last until the next frame.
        return clock.Frame() > frame && clock.HasReached(due);
    });
}

Until NextFrame() {
    return Seconds(0);
}

}  // namespace engine
