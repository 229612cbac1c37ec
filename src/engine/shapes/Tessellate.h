#pragma once

#include "engine/render/Mesh.h"
#include "engine/shapes/Shape.h"

namespace engine {

/// Adds a shape to a mesh as a closed, painted surface that strays about `tolerance` metres from the true one.
void Tessellate(Mesh& mesh, const Shape& shape, float tolerance);

}  // namespace engine
