#pragma once

#include <filesystem>
#include <string>

#include "driver/Session.h"

namespace orvex {
class Level;
}

namespace driver {

/// The room that is open; fails when there is none.
orvex::Level& OpenLevel();

/// Runs until the room's camera stands still, or a while at most.
void Settle(Session& session);

/// One picture of a room, to look over by eye: from each of its four corners and in each of its views as the player
/// first finds them, and at the last frame of each cutscene, every panel labelled. The cutscenes are pictured as the
/// room's walkthrough plays them, where it does; the others are started by themselves, in the room as it starts.
/// A developer's tool: it places the camera directly, and it passes nothing but what the game logs.
void MakeSheet(const Options& options, const std::string& level, const std::filesystem::path& out);

}  // namespace driver
