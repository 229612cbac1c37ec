/*
 * Measures a scene's start, load, logic and drawing costs, or the cost of the plain floor frame,
 * and prints them as `name value` lines. With --ratios it becomes a driver instead: it runs its
 * own executable again for each measure, reads those lines back and prints medians. The printed
 * names are therefore a contract between Measure, MeasureFloor and MeasureRatios, and renaming one
 * breaks the lookup in the driver. Within Measure the order matters, because start and load times
 * are caught in passing by the steps that bring the game to the scene.
 */
#include "core/flow/Main.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bench/Floor.h"
#include "core/LocalTime.h"
#include "core/flow/Game.h"
#include "core/save/Model.h"
#include "core/services/Quality.h"
#include "engine/base/Log.h"
#include "engine/input/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/gl/Window.h"
#include "engine/scene/Scenes.h"
#include "launch/Launch.h"
#include "support/FakeServices.h"
#include "support/game/Start.h"
#include "ui/dialogue/Dialogue.h"
#include "ui/framework/UIManager.h"

using namespace engine;

namespace {

constexpr float frameSeconds = 1 / 60.f;
// Three seconds of game time at 60 steps a second.
constexpr int settleFrames = 180;
constexpr int logicFrames = 600;
constexpr int drawnFrames = 60;
/// Lets shaders compile and caches fill after a change of quality.
constexpr int warmUpFrames = 5;
/// The qualities that a player on a phone without a fast graphics card chooses between, and which are held to the
/// floor.
constexpr int qualitiesHeldToFloor[] = {0, 1};

// Gives the mean of one call, not the total. Callers that only want the work done ignore the
// result.
double Milliseconds(const std::function<void()>& work, int times = 1) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < times; ++i) work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / times;
}

/// By the kernel's record, so that loading the libraries counts. Good to a hundredth of a second.
double MillisecondsSinceProcessStart() {
    // The name is skipped up to its closing bracket because it may hold spaces. The loop then
    // reads 20 words, one more than this number, and leaves the start time in `word`.
    constexpr int fieldsFromNameToStartTime = 19;
    std::ifstream status("/proc/self/stat");
    std::string word;
    std::getline(status, word, ')');
    for (int i = 0; i <= fieldsFromNameToStartTime; ++i) status >> word;
    // The start time counts clock ticks since boot, so it needs a clock that also counts from
    // boot, time asleep included. At 100 ticks a second, 5000 ticks are 50,000 ms.
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6 - std::stod(word) * 1e3 / sysconf(_SC_CLK_TCK);
}

// Linux gives this in kilobytes. It is the highest since the process began and does not come down
// again, so scenes measured in one process would blur together.
double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

/// Meshes are read when they are first needed, and that is loading too.
void ReadMeshes(const Scene& scene) {
    for (const Object* root : scene.Roots()) {
        for (MeshRenderer* renderer : root->GetAllInTree<MeshRenderer>()) {
            // Called for its effect alone: asking for the mesh makes the renderer read it, at the
            // quality now in use.
            renderer->MeshAt(The<Graphics>().MeshQuality());
        }
    }
}

/// Someone who is past the tutorial, and so starts in the hub.
void SaveReturningPlayer() {
    using orvex::Model;
    Model::Init("English", orvex::LocalNow());
    Model::SetData(Model::GAME_TUTORIAL_STEP, orvex::Game::stepDone, true);
}

/// As in the settings window, so that the scene drops what it drops for a player.
void ChooseQuality(int level) {
    orvex::Model::SetData(orvex::Model::QUALITY_LEVEL, level, false);
    orvex::Quality::Instance()->UpdateQuality();
}

/// Reads through any opening dialogue, and lets the HUD come in.
void AwaitPlay(const support::Stepper& step) {
    orvex::Dialogue& dialogue = *orvex::Dialogue::Instance();
    // Counts calm steps in a row, and any dialogue sets the count back to 0. If the last dialogue
    // closes at step 200, this returns some 180 steps later.
    for (int calm = 0; calm < settleFrames; calm = dialogue.isInDialogue ? 0 : calm + 1) {
        dialogue.DialogueClicked();
        step();
    }
}

