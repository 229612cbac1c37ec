// Loads a level again and again, with the hub in between, and prints how much memory the process holds after so many
// loads, so that a leak or a cache that only grows shows as a slope.

#include <fstream>

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include "core/LocalTime.h"
#include "core/flow/Game.h"
#include "core/save/Model.h"
#include "engine/base/Log.h"
#include "engine/input/Screen.h"
#include "engine/render/Graphics.h"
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
/// Drawn in each place once it is uncovered, so that its meshes, textures and shadows are made.
constexpr int framesInEachPlace = 5;
/// After so many loads a line is printed; the last load always prints one.
constexpr int reportedLoads[] = {1, 10, 25, 50};

/// The memory held after a load, in megabytes.
struct Held {
    /// Resident pages, which include what the allocator and the graphics driver keep for reuse.
    double rss = 0;
    /// Only what the allocator has handed out and not had back: a leak shows here without that blur.
    double heap = 0;
};

struct Options {
    std::string level = "Level60";
    int loads = 50;
    Int2 size{320, 180};
    /// When set, the run fails when, from `baseLoad` to the last load, the memory held grows by more.
    std::optional<double> mostRssGrowthMb;
    std::optional<double> mostHeapGrowthMb;
    int baseLoad = 10;
};

/// What the process holds now, from the kernel's count of resident pages.
double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double HeapMegabytes() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

/// Someone who is past the tutorial, and so starts in the hub and may leave a level for it.
void SaveReturningPlayer() {
    using orvex::Model;
    Model::Init("English", orvex::LocalNow());
    Model::SetData(Model::GAME_TUTORIAL_STEP, orvex::Game::stepDone, true);
}

int Measure(const Options& options) {
    const log::Listener quiet([](log::Level level, std::string_view) { return level == log::Level::Info; });
    bool clean = true;
    const log::Listener errors([&](log::Level level, std::string_view) {
        clean &= level != log::Level::Error;
        return false;
    });
    const Window window(launch::title, options.size, Window::Mode::Offscreen);
    support::FakeServices services;
    World world;
    services.AnswerInWorld();
    The<Screen>().size = options.size;
    Graphics& graphics = The<Graphics>();
    // Fades and flights are played without drawing: what a place makes to be drawn is made in its first frames.
    const support::Stepper step = [&] { world.Step(frameSeconds); };
    const auto stay = [&] {
        support::AwaitUncovered(step);
        for (int frame = 0; frame < framesInEachPlace; ++frame) {
            orvex::Dialogue::Instance()->DialogueClicked();
            step();
            graphics.Draw();
            graphics.Finish();
        }
    };

    SaveReturningPlayer();
    support::StartGame(step);
    stay();
    Held base;
    Held last;
    for (int load = 1; load <= options.loads; ++load) {
        support::GoToScene(options.level, step);
        stay();
        orvex::UIManager::Instance()->GotoMenu(orvex::UIMenuType::MAIN_MENU, false);
        stay();
        last = {ResidentMegabytes(), HeapMegabytes()};
        if (load == options.baseLoad) base = last;
        if (std::ranges::count(reportedLoads, load) || load == options.loads) {
            fmt::print("rss_mb_after_{0} {1:.1f}\nheap_mb_after_{0} {2:.1f}\n", load, last.rss, last.heap);
        }
    }
    fmt::print("peak_mb {:.1f}\n", PeakMegabytes());
    if (!clean) {
        fmt::print(stderr, "the game logged an error\n");
        return EXIT_FAILURE;
    }
    bool flat = true;
    const auto check = [&](const char* what, double from, double to, std::optional<double> most) {
        if (!most || options.loads <= options.baseLoad || to - from <= *most) return;
        fmt::print(stderr, "from load {} to load {} the {} grew by {:.1f} MB, more than {:.1f}\n", options.baseLoad,
                   options.loads, what, to - from, *most);
        flat = false;
    };
    check("resident memory", base.rss, last.rss, options.mostRssGrowthMb);
    check("heap", base.heap, last.heap, options.mostHeapGrowthMb);
    if (!flat) return EXIT_FAILURE;
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    std::string size = "320x180";
    CLI::App commandLine("Loads a level many times, going back to the hub after each, and prints the memory held.");
    commandLine.add_option("LEVEL", options.level, "The level, such as Level60")->capture_default_str();
    commandLine.add_option("--loads", options.loads, "How many times")
        ->capture_default_str()
        ->check(CLI::PositiveNumber);
    commandLine.add_option("--size", size, "Of the window that it draws in")->capture_default_str();
    commandLine.add_option("--base-load", options.baseLoad, "The load that growth is counted from")
        ->capture_default_str();
    commandLine.add_option("--most-rss-growth-mb", options.mostRssGrowthMb,
                           "Fail when the resident memory grows by more than this after the base load");
    commandLine.add_option("--most-heap-growth-mb", options.mostHeapGrowthMb,
                           "Fail when the heap grows by more than this after the base load");
    return launch::Run(commandLine, argc, argv, [&] {
        options.size = launch::ParseSize(size);
        return Measure(options);
    });
}
