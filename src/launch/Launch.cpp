#include "launch/Launch.h"

#include <sstream>

#include <CLI/CLI.hpp>

#include "engine/base/Log.h"

namespace launch {
namespace {

constexpr int smallestSide = 64;
constexpr int largestSide = 8192;
constexpr int usageExitCode = 2;

}  // namespace

void AddOptions(CLI::App& commandLine, Options& options) {
    commandLine.add_option("--data-dir", options.dataDir, "The folder of the save file")->type_name("DIR");
    commandLine
        .add_option_function<std::string>(
            "--size", [&](const std::string& text) { options.size = ParseSize(text); }, "The size of the picture")
        ->type_name("WxH");
    commandLine.add_option("--remote-config", options.remoteConfig, "Where to read tuning values from, as JSON")
        ->type_name("FILE|URL");
}

engine::Int2 ParseSize(const std::string& text) {
    engine::Int2 size{0};
    char cross = 0;
    std::istringstream words(text);
    words >> size.x >> cross >> size.y;
    if (!words || !words.eof() || cross != 'x' || size != glm::clamp(size, smallestSide, largestSide)) {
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
