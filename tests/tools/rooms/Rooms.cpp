// Writes docs/rooms.md, the table of every room, from the content and the walks, keeping the page's hand-written
// section of planned rooms; with --check it only compares, and fails when the page is not current. Either way it fails
// when a room lacks its walk, steps or random play, or when two rooms, built or planned, take the same chain of steps.
//
//     lanternfall-rooms [--content FOLDER] [--walks FOLDER] [--check] PAGE

#include <cstdio>
#include <exception>
#include <fstream>
#include <sstream>

#include <fmt/core.h>

#include "core/settings/SceneSettings.h"
#include "engine/assets/Assets.h"
#include "engine/scene/World.h"
#include "tools/rooms/RoomTable.h"

using namespace engine;
using namespace orvex;

int main(int argc, char** argv) try {
    std::vector<std::filesystem::path> folders = Assets::ProgramFolders();
    std::filesystem::path walks = "tests/walkthroughs";
    std::filesystem::path page;
    bool check = false;
    for (int at = 1; at < argc; ++at) {
        const std::string_view word = argv[at];
        if (word == "--content" && at + 1 < argc) {
            folders.insert(folders.begin(), std::filesystem::absolute(argv[++at]));
        } else if (word == "--walks" && at + 1 < argc) {
            walks = argv[++at];
        } else if (word == "--check") {
            check = true;
        } else if (page.empty() && !word.starts_with("--")) {
            page = word;
        } else {
            std::fputs("usage: lanternfall-rooms [--content FOLDER] [--walks FOLDER] [--check] PAGE\n", stderr);
            return 2;
        }
    }
    if (page.empty()) throw std::runtime_error("name the page, such as docs/rooms.md");

    // The page as it stands: its planned section is kept, and in a check it is what the new page must match.
    std::stringstream current;
    current << std::ifstream(page).rdbuf();
    const std::string planned = PlannedSection(current.str());

    World world;
    world.Install<Assets>(folders);
    RoomTable table = ReadRooms(*The<Assets>().Load<SceneSettings>("Settings/Story"), walks);
    CheckPlans(table, PlannedRooms(planned));
    const std::string written = RoomsPage(table, planned);
    int failed = 0;
    for (const std::string& mistake : table.mistakes) {
        std::fprintf(stderr, "%s\n", mistake.c_str());
        failed = 1;
    }
    if (check) {
        if (current.str() != written) {
            std::fprintf(stderr, "%s is not current: run build/lanternfall-rooms %s\n", page.c_str(), page.c_str());
            failed = 1;
        }
    } else {
        std::ofstream(page) << written;
    }
    return failed;
} catch (const std::exception& error) {
    std::fprintf(stderr, "lanternfall-rooms: %s\n", error.what());
    return 1;
}
