#pragma once

#include <optional>
#include <utility>

#include "engine/base/Event.h"

namespace engine {

/// The running program, as the game sees it.
class Application {
public:
    /// True when the game goes into the background, where no frames run; false when it comes back.
    Event<bool> OnPause;

    bool IsPaused() const { return paused; }
    void SetPaused(bool pause) {
        if (std::exchange(paused, pause) != pause) OnPause.Raise(pause);
    }

    /// Ends the program after this frame.
    void Quit(int code = 0) { exitCode = exitCode.value_or(code); }
    /// Set once it is to end.
    std::optional<int> ExitCode() const { return exitCode; }

private:
    bool paused = false;
    std::optional<int> exitCode;
};

}  // namespace engine
