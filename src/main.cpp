#include <CLI/CLI.hpp>

#include "core/flow/Game.h"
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

using namespace engine;

namespace {

/// The most that a processor draws smoothly. Automatic quality starts from here, and never goes higher.
constexpr int softwareQuality = 1;

struct Options : launch::Options {
    bool fullscreen = false;
    std::string scene = launch::firstScene;
};

/// A level or a cinematic is played within the game. Any other scene is shown by itself.
void Open(const std::string& sceneName) {
    const bool isInStory = sceneName.starts_with("Level") || sceneName.starts_with("Cinematic");
    The<Scenes>().LoadNow(isInStory ? launch::firstScene : sceneName);
    if (isInStory && !orvex::Game::Instance()->EditorInit(sceneName)) {
        throw std::runtime_error("the story has no scene '" + sceneName + "': list it in Settings/Story.yaml");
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
    Open(options.scene);
    return loop.Run();
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App commandLine(launch::title);
    launch::AddOptions(commandLine, options);
    commandLine.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    commandLine.add_option("--dev", options.scene, "Start as a developer, in that scene")
        ->type_name("[SCENE]")
        ->expected(0, 1)
        ->default_str(launch::firstScene);
    return launch::Run(commandLine, argc, argv, [&] { return Play(options); });
}
