/*
 * Wraps sox, abc2midi, fluidsynth and mftext, which trade files with this code through the scratch
 * folder. Each call writes its input there, runs the programs in turn and reads the resulting WAV
 * back. Everything goes through Run, which waits for the program, throws if it fails and otherwise
 * returns what it printed; callers search that text for warnings and for the timing of a tune. The
 * file names are fixed, so each call overwrites the files of the one before, and a Studio can
 * serve only one thread at a time.
 */
#include "Studio.h"

#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace bake {
namespace {

// sox works in whole numbers, so its effects need room to add to a wave.
constexpr float soxHeadroom = 0.125f;

/// The largest number that follows `label` anywhere in the text.
double Largest(const std::string& text, std::string_view label) {
    // Starting at 0 means that a label that isn't found gives 0.
    double largest = 0;
    for (auto at = text.find(label); at != text.npos; at = text.find(label, at + 1)) {
        largest = std::max(largest, std::atof(text.c_str() + at + label.size()));
    }
    return largest;
}

}  // namespace

Studio::Studio(std::filesystem::path folder, std::filesystem::path soundFont)
    : scratch(std::move(folder)), soundFont(std::move(soundFont)) {
    std::filesystem::create_directories(scratch);
}

Studio::~Studio() {
    std::error_code ignored;
    // With an error_code, a folder that can't be deleted doesn't throw out of the destructor.
    std::filesystem::remove_all(scratch, ignored);
}

Wave Studio::Synthesize(std::string_view effects, bool stereo) const {
    return Sox({"--rate", std::to_string(sampleRate), "--channels", stereo ? "2" : "1", "--null"}, effects);
}

Wave Studio::Process(Wave wave, std::string_view effects) const {
    Scale(wave, soxHeadroom / Peak(wave));
    WriteWave(wave, scratch / "in.wav");
    return Sox({scratch / "in.wav"}, effects);
}

Studio::Performance Studio::Perform(std::string_view tune) const {
    const std::string abc = scratch / "tune.abc", midi = scratch / "tune.mid", wave = scratch / "tune.wav";
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // abc2midi opens it.
    std::ofstream(abc) << tune;
    // abc2midi carries on after a mistake, such as a bar of the wrong length, which would spoil the loop.
    const std::string said = Run({"abc2midi", abc, "-o", midi});
    if (said.find("Error") != said.npos || said.find("Warning") != said.npos) throw std::runtime_error(said);

    Run({"fluidsynth", "-niq", "--reverb=0", "--chorus=0", "-r", std::to_string(sampleRate), "-O", "float", "-T", "wav",
         "-F", wave, soundFont, midi});
    const std::string events = Run({"mftext", midi});
    // The latest event time over the ticks per crotchet, doubled, counts quavers, and rounding
    // absorbs an event a few ticks short. Time 1915 at division 480 gives 7.98, so 8 quavers; at
    // 500000 microseconds a crotchet that is 2 s. One tempo is applied to the whole tune.
    const double quavers = std::round(2 * Largest(events, "Time=") / Largest(events, "division="));
    return {ReadWave(wave), quavers / 2 * Largest(events, "microseconds-per-MIDI-quarter-note=") / 1e6};
}

Wave Studio::Sox(std::vector<std::string> command, std::string_view effects) const {
    // -R makes the same noise every time.
    command.insert(command.begin(), {"sox", "-R", "--no-dither"});
    // sox takes its effects after the output file, so this has to come before the words below.
    command.insert(command.end(), {"--bits", "32", scratch / "out.wav"});
    std::istringstream words{std::string(effects)};
    // Effects are split at white space alone and no shell is involved, so quotes don't group
    // words.
    for (std::string word; words >> word;) command.push_back(word);
    const std::string said = Run(std::move(command));
    // sox only warns about clipping and still exits with 0, so its text must be checked.
    if (said.find("clipped") != said.npos) throw std::runtime_error(said);
    return ReadWave(scratch / "out.wav");
}

std::string Studio::Run(std::vector<std::string> command) const {
    std::vector<char*> arguments;
    // These pointers reach into the strings of `command`, which must stay unchanged until the
    // program has been started.
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    const std::filesystem::path printed = scratch / "printed.txt";
    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, printed.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Duplicating the opened descriptor lets both streams share one file position, so neither
    // overwrites the other.
    posix_spawn_file_actions_adddup2(&streams, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int failure = posix_spawnp(&child, arguments[0], &streams, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&streams);
    // posix_spawnp returns its error number directly.
    if (failure) throw std::runtime_error(fmt::format("cannot run {}: see packages.txt", command[0]));

    int status = 0;
    waitpid(child, &status, 0);
    // The raw status is nonzero for a failing exit code and for death by a signal alike.
    if (status != 0) throw std::runtime_error(fmt::format("{} failed: {}", command[0], ReadText(printed)));
    return ReadText(printed);
}

std::string ReadText(const std::filesystem::path& path) {
    std::ostringstream text;
    text << std::ifstream(path).rdbuf();
    return text.str();
}

}  // namespace bake
