#pragma once

#include "engine/render/Bitmap.h"

namespace engine {

/// Spreads every pixel smoothly over `radius` pixels to each side.
void Blur(Bitmap& bitmap, float radius);
/// Puts a blurred copy of the picture's shape behind it, `drop` pixels lower.
void AddShadow(Bitmap& bitmap, int drop, float radius, Color color);

}  // namespace engine
