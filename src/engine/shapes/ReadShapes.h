#pragma once

#include "engine/assets/Value.h"
#include "engine/shapes/Shape.h"

namespace engine {

/// Adds what a `shapes:` list stands for, with its groups, repeats and templates spelt out. The format is explained in
/// docs/reference/shapes.md.
void ReadShapes(const Value& items, ShapeList& list);

}  // namespace engine
