#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/render/Bitmap.h"

namespace engine {

/// Both throw `std::runtime_error`, naming the file, when it cannot be read or written.
Bitmap LoadPng(const std::filesystem::path& file);
void SavePng(const Bitmap& bitmap, const std::filesystem::path& file);

/// For bytes that can't be trusted: nothing when they are no PNG, or would make more pixels than that. Any thread.
std::optional<Bitmap> DecodePng(std::string_view bytes, int mostPixels);

}  // namespace engine
