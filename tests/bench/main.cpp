#include "core/flow/Main.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <sys/resource.h>
#include <unistd.h>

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
constexpr int settleFrames = 180;
constexpr int logicFrames = 600;
constexpr int drawnFrames = 60;
/// Lets shaders compile and caches fill after a change of quality.
constexpr int warmUpFrames = 5;

double Milliseconds(const std::function<void()>& work, int times = 1) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < times; ++i) work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / times;
}

/// By the kernel's record, so that loading the libraries counts. Good to a hundredth of a second.
double MillisecondsSinceProcessStart() {
    constexpr int fieldsFromNameToStartTime = 19;
    std::ifstream status("/proc/self/stat");
    std::string word;
    std::getline(status, word, ')');
    for (int i = 0; i <= fieldsFromNameToStartTime; ++i) status >> word;
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6 - std::stod(word) * 1e3 / sysconf(_SC_CLK_TCK);
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

/// Meshes are read when they are first needed, and that is loading too.
void ReadMeshes(const Scene& scene) {
    for (const Object* root : scene.Roots()) {
        for (MeshRenderer* renderer : root->GetAllInTree<MeshRenderer>()) {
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
    for (int calm = 0; calm < settleFrames; calm = dialogue.isInDialogue ? 0 : calm + 1) {
        dialogue.DialogueClicked();
        step();
    }
}

int Measure(const std::string& scene) {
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
        const double stepMs = Milliseconds(startMs ? support::Stepper(logic) : frame);
        if (!startMs) startMs = MillisecondsSinceProcessStart();
        const Scene* loaded = The<Scenes>().Find(scene);
        if (loaded && !loadMs) loadMs = stepMs + Milliseconds([&] { ReadMeshes(*loaded); });
    };
    SaveReturningPlayer();
    support::StartGame(step);
    if (scene == orvex::Main::mainWorldScene) {
        orvex::UIManager::Instance()->GotoMenu(orvex::UIMenuType::MAIN_MENU, false);
    } else {
        support::GoToScene(scene, step);
    }
    AwaitPlay(step);

    fmt::print("logic_ms {:.3f}\n", Milliseconds(logic, logicFrames));
    int drawCalls = 0;
    for (int quality = 0; quality < Graphics::qualityCount; ++quality) {
        ChooseQuality(quality);
        Milliseconds(frame, warmUpFrames);
        fmt::print("frame_ms_q{} {:.1f}\n", quality, Milliseconds(frame, drawnFrames));
        drawCalls = std::max(drawCalls, graphics.DrawCalls());
    }
    fmt::print("draw_calls {}\nstart_ms {:.0f}\nload_ms {:.0f}\npeak_mb {:.0f}\n", drawCalls, *startMs, loadMs.value(),
               PeakMegabytes());
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    std::string scene;
    CLI::App commandLine("Measures what a scene costs at 1280x720.");
    commandLine.add_option("SCENE", scene, "A level, such as Level60, or MainWorld")->required();
    return launch::Run(commandLine, argc, argv, [&] { return Measure(scene); });
}
