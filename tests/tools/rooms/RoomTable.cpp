/*
 * Gathers what the catalogue's rooms hold and the steps that their walks take, finds rooms that
 * repeat each other, and writes it all as a Markdown page. ReadRooms makes one row for each room:
 * the scene is built first, then the walk's hints are looked up in it to give the chain of kinds.
 * PlannedSection and PlannedRooms take the hand-written plans from an existing page, and
 * CheckPlans holds them to the rows, so it needs a table that ReadRooms has filled. Mistakes are
 * collected as text in the table and not thrown, so one run reports them together. RoomsPage then
 * puts the planned section back unchanged.
 */
#include "tools/rooms/RoomTable.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <utility>

#include <fmt/core.h>
#include <fmt/ranges.h>

#include "core/OrvexUtils.h"
#include "core/level/PortalBall.h"
#include "core/level/View.h"
#include "core/pieces/Battery.h"
#include "core/pieces/Fragment.h"
#include "core/pieces/OpenView.h"
#include "core/pieces/PuzzleConnector.h"
#include "core/settings/SceneSettings.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/scene/Class.h"
#include "engine/scene/Object.h"
#include "levels/mechanisms/Mechanism.h"

namespace orvex {
namespace {

using namespace engine;

// The space at the end belongs to the verb: what follows it is the target's path.
constexpr std::string_view hintVerb = "expect hint ";
constexpr std::string_view plannedHeading = "## Planned";
// The space in front is part of the mark, so cutting the mark off leaves the bare kind.
constexpr std::string_view newMark = " (new)";

/// The lines of a walk with its includes in their places. Includes are paths from the working folder.
std::vector<std::string> WalkLines(const std::filesystem::path& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        // The word must start the line; an indented include stays in the list as an ordinary line.
        if (line.starts_with("include ")) {
            const std::vector<std::string> included = WalkLines(line.substr(std::string_view("include ").size()));
            lines.insert(lines.end(), included.begin(), included.end());
        } else {
            lines.push_back(line);
        }
    }
    return lines;
}

/// The text after `# KEY:` in a scene's comments, and on the lines after it that are indented further.
std::string CommentField(const std::string& contents, std::string_view key) {
    std::istringstream lines(contents);
    std::string found;
    bool inField = false;
    for (std::string line; std::getline(lines, line);) {
        // For the key `place`, the lines `# place: a hall` and `#   with two doors` give `a hall
        // with two doors`.
        const std::string head = fmt::format("# {}:", key);
        if (line.starts_with(head)) {
            // Assigned, not appended: if a key comes twice, the later field replaces the earlier
            // one.
            found = line.substr(head.size());
            inField = true;
        } else if (inField && line.starts_with("#   ")) {
            found += " " + line.substr(line.find_first_not_of("# "));
        } else {
            // Any other line closes the field, so an indented comment further down is not taken
            // for part of it.
            inField = false;
        }
    }
    // Both a missing key and a key without text end up here as an empty string.
    const auto first = found.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : found.substr(first);
}

/// The object and all below it, hidden ones too, in the order of the tree.
void AllObjects(const Object& object, std::vector<const Object*>& all) {
    // A parent goes in before its children. FindByPath depends on this order, as it returns the
    // first match.
    all.push_back(&object);
    for (const Object* child : object.Children()) AllObjects(*child, all);
}

// The pointers do not own the objects and hold only as long as the tree does.
std::vector<const Object*> AllObjects(const Object& root) {
    std::vector<const Object*> all;
    AllObjects(root, all);
    return all;
}

// A component without class information is of no kind, so the null check comes before the
// question.
bool IsA(const Component& component, const ClassInfo& kind) {
    return component.GetClass() && component.GetClass()->IsA(kind);
}

/// What the story's pieces are made of: those that the player works, less what the page counts apart.
bool IsPiece(const Component& component) {
    // Refused before the wide kinds below are tried, since a kind refused here that also derives
    // from one of those would otherwise be counted twice on the page.
    if (IsA(component, ClassOf<Battery>()) || IsA(component, ClassOf<Fragment>()) ||
        IsA(component, ClassOf<OpenView>()) || IsA(component, ClassOf<PortalBall>())) {
        return false;
    }
    return IsA(component, ClassOf<BaseComponent>()) || IsA(component, ClassOf<LogicObject>());
}

/// The kind of step that a hint at this object is: the mechanism that it is part of, such as the lock of a tile, or
/// else the piece itself.
std::string KindOf(const Object& target) {
    // The whole way up is searched for a mechanism before any other piece is considered. A tile
    // that is a piece itself, inside an object that holds a lock mechanism, is therefore named
    // after the lock, though the tile is nearer.
    for (const Object* at = &target; at; at = at->Parent()) {
        for (const Component* component : at->Components()) {
            if (IsA(*component, ClassOf<Mechanism>())) return std::string(component->ClassName());
        }
    }
    // With no mechanism above, the nearest piece gives the name, starting with the target itself.
    for (const Object* at = &target; at; at = at->Parent()) {
        for (const Component* component : at->Components()) {
            if (IsA(*component, ClassOf<BaseComponent>())) return std::string(component->ClassName());
        }
    }
    return "?";
}

/// The first object that a walk's path names: its own name last, and the names before it among its parents, in order,
/// as the driver may skip levels.
const Object* FindByPath(const Object& root, std::string_view path) {
    std::vector<std::string> names;
    // Runs up to and including the path's end, so even an empty path gives one name and
    // names.back() is valid. The min turns a missing slash into the end of the path, and the step
    // past it ends the loop.
    for (std::size_t start = 0; start <= path.size();) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        names.emplace_back(path.substr(start, end - start));
        start = end + 1;
    }
    for (const Object* object : AllObjects(root)) {
        if (object->name != names.back()) continue;
        // Walks the names backwards while the parents are climbed, moving on only at a match. For
        // `Room/Box/Key`, a Key under a Lid under a Box under a Room is found: Lid matches nothing
        // and is passed over. A path of one name has nothing left to match and takes the first
        // object so named.
        auto wanted = names.rbegin() + 1;
        for (const Object* parent = object->Parent(); parent && wanted != names.rend(); parent = parent->Parent()) {
            if (parent->name == *wanted) ++wanted;
        }
        if (wanted == names.rend()) return object;
    }
    return nullptr;
}

