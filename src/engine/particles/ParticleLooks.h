#pragma once

#include "engine/math/Geometry.h"
#include "engine/particles/ParticleSettings.h"
#include "engine/render/Bitmap.h"

namespace engine {

/// Paints every look, in white, side by side on one sheet, so that all effects can share a draw call.
Bitmap PaintParticleLooks();
/// Where a look lies on the sheet, in texture coordinates.
Rect PlaceOfLook(ParticleLook look);

}  // namespace engine
