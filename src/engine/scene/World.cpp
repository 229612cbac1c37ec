/*
 * Holds the current world, its services and the order of a frame. `Step` advances the clock first,
 * then goes through posted work, physics steps, updates and late updates, and destroys doomed
 * objects last, so that pointers to them hold until the frame ends. Within the physics and update
 * phases, components go before systems. Services are kept twice: by age for teardown, and in slots
 * by class for lookup.
 */
#include "engine/scene/World.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/ClassInfo.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Scheduler.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

World* current = nullptr;

}  // namespace

World::World() {
    if (current) throw std::logic_error("there is a world already");
    current = this;
}

World::~World() {
    // Scenes go first, while the services that their hooks may use still exist.
    The<Scenes>().UnloadAll();
    The<Lifecycle>().DestroyDoomed();
    posted.clear();
    while (!services.empty()) {
        const std::shared_ptr<void> last = std::move(services.back());
        services.pop_back();
        // The slot is emptied before `last` goes out of scope, so `Find` no longer returns a
        // service that is being destroyed.
        std::ranges::replace(slots, last.get(), nullptr);
    }
    current = nullptr;
}

World& World::Current() {
    if (!current) throw std::logic_error("there is no world");
    return *current;
}

void World::Step(float realSeconds) {
    Clock& clock = The<Clock>();
    Lifecycle& lifecycle = The<Lifecycle>();

    clock.Advance(realSeconds);
    // The list is swapped out first, so whatever this work posts waits for the next frame.
    for (const Posted& item : std::exchange(posted, {})) {
        if (!item.owner.IsGone()) Guarded(nullptr, item.work);
    }
    lifecycle.StartNewcomers();
    RunSystems(&System::BeginFrame);

    while (clock.TakePhysicsStep()) {
        lifecycle.RunPhysicsStep();
        RunSystems(&System::PhysicsStep);
    }

    lifecycle.RunUpdate();
    The<Scheduler>().Run();
    The<Tweens>().Run();
    RunSystems(&System::Update);

    lifecycle.RunLateUpdate();
    RunSystems(&System::LateUpdate);
    lifecycle.DestroyDoomed();
}

void World::Post(Owner owner, std::function<void()> work) {
    posted.push_back({owner, std::move(work)});
}

std::size_t World::NewSlot() {
    static std::size_t count = 0;
    return count++;
}

void World::Keep(std::size_t slot, std::shared_ptr<void> service) {
    // Slot numbers are shared by all worlds of the program, so a later world may begin with a high
    // one: slot 5 in an empty list makes six entries, the other five null.
    if (slot >= slots.size()) slots.resize(slot + 1);
    slots[slot] = service.get();
    // A service first used in another's constructor is kept before that other one, and so outlives
    // it in the teardown.
    services.push_back(std::move(service));
}

// The size is read anew each time, so a system added during a phase still gets that phase. Each
// has its own guard, so one that throws does not hold up the rest.
void World::RunSystems(void (System::*phase)()) {
    // By index: a system may be the first to use another.
    for (std::size_t i = 0; i < systems.size(); ++i) Guarded(nullptr, [&] { (systems[i]->*phase)(); });
}

// A null culprit fails both casts and gets the bare message.
void ReportFailure(const Referent* culprit, const std::exception& failure) {
    if (const auto* component = dynamic_cast<const Component*>(culprit)) {
        log::Error("{} on {}: {}", component->ClassName(), component->GetObject().Path(), failure.what());
    } else if (const auto* object = dynamic_cast<const Object*>(culprit)) {
        log::Error("{}: {}", object->Path(), failure.what());
    } else {
        log::Error("{}", failure.what());
    }
}

}  // namespace engine
