#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/assets/Asset.h"
#include "engine/audio/SoundFile.h"

namespace engine {

/// A baked sound, as an asset: "Sfx/unlock". Its samples stay on disk until it plays.
struct Clip {
    static constexpr std::string_view folder = "Sound";
    static constexpr std::string_view extension = SoundFile::extension;
    static Asset<Clip> Load(const AssetFile& file);

    /// "unlock"
    std::string name;
    std::filesystem::path file;
    /// In seconds.
    float length = 0;
};

}  // namespace engine
