#pragma once

#include <vector>

#include "engine/render/Mesh.h"
#include "engine/shapes/Recipe.h"

namespace engine {

constexpr int bakeQualityCount = 3;

/// The scenery's mesh and then each part's, with occlusion and lamp light in their vertices and without the triangles
/// that can't be seen. Uses every core, and always gives the same result.
///
/// A part is shaded by itself and, gently, by the scenery; it leaves no mark on anything else, and nor do its lamps.
std::vector<Mesh> Bake(const Recipe& recipe, int quality);

}  // namespace engine
