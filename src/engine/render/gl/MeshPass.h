#pragma once

#include "engine/render/View.h"
#include "engine/render/gl/Resources.h"

namespace engine::gl {

/// What the alpha of the picture being drawn stands for.
enum class AlphaUse { Coverage, Bloom };

/// Sets how colours, multiplied by their alpha, join the picture.
void SetBlending(Blending blending, AlphaUse alphaUse);

/// Draws one of a view's meshes into the bound destination. `shadowMap` may be null.
///
/// A mesh of more than `piece` triangles is handed over in pieces of that many, each sent on its way before the next,
/// so that a rasteriser that runs on the processor fills the pixels of one while the next is being set up. Zero keeps
/// every mesh whole.
void DrawSurface(Resources& resources, const MeshDraw& draw, const View& view, const Detail& detail,
                 const Target* shadowMap, std::size_t piece);

/// Draws a mesh's depth into the bound shadow map.
void DrawCaster(Resources& resources, const MeshDraw& draw, const Mat4& toLight);

}  // namespace engine::gl
