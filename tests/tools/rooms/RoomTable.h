#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace orvex {

class SceneSettings;

/// One room of the catalogue as docs/rooms.md lists it: read from its setting, its scene and its walk.
struct RoomRow {
    std::string name;
    std::string chapter;
    /// From its scene's `# place:` and `# clues:` comments, which content cannot otherwise say.
    std::string place;
    std::string clues;
    /// The kinds of piece and mechanism in it, and how many of each.
    std::map<std::string, int> pieces;
    int views = 0;
    int terminals = 0;
    int batteries = 0;
    std::string fragment;
    /// The `expect hint` lines of its steps: each is one step of the story.
    int steps = 0;
    /// The kind of each step's piece, in the walk's order, a run of the same kind once.
    std::vector<std::string> chain;
};

/// Every room of the story, its alternatives and its challenges, with what is missing or repeated among them.
struct RoomTable {
    std::vector<RoomRow> rows;
    /// A room without its walk, steps or random play, and two rooms that take the same chain of steps.
    std::vector<std::string> mistakes;
};

/// Builds each room's scene, without running it, from the content installed in the current world; the walks are
/// found in `walks`, as tests/walkthroughs is laid out.
RoomTable ReadRooms(const SceneSettings& story, const std::filesystem::path& walks);

/// The page, as docs/rooms.md holds it.
std::string RoomsPage(const RoomTable& table);

}  // namespace orvex