// Locals are destroyed in reverse, so the world goes before the services and the window that were
// made ahead of it.
int Measure(const std::string& scene, const std::vector<int>& qualities) {
    const log::Listener quiet([](log::Level level, std::string_view) { return level == log::Level::Info; });
    const Window window(launch::title, Screen().size, Window::Mode::Offscreen);
    support::FakeServices services;
    World world;
    services.AnswerInWorld();
    Graphics& graphics = The<Graphics>();
    const auto logic = [&] { world.Step(frameSeconds); };
    const auto frame = [&] {
        logic();
        graphics.Draw();
        graphics.Finish();
    };

    std::optional<double> startMs;
    std::optional<double> loadMs;
    const support::Stepper step = [&] {
        // Until the start time is known a step also draws, so start_ms reaches to the end of the
        // first drawn frame. Later steps run logic alone.
        const double stepMs = Milliseconds(startMs ? support::Stepper(logic) : frame);
        if (!startMs) startMs = MillisecondsSinceProcessStart();
        const Scene* loaded = The<Scenes>().Find(scene);
        // The load time is that of the step after which the scene is first found, plus the reading
        // of its meshes. Later steps leave it as it is.
        if (loaded && !loadMs) loadMs = stepMs + Milliseconds([&] { ReadMeshes(*loaded); });
    };
    SaveReturningPlayer();
    support::StartGame(step);
    // The game already starts in the main world, so only its menu has to be opened.
    if (scene == orvex::Main::mainWorldScene) {
        orvex::UIManager::Instance()->GotoMenu(orvex::UIMenuType::MAIN_MENU, false);
    } else {
        support::GoToScene(scene, step);
    }
    AwaitPlay(step);

    fmt::print("logic_ms {:.3f}\n", Milliseconds(logic, logicFrames));
    int drawCalls = 0;
    for (int quality : qualities) {
        ChooseQuality(quality);
        // The result is dropped on purpose, so that the first frames at a new quality stay out of
        // the mean.
        Milliseconds(frame, warmUpFrames);
        fmt::print("frame_ms_q{} {:.1f}\n", quality, Milliseconds(frame, drawnFrames));
        drawCalls = std::max(drawCalls, graphics.DrawCalls());
    }
    // Taking the value of loadMs throws if the scene never turned up under the given name, so a
    // wrong name cannot print a load time.
    fmt::print("draw_calls {}\nstart_ms {:.0f}\nload_ms {:.0f}\npeak_mb {:.0f}\n", drawCalls, *startMs, loadMs.value(),
               PeakMegabytes());
    return EXIT_SUCCESS;
}

// Uses the same window size as Measure, without which the ratio of the two would mean nothing.
int MeasureFloor() {
    const Window window(launch::title, Screen().size, Window::Mode::Offscreen);
    fmt::print("floor_ms {:.1f}\n", bench::FloorMilliseconds(Screen().size));
    return EXIT_SUCCESS;
}

/// The `name value` lines of this program, run again apart with these arguments, so that each measure starts afresh.
std::map<std::string, double> MeasureApart(const std::vector<std::string>& arguments) {
    // The link names the running executable however it was started, and the quotes keep a path
    // with spaces in one piece.
    std::string command = fmt::format("'{}'", std::filesystem::read_symlink("/proc/self/exe").string());
    for (const std::string& argument : arguments) command += fmt::format(" '{}'", argument);
    std::FILE* output = popen(command.c_str(), "r");
    if (!output) throw std::runtime_error(fmt::format("cannot run {}", command));
    std::string printed;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, output)) printed += buffer;
    const int status = pclose(output);
    // A run that was killed or returned a failure is an error, so its partial output does not
    // reach the medians.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != EXIT_SUCCESS) {
        throw std::runtime_error(fmt::format("{} failed", command));
    }

    std::map<std::string, double> values;
    std::istringstream lines(printed);
    std::string name;
    double value = 0;
    while (lines >> name >> value) values[name] = value;
    return values;
}

