/*
 * Decides which components are live and calls their hooks in order. Changes to the tree come in
 * through Refresh, which first spreads visibility downwards, then creates and finally switches the
 * components affected. The per-frame passes walk one shared list of running components, after
 * starting the newcomers. Destruction is only queued until DestroyDoomed, which repeats teardown
 * until no hook dooms anything more, and then frees.
 */
#include "engine/scene/Lifecycle.h"

#include <ranges>

#include "engine/scene/Scenes.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/World.h"

namespace engine {

void Lifecycle::Refresh(Object& root) {
    std::vector<Component*> changed;
    Spread(root, root.parent ? root.parent->shown : root.scene != nullptr, changed);
    // A hook may hide or show things again, so each step looks at the state as it is by then.
    for (Component* component : changed) Create(*component);
    for (Component* component : changed) Switch(*component);
}

void Lifecycle::Spread(Object& root, bool parentShown, std::vector<Component*>& changed) {
    // Parents first, in sibling order, from a list of what is still to come rather than a call for each level.
    std::vector<std::pair<Object*, bool>> toCome{{&root, parentShown}};
    while (!toCome.empty()) {
        const auto [object, aboveShown] = toCome.back();
        toCome.pop_back();
        const bool shown = aboveShown && object->active && !object->tornDown;
        // Visibility below depends only on this result and the objects' own switches, so an
        // unchanged object ends the walk down this branch.
        if (shown == object->shown) continue;
        object->shown = shown;
        for (Component* component : object->components) {
            if (!shown) component->StopAllCoroutines();
            changed.push_back(component);
        }
        for (Object* child : object->children.Items() | std::views::reverse) toCome.emplace_back(child, shown);
    }
}

void Lifecycle::Create(Component& component) {
    if (component.created || component.tornDown || !component.object->shown) return;
    component.created = true;
    Guarded(&component, [&] { component.Created(); });
}

void Lifecycle::Switch(Component& component) {
    // Needing `created` keeps `Enabled` from ever coming before `Created`.
    const bool wanted = component.created && component.enabled && !component.tornDown && component.object->shown;
    // The new state is stored before the hook runs, so a hook that switches its own component
    // again is compared with the current state.
    if (std::exchange(component.running, wanted) == wanted) return;
    // One that was disabled and enabled again within a frame is still in the list; a second entry
    // would run its hooks twice a pass.
    if (wanted && !std::exchange(component.listed, true)) running.push_back(&component);
    if (wanted && !component.started) newcomers.push_back(&component);
    Guarded(&component, [&] { wanted ? component.Enabled() : component.Disabled(); });
}

void Lifecycle::StartNewcomers() {
    while (!newcomers.empty()) {
        // A `Started` hook may enable more components. They land in the emptied list and are
        // started by the next round of the loop.
        for (const Ref<Component>& component : std::exchange(newcomers, {})) {
            // One that stopped before its turn is dropped with `started` still false, so `Switch`
            // queues it again when it next runs. The flag also filters out double entries.
            if (!component || !component->running || std::exchange(component->started, true)) continue;
            Guarded(component.Get(), [&] { component->Started(); });
        }
    }
}

void Lifecycle::Run(void (Component::*hook)()) {
    StartNewcomers();
    // Hooks may add to the list, which can move its storage, hence the index. The count is taken
    // beforehand, so additions wait for the next pass.
    for (std::size_t i = 0, count = running.size(); i < count; ++i) {
        Component& component = *running[i];
        // A component already listed but never started can be enabled by a hook during this pass;
        // it has to wait for its `Started`.
        if (component.running && component.started) Guarded(&component, [&] { (component.*hook)(); });
    }
}

bool Lifecycle::TearDownDoomed() {
    The<Scenes>().DoomUnloading();
    // The list grows as it is walked, until it holds every descendant.
    for (std::size_t i = 0; i < doomedObjects.size(); ++i) {
        Object* object = doomedObjects[i].Get();
        if (!object) continue;
        for (Object* child : object->children) {
            // Every round walks the list from its beginning again, and this check keeps children
            // of earlier rounds from being added once more.
            if (!child->tornDown) doomedObjects.push_back(child);
        }
        for (Component* component : object->components) {
            if (!component->tornDown) Doom(*component);
        }
        object->tornDown = true;
        object->shown = false;
    }

    std::vector<Component*> leaving;
    for (const Ref<Component>& component : doomedComponents) {
        // A component may be doomed several times, by itself and through its object; the flag lets
        // only the first entry through.
        if (component && !std::exchange(component->tornDown, true)) leaving.push_back(component.Get());
    }
    // All are marked by now and all get `Disabled` before the first `Destroyed`, so no hook can
    // switch a leaving component back on.
    for (Component* component : leaving) Switch(*component);
    for (Component* component : leaving) {
        component->StopAllCoroutines();
        if (component->created) Guarded(component, [&] { component->Destroyed(); });
        component->Retire();
    }
    return !leaving.empty();
}

void Lifecycle::DestroyDoomed() {
    while (TearDownDoomed()) {
    }
    // Taken out of the members first, so that whatever is doomed while these are freed waits for
    // the next call.
    const auto components = std::exchange(doomedComponents, {});
    const auto objects = std::exchange(doomedObjects, {});

    The<Scheduler>().Sweep();
    // The list holds plain pointers, so those that stopped must go before any component is freed.
    // Resetting `listed` lets `Switch` list a survivor again later.
    std::erase_if(running, [](Component* component) { return !(component->listed = component->running); });
    for (const Ref<Component>& component : components) {
        // Components go before objects, because this reaches the list through the object that owns
        // it.
        if (component) component->object->components.Take(*component);
    }
    for (const Ref<Object>& object : objects) {
        // One that was built outside every scene and never put into one stays with whoever holds it.
        if (object && object->GetScene()) object->Detach();
    }
    The<Scenes>().DropUnloaded();
}

}  // namespace engine
