#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

/// A service of the world that has work to do in each frame. The phases are listed in the order they run.
class System : public Referent {
public:
    /// Input, and whatever has arrived since the last frame.
    virtual void BeginFrame() {}
    /// After the components' own physics step hooks.
    virtual void PhysicsStep() {}
    /// After the components' update hooks, delayed calls, coroutines and tweens: the time for animation.
    virtual void Update() {}
    /// After the components' late update hooks, when everything is in its place.
    virtual void LateUpdate() {}
};

/// Everything that runs: the scenes and the services around them. There is one at a time, and code reaches its
/// services through `The<Service>()`.
class World {
public:
    World();
    /// Tears down every scene, then the services, newest first.
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();

    /// Runs one frame that took `realSeconds`. Drawing is the caller's business.
    void Step(float realSeconds);

    /// Calls `work` at the start of the next frame, unless its owner has gone by then.
    void Post(Owner owner, std::function<void()> work);

    /// Sets up a service that needs arguments, before its first use. Any class can be a service; a `System` also takes
    /// part in the frame.
    template <class Service, class... Args>
    Service& Install(Args&&... args) {
        auto service = std::make_shared<Service>(std::forward<Args>(args)...);
        if constexpr (std::is_base_of_v<System, Service>) systems.push_back(service.get());
        Keep(SlotOf<Service>(), service);
        return *service;
    }

    /// Null when it was neither installed nor used yet.
    template <class Service>
    Service* Find() const {
        const std::size_t slot = SlotOf<Service>();
        return slot < slots.size() ? static_cast<Service*>(slots[slot]) : nullptr;
    }

private:
    struct Posted {
        Owner owner;
        std::function<void()> work;
    };

    static std::size_t NewSlot();
    template <class Service>
    static std::size_t SlotOf() {
        static const std::size_t slot = NewSlot();
        return slot;
    }
    void Keep(std::size_t slot, std::shared_ptr<void> service);
    void RunSystems(void (System::*phase)());

    std::vector<void*> slots;
    std::vector<std::shared_ptr<void>> services;
    std::vector<System*> systems;
    std::vector<Posted> posted;
};

/// The current world's service of that class, made on first use when it needs no arguments.
template <class Service>
Service& The() {
    World& world = World::Current();
    if (Service* service = world.Find<Service>()) return *service;
    if constexpr (std::is_default_constructible_v<Service>) {
        return world.Install<Service>();
    } else {
        throw std::logic_error(std::string("not installed: ") + __PRETTY_FUNCTION__);
    }
}

/// Logs a failure of game code, naming the object or component that it ran for, if any.
void ReportFailure(const Referent* culprit, const std::exception& failure);

/// Runs game code for the engine, which logs what it throws and carries on.
template <class Work>
void Guarded(const Referent* culprit, Work&& work) {
    try {
        work();
    } catch (const std::exception& failure) {
        ReportFailure(culprit, failure);
    }
}

}  // namespace engine