// Takes a copy, so sorting leaves the caller's order alone, and needs at least one value. For 4,
// 1, 3, 2 the middle pair is 2 and 3, which gives 2.5.
double Median(std::vector<double> values) {
    std::ranges::sort(values);
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

/// Each scene's frames at the qualities held to the floor, each run between two runs of the floor, so that a change in
/// the machine's load moves both alike. Prints the medians over the rounds.
int MeasureRatios(const std::vector<std::string>& scenes, int rounds) {
    std::vector<std::string> sceneArguments;
    for (int quality : qualitiesHeldToFloor) {
        sceneArguments.insert(sceneArguments.end(), {"--quality", std::to_string(quality)});
    }
    // One floor run comes before the loop, and each scene run is followed by another that also
    // serves the next scene. Two scenes over five rounds take 10 scene runs and 11 floor runs.
    std::vector<double> floors{MeasureApart({"--floor"}).at("floor_ms")};
    std::map<std::string, std::map<std::string, std::vector<double>>> samples;
    for (int round = 0; round < rounds; ++round) {
        for (const std::string& scene : scenes) {
            // The scene is added only for this run and taken off again, leaving the quality
            // options for the next one.
            sceneArguments.push_back(scene);
            const std::map<std::string, double> costs = MeasureApart(sceneArguments);
            sceneArguments.pop_back();
            floors.push_back(MeasureApart({"--floor"}).at("floor_ms"));

            // The two latest floors are those just before and just after the scene. With floors of
            // 4 and 5 ms, a 9 ms frame has the ratio 9 / 4.5 = 2.
            const double floor = (floors[floors.size() - 2] + floors.back()) / 2;
            std::map<std::string, std::vector<double>>& ofScene = samples[scene];
            ofScene["floor_ms"].push_back(floor);
            for (int quality : qualitiesHeldToFloor) {
                const double ms = costs.at(fmt::format("frame_ms_q{}", quality));
                ofScene[fmt::format("frame_ms_q{}", quality)].push_back(ms);
                // The ratio is taken within each round and its median later, so a frame is
                // compared only with the floors beside it. Both figures come from printed text and
                // so carry one decimal.
                ofScene[fmt::format("ratio_q{}", quality)].push_back(ms / floor);
            }
        }
    }

    fmt::print("rounds {}\nfloor_ms {:.1f}\n", rounds, Median(floors));
    for (const std::string& scene : scenes) {
        const auto& ofScene = samples[scene];
        fmt::print("{}_floor_ms {:.1f}\n", scene, Median(ofScene.at("floor_ms")));
        for (int quality : qualitiesHeldToFloor) {
            fmt::print("{0}_frame_ms_q{1} {2:.1f}\n{0}_ratio_q{1} {3:.2f}\n", scene, quality,
                       Median(ofScene.at(fmt::format("frame_ms_q{}", quality))),
                       Median(ofScene.at(fmt::format("ratio_q{}", quality))));
        }
    }
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> scenes;
    std::vector<int> qualities;
    bool floor = false;
    bool ratios = false;
    int rounds = 5;
    CLI::App commandLine("Measures what a scene costs at 1280x720, or how it compares with a plain frame.");
    commandLine.add_option("SCENE", scenes,
                           "A level, such as Level60, or MainWorld; with --ratios, any number of them");
    // Each --quality takes a single number. Otherwise the scene name that MeasureRatios puts after
    // the last one could be read as a further quality.
    commandLine.add_option("--quality", qualities, "Draws only at these quality levels")
        ->allow_extra_args(false)
        ->check(CLI::Range(0, Graphics::qualityCount - 1))
        ->type_name("N");
    commandLine.add_flag("--floor", floor, "Prints floor_ms: a frame of 300 shadowed spheres drawn with bare GL");
    // The driver passes --floor and --quality to its own runs, so they cannot be combined with it
    // here.
    commandLine
        .add_flag("--ratios", ratios,
                  "Prints each scene's frames at qualities 0 and 1 divided by the floor's, measured by turns")
        ->excludes("--floor", "--quality");
    commandLine.add_option("--rounds", rounds, "How many times --ratios measures each scene and the floor")
        ->check(CLI::PositiveNumber)
        ->needs("--ratios");
    // These rules depend on several options at once, so they are checked after parsing: a scene is
    // needed unless only the floor is measured, and several are taken only with --ratios.
    commandLine.callback([&] {
        if (!floor && scenes.empty()) throw CLI::RequiredError("SCENE");
        if (!ratios && scenes.size() > 1)
            throw CLI::ValidationError("SCENE", "name one, or measure several with --ratios");
    });
    return launch::Run(commandLine, argc, argv, [&] {
        if (floor) return MeasureFloor();
        if (ratios) return MeasureRatios(scenes, rounds);
        // With no quality named, all are measured in rising order. A given list keeps its own
        // order.
        if (qualities.empty()) {
            for (int quality = 0; quality < Graphics::qualityCount; ++quality) qualities.push_back(quality);
        }
        return Measure(scenes.front(), qualities);
    });
}
