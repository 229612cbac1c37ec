#pragma once

namespace engine {
class Object;
}

namespace orvex {

/// A shown copy of one of the room's hidden template objects, beside it under the same parent, with every `Reactor` in
/// it listening. The rules of the copy's own `Reactor`, which the template keeps switched off so that they wait for
/// a copy, are switched on when `enableOwnRules`.
engine::Object& SpawnFromTemplate(const engine::Object& prefab, bool enableOwnRules);

}  // namespace orvex
