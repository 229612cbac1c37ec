#pragma once

#include <string_view>

#include <gmock/gmock.h>

#include "engine/scene/Scenes.h"
#include "support/Folders.h"

namespace support {

/// A test with a world of its own. Its content is what the test writes, then tests/Assets/, then the game's.
class WorldTest : public testing::Test {
protected:
    static constexpr float frameSeconds = 1 / 60.f;

    WorldTest();

    /// `Write("Templates/Crate.yaml", "...")`
    void Write(std::string_view address, std::string_view text) { content.Write(address, text); }
    /// Loads the text as a new scene ("Scene0", "Scene1"...), and returns its top object.
    engine::Object& Load(std::string_view yaml);
    /// The message of the mistake that loading it must meet.
    std::string MistakeIn(std::string_view yaml);
    /// The one object, hidden or not, whose path ends so.
    engine::Object& Find(std::string_view path) const;

    void Step(int frames = 1);
    /// Runs for so many real seconds.
    void Wait(float seconds);

    TempFolder content;
    engine::World world;

private:
    int scenesWritten = 0;
};

}  // namespace support
