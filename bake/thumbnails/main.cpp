#include <chrono>
#include <cstdio>
#include <exception>

#include <fmt/core.h>

#include "core/OrvexUtils.h"
#include "core/settings/SceneSettings.h"
#include "engine/assets/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/gl/Window.h"
#include "engine/scene/Scenes.h"
#include "platform/Services.h"
#include "platform/desktop/Desktop.h"
#include "tools/authoring/ThumbnailCapture.h"

// Pictures every level of the story from where its player first stands, for the chapter map's level cards and the
// daily challenges' cards.

using namespace engine;

namespace {

/// The folder of Baked/ that the label LevelThumbnails names.
constexpr const char* thumbnailFolder = "UI/Thumbnails/Levels";
constexpr int thumbnailSize = 256;
/// The room's own camera sees a room from top to bottom; a square picture sees a little more of it.
constexpr float widerBy = 1.15f;

void Bake(const std::string& scene, const std::filesystem::path& file) {
    Scenes& scenes = The<Scenes>();
    Scene& loaded = scenes.LoadNow(scene);
    const Camera* orbit = Camera::Main();
    if (!orbit) throw std::runtime_error(scene + " has no main camera to take its picture from");

    Object& eye = Object::Create("ThumbnailCamera", loaded.Roots().front());
    eye.SetPosition(orbit->GetObject().Position());
    eye.SetRotation(orbit->GetObject().Rotation());
    auto& camera = eye.Add<Camera>();
    camera.layers = orbit->layers;
    camera.fieldOfView = orbit->fieldOfView * widerBy;
    camera.nearClip = orbit->nearClip;
    auto& capture = eye.Add<orvex::ThumbnailCapture>();
    capture.textureCamera = &camera;
    capture.captureSize = thumbnailSize;
    capture.Capture(file);
    scenes.UnloadAll();
}

}  // namespace

int main(int count, char** arguments) try {
    if (count != 3 && count != 4) {
        fmt::print(stderr, "usage: bake-thumbnails ASSETS BAKED [FOLDER]\n");
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    // By default the pictures go where the game looks for them; a run that only tries the baker puts them elsewhere.
    const std::filesystem::path folder =
        count == 4 ? std::filesystem::path(arguments[3]) : std::filesystem::path(arguments[2]) / thumbnailFolder;
    std::filesystem::create_directories(folder);
    // A window must outlive the world that draws into it.
    Window window("bake-thumbnails", Int2(thumbnailSize), Window::Mode::Offscreen);
    // The game's first scene comes with the rooms, and its services want a data folder: a scratch one, thrown away.
    const std::filesystem::path scratch = std::filesystem::path(arguments[2]) / "thumbnail-bake-data";
    platform::Services services;
    platform::UseDesktopServices(services, {scratch, ""});
    World world;
    services.AnswerInWorld();
    world.Install<Assets>(std::vector<std::filesystem::path>{arguments[1], arguments[2]});
    const auto story = The<Assets>().Load<orvex::SceneSettings>("Settings/Story");
    int baked = 0;
    // The daily challenges' cards show their levels too.
    for (const auto* levels : {&story->storyLevels, &story->challengeLevels}) {
        for (const auto& level : *levels) {
            const std::string scene = orvex::OrvexUtils::GetGameSceneName(level->id, false);
            Bake(scene, folder / (scene + "Thumbnail.png"));
            world.Step(0);
            ++baked;
        }
    }
    std::filesystem::remove_all(scratch);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    fmt::print("baked {} level thumbnails in {:.2f} s\n", baked, took.count());
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
