#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

/// Keeps the delayed calls and coroutines that components start. Game code goes through `Component`.
class Scheduler {
public:
    void Call(Referent& owner, std::string_view name, float delay, std::optional<float> period,
              std::function<void()> work);
    /// Without a name, all the owner's calls.
    void Cancel(const Referent& owner, std::optional<std::string_view> name);
    bool IsPending(const Referent& owner, std::string_view name) const;

    Routine Start(Component& owner, Coroutine coroutine);
    void StopRoutines(const Component& owner);

    /// Makes the calls that are due, earliest first, then resumes the coroutines.
    void Run();
    /// Frees what has ended. Never while any of it is running.
    void Sweep();

private:
    struct DelayedCall {
        Ref<Referent> owner;
        std::string name;
        double due;
        std::optional<float> period;
        std::function<void()> work;
        bool ended = false;

        bool IsPending() const { return !ended && owner && !owner->IsRetired(); }
    };

    std::vector<std::unique_ptr<DelayedCall>> calls;
    std::vector<std::unique_ptr<Routine::State>> routines;
};

struct Routine::State : Referent {
    State(Component& owner, Coroutine coroutine) : owner(&owner), coroutine(std::move(coroutine)) {}

    void Advance();

    Ref<Component> owner;
    Coroutine coroutine;
    bool ended = false;
};

}  // namespace engine
