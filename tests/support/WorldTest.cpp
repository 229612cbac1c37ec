/*
 * Builds a world whose assets come from a temporary folder, the tests' own assets and the
 * program's folders, listed in that order. Scenes given as YAML are written to the temporary
 * folder and loaded from there, and time passes only in whole frames of fixed length.
 */
#include "support/WorldTest.h"

#include <fmt/core.h>

#include "engine/assets/Assets.h"

namespace support {

using namespace engine;

WorldTest::WorldTest() {
    std::vector<std::filesystem::path> folders = Assets::ProgramFolders();
    folders.insert(folders.begin(), {content.Path(), TestsPath("Assets")});
    world.Install<Assets>(folders);
}

Object& WorldTest::Load(std::string_view yaml) {
    // The counter gives each scene its own file, Scene0 and then Scene1, so a later load doesn't
    // overwrite an earlier one.
    const std::string name = fmt::format("Scene{}", scenesWritten++);
    Write(fmt::format("Scenes/{}.yaml", name), yaml);
    return *The<Scenes>().LoadNow(name).Roots().front();
}

std::string WorldTest::MistakeIn(std::string_view yaml) {
    try {
        Load(yaml);
    } catch (const ContentError& error) {
        return error.what();
    }
    return "(it loaded)";
}

Object& WorldTest::Find(std::string_view path) const {
    const std::vector<Object*> found = FindObjects(path, Hidden::Include);
    // An ambiguous path throws just as a missing one does, so a test can't pick an object by
    // chance.
    if (found.size() != 1) throw std::runtime_error(fmt::format("{} objects match {}", found.size(), path));
    return *found.front();
}

void WorldTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) world.Step(frameSeconds);
}

void WorldTest::Wait(float seconds) {
    // Rounds to the nearest whole frame, so a wait well under half a frame steps nothing.
    Step(RoundToInt(seconds / frameSeconds));
}

}  // namespace support
