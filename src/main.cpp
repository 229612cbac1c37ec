#include "core/flow/Main.h"

#include <optional>

#include <CLI/CLI.hpp>

#include "engine/app/Application.h"
#include "engine/app/Loop.h"
#include "engine/audio/Audio.h"
#include "engine/base/Random.h"
#include "engine/render/Graphics.h"
#include "engine/render/gl/Window.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Scenes.h"
#include "launch/Launch.h"
#include "platform/Services.h"
#include "platform/desktop/Desktop.h"
#include "tools/debug/Development.h"

using namespace engine;

namespace {

/// The most that a processor draws smoothly. Automatic quality starts from here, and never goes higher.
constexpr int softwareQuality = 1;

struct Options : launch::Options {
    bool fullscreen = false;
    /// With --dev, the scene to start in; empty for where a player starts.
    std::optional<std::string> dev;
};

/// As a player starts; or as a developer, with the tools, in a level, a cinematic or the hub. Any other scene is shown
/// by itself.
void Open(const Options& options) {
    const std::string scene = options.dev.value_or("");
    const bool isShownAlone = !scene.empty() && !scene.starts_with("Level") && !scene.starts_with("Cinematic") &&
                              scene != launch::firstScene && scene != orvex::Main::mainWorldScene;
    The<Scenes>().LoadNow(isShownAlone ? scene : launch::firstScene);
    if (isShownAlone || !options.dev) return;
    if (!orvex::StartDevelopment(scene)) {
        throw std::runtime_error("the story has no scene '" + scene + "': list it in Settings/Story.yaml");
    }
}

int Play(const Options& options) {
    Window window(launch::title, options.size, options.fullscreen ? Window::Mode::Fullscreen : Window::Mode::Resizable);
    platform::Services services;
    platform::UseDesktopServices(services, {options.dataDir, options.remoteConfig});
    World world;
    services.AnswerInWorld();
    world.Install<Random>(The<Clock>().Wall().time_since_epoch().count());
    world.Install<Audio>(OpenSpeakers());
    if (!window.IsAccelerated()) The<Graphics>().SetQuality(softwareQuality);
    Loop loop(window);

    // Without its scene the player would be left staring at a fade.
    The<Scenes>().OnLoadFailed.Add([](const std::string&) { The<Application>().Quit(EXIT_FAILURE); });
    Open(options);
    return loop.Run();
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App commandLine(launch::title);
    launch::AddOptions(commandLine, options);
    launch::AddSwitch(commandLine, "--fullscreen", options.fullscreen, "Fill the screen");
    CLI::Option* dev = commandLine.add_option("--dev", options.dev, "Start as a developer, with the debug panel")
                           ->type_name("[SCENE]")
                           ->expected(0, 1);
    return launch::Run(commandLine, argc, argv, [&] {
        // A bare --dev leaves no value, but asks for the tools all the same.
        if (dev->count() > 0 && !options.dev) options.dev = "";
        return Play(options);
    });
}
