#pragma once

#include <cstdint>
#include <vector>

#include "engine/shapes/RayTree.h"
#include "engine/shapes/Recipe.h"

namespace engine {

/// The numbers of the triangles that may be seen: not those that are buried or tucked into a crevice. `tree` is the
/// mesh's own.
std::vector<std::uint32_t> SeenTriangles(const Mesh& mesh, const RayTree& tree, Viewpoints viewpoints);

}  // namespace engine
