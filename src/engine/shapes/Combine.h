#pragma once

#include "engine/render/Mesh.h"

namespace engine {

/// Adds a copy of `part` to `whole`, placed by a matrix that may stretch or mirror it.
void AppendMesh(Mesh& whole, const Mesh& part, const Mat4& placement = Mat4(1));

/// Drops the vertices that no triangle uses, puts the rest in the order of their use, and fits the bounds.
void Compact(Mesh& mesh);

}  // namespace engine
