#pragma once

#include "engine/render/gl/Program.h"

namespace engine::gl {

/// Draws meshes. Its variants are picked by defining, as 0 or 1, LIT, PER_PIXEL, GLASS, PORTAL, TEXTURED and CUT_OUT,
/// and by SHADOW_TAPS and MAX_LIGHTS.
///
/// It applies the filmic curve itself and writes colours ready for the screen, so no quality level needs a float
/// target, and bright edges average properly. What the curve has squeezed out goes in alpha, for the bloom.
extern const Shader surfaceShader;

/// Draws meshes into a shadow map. Its variants are picked by CUT_OUT.
extern const Shader casterShader;

}  // namespace engine::gl
