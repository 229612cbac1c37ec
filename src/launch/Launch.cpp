#include "launch/Launch.h"

#include <algorithm>
#include <charconv>
#include <climits>

#include <CLI/CLI.hpp>

#include "engine/base/Log.h"

namespace launch {
namespace {

constexpr int smallestSide = 64;
constexpr int largestSide = 8192;
constexpr int usageExitCode = 2;
/// The system's limits, less room for the longest name that the game gives a file in the folder.
constexpr std::size_t longestFolder = PATH_MAX - 64;
constexpr std::size_t longestName = NAME_MAX;

/// Empty when the folder's path is one that every file in it can be named by.
std::string DataDirMistake(const std::string& dir) {
    const std::filesystem::path path(dir);
    const bool namesFit =
        std::ranges::all_of(path, [](const auto& part) { return part.native().size() <= longestName; });
    if (dir.size() <= longestFolder && namesFit) return "";
    return fmt::format("the path is too long: at most {} characters, and {} in each of its folders", longestFolder,
                       longestName);
}

}  // namespace

void AddOptions(CLI::App& commandLine, Options& options) {
    commandLine.add_option("--data-dir", options.dataDir, "The folder of the save file")
        ->type_name("DIR")
        ->check(DataDirMistake);
    commandLine
        .add_option_function<std::string>(
            "--size", [&](const std::string& text) { options.size = ParseSize(text); }, "The size of the picture")
        ->type_name("WxH");
    commandLine.add_option("--remote-config", options.remoteConfig, "Where to read tuning values from, as JSON")
        ->type_name("FILE|URL");
}

void AddSwitch(CLI::App& commandLine, const std::string& name, bool& on, const std::string& description) {
    // A bare switch reads as "true", so that is all that may stand after it.
    const auto bare = [name](const std::string& value) -> std::string {
        return value == "true" ? "" : fmt::format("it takes no value: write {} alone, without '={}'", name, value);
    };
    commandLine.add_flag(name, on, description)->check(bare);
}

engine::Int2 ParseSize(const std::string& text) {
    // Exactly two numbers and an x, with nothing between or around them.
    engine::Int2 size{0};
    const char* const end = text.data() + text.size();
    const auto width = std::from_chars(text.data(), end, size.x);
    bool read = width.ec == std::errc() && width.ptr != end && *width.ptr == 'x';
    if (read) {
        const auto height = std::from_chars(width.ptr + 1, end, size.y);
        read = height.ec == std::errc() && height.ptr == end;
    }
    if (!read || size != glm::clamp(size, smallestSide, largestSide)) {
        throw std::invalid_argument(fmt::format("'{}' is no size: write one like 1280x720, with sides from {} to {}",
                                                text, smallestSide, largestSide));
    }
    return size;
}

int Run(CLI::App& commandLine, int argc, char** argv, const std::function<int()>& program) {
    try {
        commandLine.parse(argc, argv);
    } catch (const CLI::Success& request) {
        return commandLine.exit(request);
    } catch (const std::exception& mistake) {
        engine::log::Error("{} (see --help)", mistake.what());
        return usageExitCode;
    }

    try {
        return program();
    } catch (const std::exception& failure) {
        engine::log::Error("{}", failure.what());
        return EXIT_FAILURE;
    }
}

}  // namespace launch
