#pragma once

#include <filesystem>

namespace engine {

/// Brings the mesh files in `bakedContent` up to date with every scene, and every template that needs no arguments:
/// bakes those that are missing and removes those that nothing uses. Throws `ContentError`.
void BakeContent(const std::filesystem::path& bakedContent);

}  // namespace engine
