#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Mesh.h"

namespace engine {

/// Meshes as the bytes of a baked file. Positions are exact; the rest is kept as finely as a screen can show it.
std::string PackMeshes(std::span<const Mesh> meshes);

/// Nothing when the bytes are cut short, damaged or of another version.
std::optional<std::vector<Mesh>> UnpackMeshes(std::string_view bytes);

}  // namespace engine
