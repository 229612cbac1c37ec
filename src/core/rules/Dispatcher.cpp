/*
 * Gives the engine class Dispatcher an empty description, without any fields.
 */
#include "core/rules/Dispatcher.h"

#include "engine/scene/Class.h"

namespace orvex {

ENGINE_CLASS(Dispatcher);
void Dispatcher::Describe(engine::Class<Dispatcher>&) {}

}  // namespace orvex
