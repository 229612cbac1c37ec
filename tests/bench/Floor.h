#pragma once

#include "engine/math/Math.h"

namespace bench {

/// How long this machine takes, as loaded as it is now, over a frame of plain shadowed drawing: 300 spheres and the
/// ground, drawn into a shadow map and then lit through it, with bare GL and nothing of the engine. A room's frame
/// divided by this one reads much the same on a quiet machine and a busy one, and so can be held to a budget.
/// Draws in the current GL context, and throws `std::runtime_error` if the driver reports an error.
double FloorMilliseconds(engine::Int2 size);

}  // namespace bench
