#pragma once

#include <cstdint>
#include <vector>

#include "engine/text/Font.h"

namespace engine {

/// How far the middle of each texel is from the edge of a shape, whose contours are given in texels and may overlap.
/// Rows count from the bottom. The edge is at half of a byte's range, 0 is `reach` texels outside and 255 as far
/// inside.
std::vector<std::uint8_t> MakeDistanceField(const std::vector<Contour>& contours, Int2 size, float reach);

}  // namespace engine
