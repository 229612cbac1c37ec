#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace bake {

struct BakeResult {
    int baked = 0;
    /// One for each sound that could not be made, beginning with where it was written.
    std::vector<std::string> failures;
};

/// Brings the folder `baked` up to date with the sounds that are written under `sources`, on all cores: it makes
/// those that are new or have changed, and removes those that are gone.
BakeResult BakeSounds(const std::filesystem::path& sources, const std::filesystem::path& baked,
                      const std::filesystem::path& soundFont);

}  // namespace bake
