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
    /// The `expect hint` lines of its steps: each is one step of the story, and a run of the same hint is one.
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

/// A room still to be built, as a row of the page's planned section gives it: its name and the chain it is meant to
/// take.
struct PlannedRoom {
    std::string name;
    std::vector<std::string> chain;
    /// The kinds in the chain written `Kind (new)`: pieces that the room needs and the kit does not have yet.
    std::vector<std::string> newKinds;
};

/// The page's hand-written section of rooms to come, from its `## Planned` heading to the end, exactly as written;
/// empty when it has none. The page is written again around it.
std::string PlannedSection(const std::string& page);

/// The rooms of the planned section's table: the first column names a room and the last holds its chain, kinds of piece
/// joined by `>`, where a run of one kind counts once, as in a built room's. A kind still to be made is written
/// `Kind (new)`.
std::vector<PlannedRoom> PlannedRooms(const std::string& section);

/// Adds to the table's mistakes a planned chain that names no kind of piece (or calls one new that the kit has), and
/// one that repeats another planned chain or a built room's; a room that is planned and built is not held to itself.
void CheckPlans(RoomTable& table, const std::vector<PlannedRoom>& planned);

/// Builds each room's scene, without running it, from the content installed in the current world; the walks are
/// found in `walks`, as tests/walkthroughs is laid out.
RoomTable ReadRooms(const SceneSettings& story, const std::filesystem::path& walks);

/// The page, as docs/rooms.md holds it, with the planned section after the built rooms.
std::string RoomsPage(const RoomTable& table, const std::string& planned);

}  // namespace orvex
