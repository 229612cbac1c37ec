#pragma once

#include "core/level/Level.h"
#include "support/WorldTest.h"
#include "tools/authoring/SceneTools.h"

namespace orvex {

/// A room's script that stays put: it never starts the rest of the game, so a test can run frames.
class QuietLevel : public Level {
public:
    static void Describe(engine::Class<QuietLevel>& c);

private:
    void Started() override {}
};

/// Another such script, for a room to change to.
class OtherQuietLevel : public QuietLevel {
public:
    static void Describe(engine::Class<OtherQuietLevel>& c);
};

/// A world with a bare room laid out as the authoring tools expect, and the tools' state as a newly opened scene has
/// it.
class AuthoringTest : public support::WorldTest {
protected:
    AuthoringTest();
    ~AuthoringTest() override;

    /// The room, with `objects` (YAML map entries, one a line) added to its own.
    engine::Object& LoadRoom(std::string_view objects = "");

    template <class T>
    T& Get(std::string_view path) const {
        T* found = Find(path).Get<T>();
        EXPECT_NE(found, nullptr) << path;
        return *found;
    }

    Level* level = nullptr;
};

}  // namespace orvex
