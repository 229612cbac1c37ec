/*
 * Builds the bare room that the authoring tests work on, and resets the tools' static state before
 * and after each test so that none sees what another left.
 */
#include "tools/authoring/AuthoringTest.h"

#include <fmt/core.h>

#include "engine/scene/Class.h"
#include "tools/authoring/AuthoringLog.h"

namespace orvex {

ENGINE_CLASS(QuietLevel);
void QuietLevel::Describe(engine::Class<QuietLevel>& c) {
    c.Base<Level>();
}

ENGINE_CLASS(OtherQuietLevel);
void OtherQuietLevel::Describe(engine::Class<OtherQuietLevel>& c) {
    c.Base<QuietLevel>();
}

AuthoringTest::AuthoringTest() {
    SceneTools::Reset();
    AuthoringLog::Clear();
}

AuthoringTest::~AuthoringTest() {
    SceneTools::Reset();
}

engine::Object& AuthoringTest::LoadRoom(std::string_view objects) {
    // Doubled braces are fmt's escape for literal ones. Only the single {} near the end is
    // replaced, by the caller's entries, which need a two-space indent to join the objects map.
    engine::Object& room = Load(fmt::format(R"(
QuietLevel: {{id: 7}}
ComponentController: {{}}
objects:
  Rig: {{GameCamera: {{}}, objects: {{Camera: {{Camera: {{}}}}}}}}
  Components: {{}}
  Views: {{}}
  Cutscenes: {{}}
  PhysicsWalls: {{}}
  Puzzles: {{PuzzleManager: {{}}}}
{}
)",
                                            objects));
    level = room.Get<Level>();
    return room;
}

}  // namespace orvex
