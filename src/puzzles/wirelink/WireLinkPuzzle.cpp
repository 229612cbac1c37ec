/*
 * Shows a colour-wire board as a scene and passes the player's drag on to it. `Build` makes one
 * tile for each cell, in the board's order, so that a cell and its tile share an index. Presses,
 * hovers and releases change only the board; after each, `ShowBoard` copies the cells' states to
 * the tiles and plays the events that the board has queued. A release also tells whether the
 * tutorial or the whole puzzle is done.
 */
#include "puzzles/wirelink/WireLinkPuzzle.h"

#include <fmt/core.h>

#include "core/Extensions.h"
#include "core/services/Sounds.h"
#include "core/settings/SceneSetting.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Class.h"
#include "puzzles/wirelink/WireLinkDifficultySetting.h"
#include "puzzles/wirelink/WireLinkTile.h"
#include "ui/framework/UIManager.h"

namespace orvex {

using namespace engine;

namespace {

/// The base is made for a board of seven rows, and grows or shrinks with the rows.
constexpr float baseScalePerRow = 0.125f;
/// The goals of a solved board take off one after another.
constexpr float takeOffStagger = 0.15f;
/// The tutorial's hand goes from the start goal so far to the left before it turns to the other goal.
constexpr float tutorialReach = 2;

const Sound lineSound{.soundId = "SFX-MinigameWiresLine", .voices = 3};
constexpr float lowestLine = 0.8f;
constexpr float highestLine = 1.2f;
const Sound breakSound{.soundId = "SFX-MinigameWiresBreak"};
const Sound connectSound{.soundId = "SFX-MinigameWiresConnect"};
const Sound successSound{.soundId = "SFX-MinigameWiresSuccess"};

// Takes its own copy, so a caller can change the pitch without touching the shared constants.
void Play(Sound sound) {
    Sounds::Instance()->PlaySound(sound);
}

}  // namespace

ENGINE_CLASS(WireLinkPuzzle);
void WireLinkPuzzle::Describe(Class<WireLinkPuzzle>& c) {
    c.Base<Puzzle>()
        .Field("tileTemplates", &WireLinkPuzzle::tileTemplates)
        .Field("floorTemplates", &WireLinkPuzzle::floorTemplates)
        .Field("gridStart", &WireLinkPuzzle::gridStart)
        .Field("cellSize", &WireLinkPuzzle::cellSize)
        .Field("distancePerTile", &WireLinkPuzzle::distancePerTile)
        .Field("distanceMinTiles", &WireLinkPuzzle::distanceMinTiles);
}

// Null outside the grid, before the tiles are built, and for a cell whose template was missing.
WireLinkTile* WireLinkPuzzle::TileAt(WireLinkPos gridPos) const {
    const int index = board.IndexOf(gridPos);
    return index < 0 || index >= std::ssize(grid) ? nullptr : grid[index].Get();
}

// Columns run along x and rows towards smaller z, so row 0 has the largest z. `gridStart` is the
// centre of cell (0,0).
Vec3 WireLinkPuzzle::GetWorldPosition(WireLinkPos gridPos) const {
    return {gridStart.x + static_cast<float>(gridPos.y) * cellSize, gridStart.y,
            gridStart.z - static_cast<float>(gridPos.x) * cellSize};
}

std::vector<WireLinkGoal*> WireLinkPuzzle::Goals() const {
    std::vector<WireLinkGoal*> goals;
    for (const Ref<WireLinkTile>& tile : grid) {
        if (auto* goal = dynamic_cast<WireLinkGoal*>(tile.Get())) goals.push_back(goal);
    }
    return goals;
}

void WireLinkPuzzle::Build() {
    Puzzle::Build();
    const auto* setting = dynamic_cast<const WireLinkDifficultySetting*>(currentDifficultySetting.get());
    if (!setting) return log::Error("Board {} is no colour-wire board", settings.difficultyId);
    board = setting->Board();
    const int rows = board.Rows();
    const int columns = board.Columns();
    // Centres the grid on x and z, and has to come before any tile is placed: with 7 columns and a
    // cell size of 1, the first column is at -3 and the last at 3.
    gridStart.x = -static_cast<float>(columns - 1) * 0.5f * cellSize;
    gridStart.z = static_cast<float>(rows - 1) * 0.5f * cellSize;
    for (const WireLinkCell& cell : board.Cells()) {
        // The templates are ordered by colour number, and the first one, for no colour, serves the
        // wire cells.
        const int slot = static_cast<int>(cell.color);
        if (slot >= std::ssize(tileTemplates)) {
            log::Error("The colour-wire puzzle has no template for colour {}", slot);
            // The empty entry keeps the later tiles at the same index as their cells.
            grid.emplace_back();
            continue;
        }
        Object& object = tileTemplates[slot]->Instantiate(&Root());
        object.name = fmt::format("Cell{}_{}", cell.gridPos.x, cell.gridPos.y);
        object.SetLocalPosition(GetWorldPosition(cell.gridPos));
        WireLinkTile& tile = *object.GetInTree<WireLinkTile>(Hidden::Include);
        tile.gridPos = cell.gridPos;
        tile.index = static_cast<int>(grid.size());
        tile.currentState = cell.state;
        tile.Init(*this);
        tile.UpdateState();
        grid.emplace_back(&tile);
    }
    const int floor = rows - smallestFloor;
    // The floors are made for square boards only, one for each size from `smallestFloor` up. Where
    // one fits, it replaces the floor pieces of the single wire cells; otherwise those stay.
    if (rows == columns && floor >= 0 && floor < std::ssize(floorTemplates)) {
        Object& tiles = floorTemplates[floor]->Instantiate(&Root());
        tiles.name = "Floor";
        tiles.SetLocalPosition(Vec3(0, gridStart.y, 0));
        for (const Ref<WireLinkTile>& tile : grid) {
            if (auto* line = dynamic_cast<WireLinkLine*>(tile.Get()); line && line->floor)
                line->floor->SetActive(false);
        }
    }
    // Counts cells, not rows. A board with fewer than `distanceMinTiles` gives a negative offset
    // if `distancePerTile` is positive.
    cameraDistanceOffset = distancePerTile * static_cast<float>(rows * columns - distanceMinTiles);
    // Seven rows give 7 * 0.125 + 0.125 = 1, the base's own size; five rows give 0.75.
    if (currentBase) currentBase->SetLocalScale(Vec3(static_cast<float>(rows) * baseScalePerRow + baseScalePerRow));
}

// A solved board takes no new press. Hovers and releases then do nothing either, since both need a
// wire that is being drawn.
void WireLinkPuzzle::TileGrabbed(WireLinkTile& tile) {
    if (completed) return;
    board.TileGrabbed(tile.index);
    ShowBoard();
}

void WireLinkPuzzle::TileHovered(WireLinkTile& tile) {
    if (board.ActiveConnection() < 0) return;
    board.TileHovered(tile.index);
    ShowBoard();
}

void WireLinkPuzzle::TileDropped() {
    const WireLinkDrop drop = board.TileDropped();
    // The last changes are shown before `Complete`, so the goals have been switched on before they
    // take off.
    ShowBoard();
    if (!drop.dropped) return;
    if (drop.linked && inTutorial) TutorialComplete();
    if (drop.solved) Complete();
}

void WireLinkPuzzle::ShowBoard() {
    // The tiles take their states first, and the events play on top of them. After a failed build
    // the grid is empty and nothing is shown.
    for (int index = 0; index < std::ssize(grid) && index < std::ssize(board.Cells()); ++index) {
        if (grid[index]) grid[index]->Show(board.Cell(index));
    }
    bool line = false;
    bool broke = false;
    // Takes the whole list and leaves an empty one behind, so each event plays once.
    for (const WireLinkEvent& event : std::exchange(board.events, {})) {
        // Sounds carry the cell -1 and get no tile. The casts below give null for that, as they do
        // for a tile of the other kind, and the event is then passed over.
        WireLinkTile* tile = event.cell >= 0 && event.cell < std::ssize(grid) ? grid[event.cell].Get() : nullptr;
        using enum WireLinkEvent::Kind;
        switch (event.kind) {
            case Toggle:
                if (auto* goal = dynamic_cast<WireLinkGoal*>(tile)) goal->Toggle(event.flag);
                break;
            case Created:
                if (auto* cell = dynamic_cast<WireLinkLine*>(tile)) cell->TileCreated();
                break;
            case Destroyed:
                // The colour comes from the event, because the cell may already belong to another
                // wire by now.
                if (auto* cell = dynamic_cast<WireLinkLine*>(tile)) cell->TileDestroyed(event.color);
                break;
            case LineSound: line = true; break;
            case BreakSound: broke = true; break;
            case ConnectSound: Play(connectSound); break;
        }
    }
    // One of each a move: the voices of a sound would only pile up.
    if (line) {
        Sound sound = lineSound;
        sound.pitch = The<Random>().Range(lowestLine, highestLine);
        Play(sound);
    }
    if (broke) Play(breakSound);
}

void WireLinkPuzzle::Complete() {
    // A second call must not start the take-off and the sound again.
    if (completed) return;
    Puzzle::Complete();
    std::vector<WireLinkGoal*> goals = Goals();
    ListExtensions::Shuffle(goals);
    // After the shuffle the goals leave in random order: the first at once, the third after 2 *
    // 0.15 = 0.3.
    for (int k = 0; k < std::ssize(goals); ++k) goals[k]->Complete(static_cast<float>(k) * takeOffStagger);
    Play(successSound);
}

void WireLinkPuzzle::Restart() {
    Puzzle::Restart();
    board.Restart();
    // The restart only queues the goals' switching and the vanishing wires; this is what brings
    // them to the tiles.
    ShowBoard();
}

void WireLinkPuzzle::EnableTutorialElements(bool flag) {
    Puzzle::EnableTutorialElements(flag);
    for (WireLinkGoal* goal : Goals()) goal->Enable(flag);
}

// Shows the hand's path between the two purple goals. The one met first, row by row, is the start.
// Without a purple pair or scene settings no path is shown.
void WireLinkPuzzle::TutorialStarted() {
    Puzzle::TutorialStarted();
    for (WireLinkGoal* goal : Goals()) {
        if (goal->color != WireLinkColor::Purple) continue;
        (tutorialStartGoal ? tutorialEndGoal : tutorialStartGoal) = goal;
    }
    if (!tutorialStartGoal || !tutorialEndGoal || !sceneSettings) return;
    const Vec3 start = tutorialStartGoal->GetObject().Position();
    // From a start goal at x = 3 the hand goes to x = 1 before it heads for the other goal.
    const Vec3 turn = start - Vec3(tutorialReach, 0, 0);
    UIManager::Instance()->ShowTutorialInfoPath(sceneSettings->puzzleName + "Tutorial0", true,
                                                {start, turn, tutorialEndGoal->GetObject().Position()});
}

// Enables just the two goals that `TutorialStarted` found, and skips either one if it is not set.
void WireLinkPuzzle::EnableTutorialStepElement() {
    Puzzle::EnableTutorialStepElement();
    for (const Ref<WireLinkGoal>& goal : {tutorialStartGoal, tutorialEndGoal}) {
        if (goal) goal->Enable(true);
    }
}

}  // namespace orvex