/// The scene's tree, or null when the room has no scene.
std::unique_ptr<Object> ReadScene(RoomRow& row) {
    const std::optional<AssetFile> file = The<Assets>().Find(fmt::format("Scenes/{}.yaml", row.name));
    // The row then keeps its defaults: no place or clues, and counts of zero.
    if (!file) return nullptr;
    const std::string contents = file->Contents();
    row.place = CommentField(contents, "place");
    row.clues = CommentField(contents, "clues");
    std::unique_ptr<Object> scene = BuildScene(row.name);
    for (const Object* object : AllObjects(*scene)) {
        for (const Component* component : object->Components()) {
            if (IsPiece(*component)) ++row.pieces[std::string(component->ClassName())];
        }
    }
    // Hidden ones count as well, as they do among the pieces above.
    row.views = std::ssize(scene->GetAllInTree<View>(Hidden::Include));
    row.terminals = std::ssize(scene->GetAllInTree<PuzzleConnector>(Hidden::Include));
    row.batteries = std::ssize(scene->GetAllInTree<Battery>(Hidden::Include));
    return scene;
}

void ReadWalk(RoomRow& row, const Object* scene, const std::filesystem::path& walks,
              std::vector<std::string>& mistakes) {
    const std::filesystem::path own = walks / "rooms" / (row.name + ".walk");
    const std::filesystem::path steps = walks / "rooms" / (row.name + ".steps");
    const std::filesystem::path monkey = walks / "monkey" / (row.name + ".walk");
    // A missing file is reported and the reading goes on. Only the steps file gives steps; without
    // it the row keeps an empty chain, which ReadRooms leaves out of its comparison.
    for (const auto& needed : {own, steps, monkey}) {
        if (!std::filesystem::exists(needed))
            mistakes.push_back(fmt::format("{} has no {}", row.name, needed.string()));
    }
    if (!std::filesystem::exists(steps)) return;
    std::string lastHint;
    for (const std::string& line : WalkLines(steps)) {
        if (!line.starts_with(hintVerb)) continue;
        std::istringstream words(line.substr(hintVerb.size()));
        std::string target;
        // Takes the first word; anything after it on the line is ignored.
        words >> target;
        // The same hint again, with no other between, is the same step: a walk checks it once more after a tap that
        // only opened the way to it.
        if (target == std::exchange(lastHint, target)) continue;
        // Hints a, a, b, a count as three steps: the second a repeats the one before it, but the
        // last a comes after b.
        ++row.steps;
        const Object* found = scene ? FindByPath(*scene, target) : nullptr;
        // A target that is not found, or a room without a scene, still counts as a step and enters
        // the chain as `?`.
        const std::string kind = found ? KindOf(*found) : "?";
        // Different hints of the same kind in a row make one link, so the chain can be shorter
        // than the steps. Four steps of the kinds Tile, Tile, Lever, Tile give Tile, Lever, Tile.
        if (row.chain.empty() || row.chain.back() != kind) row.chain.push_back(kind);
    }
}

