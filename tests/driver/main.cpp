/*
 * Turns a command line into one of two runs: a script played through a session, or one picture
 * sheet of a room. `main` binds the options to locals that the final lambda reads by reference,
 * and that lambda picks the run by whether `sheet` is empty. The seed and the frame rate come in
 * as text, so that the strict parsers here decide what passes. A script's run ends in an exit code
 * that also depends on errors logged while the session is torn down.
 */
#include <charconv>
#include <iostream>
#include <limits>

#include <CLI/CLI.hpp>

#include "driver/Script.h"
#include "driver/Sheet.h"

namespace {

/// A whole number that fits, and nothing else: a wrapped or rounded seed would run some other game than the one asked
/// for.
std::uint64_t ParseSeed(const std::string& text) {
    std::uint64_t seed = 0;
    // `from_chars` stops at the first character that does not fit and still reports success, so
    // "12x" gives 12 with `end` at the x; only the comparison with the text's end refuses it. A
    // minus sign, a leading space and empty text fail outright.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
    if (error != std::errc() || end != text.data() + text.size()) {
        throw std::invalid_argument(fmt::format("'{}' is no seed: write a whole number from 0 to {}", text,
                                                std::numeric_limits<std::uint64_t>::max()));
    }
    return seed;
}

/// A whole number of frames a second within the range that the game is made for.
int ParseFps(const std::string& text) {
    constexpr int fewest = 10;
    constexpr int most = 60;
    int fps = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), fps);
    // Here a minus sign does parse, as the type is signed, and it is the range that turns "-30"
    // away; "59.9" stops at the dot.
    if (error != std::errc() || end != text.data() + text.size() || fps < fewest || fps > most) {
        throw std::invalid_argument(
            fmt::format("'{}' is no frame rate: write a whole number from {} to {}", text, fewest, most));
    }
    return fps;
}

/// The picture is a help, so failing to take it must not hide what went wrong.
std::string LeavePicture(driver::Session& session, const std::string& script) {
    // Only the stem is kept, so `walks/a.walk` and `other/a.walk` share one picture path.
    const std::string name = script == "-" ? "script" : std::filesystem::path(script).stem();
    const auto file = std::filesystem::temp_directory_path() / fmt::format("lanternfall-{}-failed.png", name);
    try {
        session.Shoot(file);
        return "see " + file.string();
    } catch (const std::exception& failure) {
        return fmt::format("no picture: {}", failure.what());
    }
}

int Drive(const driver::Options& options, const std::string& script) {
    // The session hears its own errors while it runs; this catches those of its teardown.
    bool clean = true;
    // Declared after `clean`, which it writes to, and before the session, so that it still listens
    // while the session is destroyed, also when an exception unwinds.
    const engine::log::Listener listener([&](engine::log::Level level, std::string_view) {
        clean &= level != engine::log::Level::Error;
        return false;
    });
    auto session = std::make_unique<driver::Session>(options);
    try {
        script == "-" ? RunScript(*session, std::cin, "input") : RunScriptFile(*session, script);
    } catch (const driver::Failure& failure) {
        // The picture needs the live session, so it is taken here, before the rethrow destroys it.
        throw driver::Failure(fmt::format("{} ({})", failure.what(), LeavePicture(*session, script)));
    }
    // Destroyed by hand because the return value would otherwise be worked out before the teardown
    // could clear `clean`.
    session.reset();
    return clean ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    driver::Options options;
    std::string script;
    std::string sheet;
    std::string out;
    CLI::App commandLine("Plays the game from a script, with no window. See docs/reference/driver.md.");
    launch::AddOptions(commandLine, options);
    commandLine
        .add_option_function<std::string>(
            "--seed", [&](const std::string& text) { options.seed = ParseSeed(text); }, "Of the random source")
        ->type_name("N");
    commandLine
        .add_option_function<std::string>(
            "--fps", [&](const std::string& text) { options.fps = ParseFps(text); }, "Frames in a second of the game")
        ->type_name("N");
    commandLine.add_option("--now", options.now, "The local date and time at the start")->capture_default_str();
    commandLine.add_option("--language", options.language, "Of the device")->capture_default_str();
    launch::AddSwitch(commandLine, "--real-window", options.realWindow,
                      "Play in real time under Xvfb, through xdotool");
    auto* room = commandLine.add_option("--sheet", sheet, "Instead of a script: one picture of that room, LevelNN");
    commandLine.add_option("--out", out, "Where the sheet goes; LevelNN-WxH.png by default")->needs(room);
    commandLine.add_option("SCRIPT", script, "A file, or - for the standard input")->excludes(room);
    commandLine.callback([&] {
        if (sheet.empty() && script.empty()) throw CLI::RequiredError("SCRIPT or --sheet");
    });
    return launch::Run(commandLine, argc, argv, [&] {
        if (sheet.empty()) return Drive(options, script);
        // The default name needs the parsed size: Level03 at 1280 by 720 becomes
        // `Level03-1280x720.png`.
        if (out.empty()) out = fmt::format("{}-{}x{}.png", sheet, options.size.x, options.size.y);
        driver::MakeSheet(options, sheet, out);
        return EXIT_SUCCESS;
    });
}
