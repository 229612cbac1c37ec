#pragma once

#include <filesystem>

#include "engine/render/Bitmap.h"

namespace engine {

/// Both throw `std::runtime_error`, naming the file, when it cannot be read or written.
Bitmap LoadPng(const std::filesystem::path& file);
void SavePng(const Bitmap& bitmap, const std::filesystem::path& file);

}  // namespace engine