std::string Trimmed(std::string_view text) {
    // Looks at spaces only; a text of nothing but spaces becomes empty.
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

/// The cells of a table's row, `| a | b |`, trimmed.
std::vector<std::string> Cells(std::string_view row) {
    std::vector<std::string> cells;
    // The row must begin with its bar, which the caller has checked; that bar is dropped here.
    row.remove_prefix(1);
    // A cell ends at its bar, and what follows the last bar is no cell: `| a | b |` gives a and b.
    for (std::size_t bar; (bar = row.find('|')) != std::string_view::npos; row.remove_prefix(bar + 1)) {
        cells.push_back(Trimmed(row.substr(0, bar)));
    }
    return cells;
}

/// What a hint can point at, as `KindOf` names it: a mechanism, or a piece.
bool IsKindOfStep(std::string_view kind) {
    // An unknown name gives null and so is no kind of step. A class that is only a LogicObject is
    // none either, though IsPiece counts it.
    const ClassInfo* known = FindClass(kind);
    return known && (known->IsA(ClassOf<Mechanism>()) || known->IsA(ClassOf<BaseComponent>()));
}

std::string Cell(std::string text) {
    // A bar inside the text would end the cell early and shift the columns after it.
    std::ranges::replace(text, '|', '/');
    return text.empty() ? "-" : text;
}

std::string Pieces(const std::map<std::string, int>& pieces) {
    std::vector<std::string> named;
    // The map keeps the kinds sorted by name, so the page does not change between runs. One Lever
    // and three Tiles read `Lever, Tile 3`.
    for (const auto& [kind, count] : pieces) named.push_back(count > 1 ? fmt::format("{} {}", kind, count) : kind);
    return fmt::format("{}", fmt::join(named, ", "));
}

}  // namespace

RoomTable ReadRooms(const SceneSettings& story, const std::filesystem::path& walks) {
    RoomTable table;
    const auto add = [&](const LevelSceneSetting& setting, std::string chapter) {
        RoomRow row{.name = OrvexUtils::GetGameSceneName(setting.id, false), .chapter = std::move(chapter)};
        // The first mention wins: a level that comes up again, as an alternative or a challenge,
        // keeps its first row and chapter.
        if (std::ranges::count(table.rows, row.name, &RoomRow::name)) return;
        row.fragment = setting.fragmentId;
        // Held until the walk has been read, as the hints are looked up in this tree.
        const std::unique_ptr<Object> scene = ReadScene(row);
        ReadWalk(row, scene.get(), walks, table.mistakes);
        table.rows.push_back(std::move(row));
    };
    for (std::size_t at = 0; at < story.chapters.size(); ++at) {
        const Chapter& chapter = story.chapters[at];
        for (const Asset<LevelSceneSetting>& level : chapter.levels) {
            add(*level, fmt::format("{} {}", at + 1, chapter.name));
            // An alternative gets its row right after the level that it stands beside.
            if (level->alternativeLevel) {
                add(*level->alternativeLevel, fmt::format("{} {}, beside {}", at + 1, chapter.name, level->id));
            }
        }
    }
    for (const Asset<LevelSceneSetting>& level : story.challengeLevels) add(*level, "challenge");

    for (auto first = table.rows.begin(); first != table.rows.end(); ++first) {
        // Rooms without steps would otherwise all count as taking the same chain.
        if (first->chain.empty()) continue;
        // Starts after the first room, so a pair is reported once; three rooms with one chain give
        // three mistakes.
        for (auto second = first + 1; second != table.rows.end(); ++second) {
            if (first->chain != second->chain) continue;
            table.mistakes.push_back(fmt::format("{} and {} take the same chain of steps: {}", first->name,
                                                 second->name, fmt::join(first->chain, ", ")));
        }
    }
    return table;
}

std::string PlannedSection(const std::string& page) {
    // The heading must begin a line, so it is sought at the page's start or after a line break.
    // The mention in the page's own introduction has a backtick in front and is not taken for it.
    std::size_t at = page.starts_with(plannedHeading) ? 0 : page.find(fmt::format("\n{}", plannedHeading));
    if (at == std::string::npos) return {};
    // The match begins at the line break, which is left out. RoomsPage adds one again, so the
    // section does not grow each time the page is written.
    if (page[at] == '\n') ++at;
    return page.substr(at);
}

