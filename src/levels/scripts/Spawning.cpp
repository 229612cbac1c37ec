/*
 * Clones the template under its own parent, activates the copy and initialises its reactors before
 * any rules are switched on.
 */
#include "levels/scripts/Spawning.h"

#include "core/rules/Reactor.h"
#include "engine/scene/Object.h"

namespace orvex {

using namespace engine;

Object& SpawnFromTemplate(const Object& prefab, bool enableOwnRules) {
    Object& copy = prefab.Clone(prefab.Parent());
    copy.SetActive(true);
    // Includes reactors on hidden children of the copy.
    for (Reactor* reactor : copy.GetAllInTree<Reactor>(Hidden::Include)) reactor->Init();
    if (Reactor* own = copy.Get<Reactor>(); own && enableOwnRules) {
        for (const auto& rule : own->events) rule->disabled = false;
    }
    return copy;
}

}  // namespace orvex
