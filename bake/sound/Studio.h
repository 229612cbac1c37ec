#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "Wave.h"

namespace bake {

/// Runs the programs that make sound, in a scratch folder that is its own while it lives. When one of them
/// complains, the call throws with what it said.
class Studio {
public:
    struct Performance {
        /// Rings on past the last bar.
        Wave wave;
        /// As written, to the nearest beat.
        double seconds = 0;
    };

    Studio(std::filesystem::path scratch, std::filesystem::path soundFont);
    ~Studio();
    Studio(const Studio&) = delete;
    Studio& operator=(const Studio&) = delete;

    /// What a chain of sox effects makes out of nothing.
    Wave Synthesize(std::string_view effects, bool stereo) const;
    /// What a chain of sox effects makes of a wave. Its level is not kept.
    Wave Process(Wave wave, std::string_view effects) const;
    /// Plays a tune in ABC notation.
    Performance Perform(std::string_view tune) const;

private:
    Wave Sox(std::vector<std::string> command, std::string_view effects) const;
    /// Returns all that the program printed.
    std::string Run(std::vector<std::string> command) const;

    std::filesystem::path scratch;
    std::filesystem::path soundFont;
};

std::string ReadText(const std::filesystem::path& path);

}  // namespace bake