std::vector<PlannedRoom> PlannedRooms(const std::string& section) {
    std::vector<PlannedRoom> planned;
    std::istringstream lines(section);
    bool inTable = false;
    bool pastHeader = false;
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with("|")) {
            // Only the first table is the plan; what follows it is prose.
            if (inTable) break;
            continue;
        }
        inTable = true;
        // Rows above this line are the table's headings and are skipped below.
        if (line.starts_with("|---")) {
            pastHeader = true;
            continue;
        }
        const std::vector<std::string> cells = Cells(line);
        // With fewer than two cells, the name and the chain would be the same cell.
        if (!pastHeader || cells.size() < 2) continue;
        PlannedRoom room{.name = cells.front()};
        std::string_view chain = cells.back();
        // `Tile > Lever (new) > Lever` gives the chain Tile, Lever and the new kind Lever. The
        // mark is cut off before the comparison, so the marked and the plain Lever are one run.
        for (std::size_t start = 0; start <= chain.size();) {
            const std::size_t end = std::min(chain.find('>', start), chain.size());
            std::string kind = Trimmed(chain.substr(start, end - start));
            if (kind.ends_with(newMark)) {
                kind.resize(kind.size() - newMark.size());
                room.newKinds.push_back(kind);
            }
            // Empty parts are dropped, so an empty cell leaves an empty chain, which CheckPlans
            // reports.
            if (!kind.empty() && (room.chain.empty() || room.chain.back() != kind)) room.chain.push_back(kind);
            start = end + 1;
        }
        planned.push_back(std::move(room));
    }
    return planned;
}

void CheckPlans(RoomTable& table, const std::vector<PlannedRoom>& planned) {
    for (auto room = planned.begin(); room != planned.end(); ++room) {
        if (room->chain.empty()) {
            table.mistakes.push_back(fmt::format("{} is planned without a chain of steps", room->name));
            continue;
        }
        for (const std::string& kind : room->chain) {
            // One mark is enough for a kind that comes several times in the chain.
            const bool markedNew = std::ranges::count(room->newKinds, kind) > 0;
            if (markedNew && IsKindOfStep(kind)) {
                table.mistakes.push_back(
                    fmt::format("{}'s planned chain calls {} new, but the kit has it", room->name, kind));
            } else if (!markedNew && !IsKindOfStep(kind)) {
                table.mistakes.push_back(
                    fmt::format("{}'s planned chain names {}, which is no kind of piece", room->name, kind));
            }
        }
        // Looks only at later plans, so two that agree are reported once.
        for (auto other = room + 1; other != planned.end(); ++other) {
            if (room->chain != other->chain) continue;
            table.mistakes.push_back(fmt::format("{} and {} are planned with the same chain of steps: {}", room->name,
                                                 other->name, fmt::join(room->chain, ", ")));
        }
        for (const RoomRow& built : table.rows) {
            // A plan may stay on the page after its room is built, and would then match its own
            // row.
            if (built.name == room->name || built.chain != room->chain) continue;
            table.mistakes.push_back(fmt::format("{} is planned with the chain of steps that {} takes: {}", room->name,
                                                 built.name, fmt::join(room->chain, ", ")));
        }
    }
}

std::string RoomsPage(const RoomTable& table, const std::string& planned) {
    std::string page =
        "# The rooms\n\n"
        "Written by `build/lanternfall-rooms docs/rooms.md` from the catalogue, each room's scene and its walk, and\n"
        "held to them by the test `rooms/Current`. The place and the clues are the scene's `# place:` and\n"
        "`# clues:` comments; the steps are its walk's `expect hint` lines, where a hint checked twice running\n"
        "counts once. Plan a new room against the chains below: no two rooms take the same kinds of piece in the\n"
        "same order, and the test names two that do. Rooms still to be built are planned by hand at the end, under\n"
        "`## Planned`, which this page keeps as written: the last column of its table is each room's intended\n"
        "chain, held to the built rooms' and to each other's.\n\n"
        "| room | chapter | place | pieces and mechanisms | views | terminals | clues | batteries | fragment | steps "
        "|\n"
        "|---|---|---|---|---|---|---|---|---|---|\n";
    for (const RoomRow& row : table.rows) {
        // The values follow the headings above; a new column needs its heading, its dashes and its
        // place here together.
        page += fmt::format("| {} | {} | {} | {} | {} | {} | {} | {} | {} | {} |\n", row.name, row.chapter,
                            Cell(row.place), Cell(Pieces(row.pieces)), row.views, row.terminals, Cell(row.clues),
                            row.batteries, Cell(row.fragment), row.steps);
    }
    page +=
        "\n## Chains of steps\n\nThe kind of piece of each step, in the walk's order; a run of one kind counts "
        "once.\n\n"
        "| room | chain |\n|---|---|\n";
    for (const RoomRow& row : table.rows) {
        // Joined by the same sign that PlannedRooms splits at, so a built chain reads like a
        // planned one. A room without steps shows a dash.
        page += fmt::format("| {} | {} |\n", row.name, Cell(fmt::format("{}", fmt::join(row.chain, " > "))));
    }
    if (!planned.empty()) page += "\n" + planned;
    return page;
}

}  // namespace orvex
