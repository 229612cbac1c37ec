#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/render/MeshSource.h"
#include "engine/shapes/Recipe.h"

namespace engine {

/// Hands out the meshes of recipes. They are read from the files that the build baked when they are first drawn, or
/// baked on the spot when there is no such file. Equal recipes share their meshes.
class Bakery {
public:
    /// Within the baked content.
    static constexpr std::string_view folder = "Meshes";

    /// The scenery's source and then each part's.
    std::vector<std::shared_ptr<const MeshSource>> Order(Recipe recipe);

    /// Bakes each recipe that is in use into `folder` of `bakedContent`, at every quality, unless its file is there
    /// already. Returns the files.
    std::vector<std::filesystem::path> Store(const std::filesystem::path& bakedContent) const;

private:
    class Tray;
    class Source;

    std::map<std::uint64_t, std::weak_ptr<Tray>> trays;
};

}  // namespace engine
