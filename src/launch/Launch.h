#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/math/Math.h"

namespace CLI {
class App;
}

/// What the game, the driver and the benchmark share in getting started.
namespace launch {

constexpr const char* title = "Pebblewick: Lanternfall";
/// Where a player starts.
constexpr const char* firstScene = "Main";

struct Options {
    /// Empty for the program's own choice.
    std::filesystem::path dataDir;
    engine::Int2 size{1280, 720};
    /// A file or a URL.
    std::string remoteConfig;
};

void AddOptions(CLI::App& commandLine, Options& options);
/// A switch, which is on when it is given and takes no value: `--fullscreen=3` is refused rather than read as on.
void AddSwitch(CLI::App& commandLine, const std::string& name, bool& on, const std::string& description);

/// Reads "1280x720". Throws `std::invalid_argument`.
engine::Int2 ParseSize(const std::string& text);

/// Reads the command line and runs the program. A bad command line, or whatever the program throws, becomes one line on
/// the error stream and a failing exit code.
int Run(CLI::App& commandLine, int argc, char** argv, const std::function<int()>& program);

}  // namespace launch
