/*
 * Shows a merging-bots board in the scene and lets the player move its robots, while the rules
 * decide what every move does. Dragging only previews a drop; letting go, or tapping a tile, takes
 * over the board that the rules return. The groups it queues wait in `connections` until a delayed
 * ResolveMerge plays one round and queues the next, and the robots take no presses meanwhile. The
 * board changes at once and the robots walk after it, so the two are matched by robot id.
 */
#include "puzzles/mergebots/MergeBotsPuzzle.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <fmt/core.h>

#include "core/MaterialStyle.h"
#include "core/OrvexUtils.h"
#include "core/level/GameCamera.h"
#include "core/services/Sounds.h"
#include "core/settings/SceneSetting.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Class.h"
#include "engine/scene/Clock.h"
#include "engine/tween/Tween.h"
#include "levels/props/Hover.h"
#include "puzzles/mergebots/MergeBotsDifficultySetting.h"
#include "ui/framework/UIManager.h"

namespace orvex {

using namespace engine;
using BoardTile = MergeBotsBoard::Tile;

namespace {

/// A robot this close to where it walks to has arrived.
constexpr float arrived = 0.01f;
/// A robot whose own place is this close to a merge's is its target, and does not pulse.
constexpr float atTarget = 0.05f;
constexpr Vec3 asideStep{0.5f, 0, 0};
constexpr float asideTime = 0.2f;
constexpr float pulseReach = 0.4f;
constexpr float pulseTime = 0.5f;
constexpr float pulseBackTime = 0.1f;
constexpr float deathTime = 0.5f;
/// A healed tile waits for the robots to walk off it before it greens.
constexpr float healDelay = 0.35f;
constexpr float robotGrey = 0.8f;
constexpr float tileGrey = 0.9f;
constexpr float darkSquare = 0.82f;
/// Seconds a merge waits after a drop on a dead tile, or between the rounds of a chain.
constexpr float deadDropDelay = 0.5f;
// Counted from the merge that makes the goal robot, whose rise ends after 0.5 + 1.6 = 2.1 seconds;
// the shake follows 0.6 later.
constexpr float shakeDelay = 2.7f;
constexpr float shakeTrauma = 0.4f;
constexpr float shakeSustain = 0.5f;
// Seconds from a tutorial move that merged nothing until the hint is worked out and shown again.
constexpr float tutorialRetry = 0.2f;
/// A made effect is cleared away once it has played.
constexpr float effectLife = 3;
// Tries for each background cube to find an uncrowded spot. A cube that finds none is left out, so
// a crowded ring cannot hold up the build.
constexpr int placementAttempts = 30;
/// The goal robot rises off the board when the puzzle is solved, with a spin.
constexpr float takeoffDelay = 0.5f;
constexpr float takeoffHeight = 7;
constexpr float takeoffTime = 1.6f;
constexpr float takeoffTurn = 540;

const Sound pickupSound{.soundId = "SFX-MinigameMergePickup", .voices = 2};
const Sound deadTileSound{.soundId = "SFX-MinigameWiresBreak", .voices = 2};
constexpr float lowestDeadPitch = 0.9f;
constexpr float highestDeadPitch = 1.1f;
const Sound walkSmallSound{.soundId = "SFX-MinigameMergeWalkSmall", .voices = 2};
const Sound walkBigSound{.soundId = "SFX-MinigameMergeWalkBig", .voices = 2};
const Sound successSound{.soundId = "SFX-MinigameMergeSuccess", .volume = 0.8f, .delay = 1};
const Sound takeoffSound{.soundId = "SFX-MinigameMergeTakeoff", .delay = 0.5f};

void Play(Sound sound) {
    Sounds::Instance()->PlaySound(sound);
}

void PlayDeadTileSound() {
    Sound sound = deadTileSound;
    sound.pitch = The<Random>().Range(lowestDeadPitch, highestDeadPitch);
    Play(sound);
}

Color Blend(Color from, Color to, float t) {
    return {std::lerp(from.r, to.r, t), std::lerp(from.g, to.g, t), std::lerp(from.b, to.b, t),
            std::lerp(from.a, to.a, t)};
}

}  // namespace

ENGINE_CLASS(MergeBotLevel);
void MergeBotLevel::Describe(Class<MergeBotLevel>& c) {
    c.Field("sizes", &MergeBotLevel::sizes);
}

ENGINE_CLASS(MergeBot);
void MergeBot::Describe(Class<MergeBot>& c) {
    c.Base<PuzzlePart>()
        .Field("size", &MergeBot::size)
        .Field("botContainer", &MergeBot::botContainer)
        .Required()
        .Field("highlight", &MergeBot::highlight)
        .Field("validHighlight", &MergeBot::validHighlight)
        .Field("invalidHightlight", &MergeBot::invalidHightlight)
        .Field("easing", &MergeBot::easing)
        .Field("initialContainerPos", &MergeBot::initialContainerPos)
        .Field("moveThreshold", &MergeBot::moveThreshold);
}

// Remembers the colours that UpdateColor greys from, so it must run once, before SetDeadState:
// with no styles gathered a dead robot would keep its live colours.
void MergeBot::Init(MergeBotsPuzzle& owner, int botType) {
    puzzle = &owner;
    type = botType;
    Highlight(false, true);
    for (MaterialStyle* style : GetObject().GetAllInTree<MaterialStyle>(Hidden::Include)) {
        // The ring has colours of its own, set by Highlight, and must not grey with the body.
        if (style == highlight.Get()) continue;
        styles.push_back(style);
        originalColors.push_back(style->GetColor(MaterialStyle::colorId));
    }
}

// `valid` picks the ring's colour and has no effect when the ring is turned off.
void MergeBot::Highlight(bool flag, bool valid) {
    if (!highlight) return;
    if (flag) highlight->SetColor(MaterialStyle::colorId, valid ? validHighlight : invalidHightlight);
    highlight->SetFloat("_Alpha", flag ? 1.f : 0.f);
    // An unseen ring costs a draw all the same.
    highlight->GetObject().SetActive(flag);
}

// Sets where the robot belongs; unless `instant`, Update walks it there. `moved` stays set once
// the robot has left its start tile, so dragging it away and back still counts as a drop and not
// as a tap.
void MergeBot::SetOnTile(BoardTile tilePos, Vec3 newPos, bool instant) {
    if (!moved && tilePos != startTile) moved = true;
    tile = tilePos;
    targetPosition = newPos;
    if (instant) GetObject().SetLocalPosition(newPos);
}

// Sends the robot to the merge's place, where Update ends it on arrival. From here on it refuses
// presses.
void MergeBot::MergeTo(Vec3 mergePosition) {
    merging = true;
    Pulsate(false);
    targetPosition = mergePosition;
}

void MergeBot::OnMerged() {
    doUpdate = false;
    GetObject().Destroy();
}

// Swings the container and not the object, whose position Update drives every frame.
void MergeBot::Pulsate(bool flag, Vec3 target) {
    if (!flag) {
        // A robot that was not pulsing is left alone, since cancelling its tweens would also stop
        // a step aside under way on the same container.
        if (!std::exchange(pulsating, false)) return;
        CancelTweens(*botContainer);
        Animate(*this, *botContainer).LocalMove(initialContainerPos, pulseBackTime).Ease(TweenEase::easeInCubic);
        return;
    }
    const Vec3 way = target - GetObject().LocalPosition();
    // The second test also keeps normalize from a vector of no length, when the robot already
    // stands on the merge's place.
    if (glm::distance(targetPosition, target) < atTarget || glm::length(way) < atTarget) return;
    CancelTweens(*botContainer);
    // A cancelled tween may have left the container anywhere along its way; the swing has to start
    // from rest.
    botContainer->SetLocalPosition(initialContainerPos);
    const Vec3 toward = glm::normalize(way);
    Animate(*this, *botContainer)
        .LocalMove(initialContainerPos + toward * pulseReach, pulseTime)
        .Ease(TweenEase::easeInOutQuad)
        .PingPong();
    pulsating = true;
}

// Dead robots do not step aside, and so need no step back.
void MergeBot::MoveAside(bool flag) {
    if (deadState) return;
    CancelTweens(*botContainer);
    // MoveBot calls Pulsate(false) on all robots right after this; with the flag cleared that call
    // returns early and the step aside plays on.
    pulsating = false;
    Animate(*this, *botContainer)
        .LocalMove(initialContainerPos + (flag ? asideStep : Vec3(0)), asideTime)
        .Ease(TweenEase::easeOutQuad);
}

void MergeBot::SetDeadState(bool flag, bool instant) {
    deadState = flag;
    if (instant) return UpdateColor(flag ? 1.f : 0.f);
    Animate::Unbound(*this).Value(flag ? 0.f : 1.f, flag ? 1.f : 0.f, deathTime, [this](float t) { UpdateColor(t); });
}

// Blends from the remembered colours and not from those on show, so repeated calls never grey a
// robot further. At 0 it looks alive, at 1 fully grey.
void MergeBot::UpdateColor(float progress) {
    const float t = Clamp01(progress);
    for (std::size_t i = 0; i < styles.size(); ++i) {
        if (!styles[i]) continue;
        const Color grey = OrvexUtils::ConvertToGrayscale(originalColors[i], robotGrey);
        styles[i]->SetColor(MaterialStyle::colorId, Blend(originalColors[i], grey, t), true);
    }
}

void MergeBot::PlayInteractSound() {
    Play(pickupSound);
}

// Lifts the container 7 units above its rest and turns it by 540 degrees, one and a half turns, in
// the same 1.6 seconds. The object itself stays on its tile, so Update does not pull against the
// rise.
void MergeBot::TakeOff(float delay) {
    CancelTweens(*botContainer);
    pulsating = false;
    const Animate animate(*this, *botContainer);
    animate.LocalMoveAxis(1, initialContainerPos.y + takeoffHeight, takeoffTime)
        .Ease(TweenEase::easeInBack)
        .Delay(delay);
    animate.LocalTurn(axis::up, takeoffTurn, takeoffTime).Ease(TweenEase::easeInQuad).Delay(delay);
}

void MergeBot::PointerPressed() {
    if (merging || !isEnabled || !puzzle || !PointerIsFree()) return;
    SetPuzzlePart();
    // Comes before the test for dead robots, so that pressing a dead one clears the selection
    // though it cannot be dragged.
    puzzle->SelectBot(*this);
    if (deadState) return;
    pointerDown = true;
    // SelectBot has just run MoveBot while this still held the start of an earlier move, which can
    // set `moved`. Both are therefore set afresh after it.
    startTile = tile;
    moved = false;
    mouseStartPos = The<Input>().Pointer();
}

void MergeBot::PointerReleased() {
    ClearPuzzlePart();
    // A press that was refused, or that fell on a dead robot, has nothing to drop.
    if (!pointerDown) return;
    dragging = false;
    pointerDown = false;
    if (puzzle) puzzle->BotDropped(*this);
    PlayInteractSound();
}

void MergeBot::Update() {
    if (!doUpdate) return;
    if (pointerDown && !dragging) {
        const Vec2 travel = glm::abs(The<Input>().Pointer() - mouseStartPos);
        // A drag begins once the pointer has gone past the threshold along either axis, and then
        // lasts until release. Smaller jitter during a tap leaves the robot on its tile.
        dragging = travel.x > moveThreshold || travel.y > moveThreshold;
    }
    if (pointerDown && dragging && puzzle) puzzle->OnBotDrag(*this);
    Object& object = GetObject();
    object.SetLocalPosition(Damp(object.LocalPosition(), targetPosition, velocity, easing, The<Clock>().Delta()));
    // Damped walking closes in on its target without having to hit it exactly, so arrival is a
    // small distance and not equality.
    if (merging && glm::distance(object.LocalPosition(), targetPosition) < arrived) OnMerged();
}

ENGINE_CLASS(MergeTile);
void MergeTile::Describe(Class<MergeTile>& c) {
    c.Base<PuzzlePart>()
        .Field("grassStyle", &MergeTile::grassStyle)
        .Field("strainsStyle", &MergeTile::strainsStyle)
        .Field("normalColor", &MergeTile::normalColor);
}

// `isDead` changes at once, so the rules of tapping follow the board while the colour still fades.
// Cancelling first keeps an older fade from painting over an instant change.
void MergeTile::SetDeadState(bool flag, bool instant) {
    isDead = flag;
    CancelTweens(GetObject());
    if (instant) return UpdateColor(flag ? 1.f : 0.f);
    Animate(*this)
        .Value(flag ? 0.f : 1.f, flag ? 1.f : 0.f, deathTime, [this](float t) { UpdateColor(t); })
        .Delay(flag ? 0 : healDelay);
}

// The square's shade is applied after the greying, so the chequered pattern still shows on dead
// tiles.
void MergeTile::UpdateColor(float progress) {
    const float t = Clamp01(progress);
    const Color grey = OrvexUtils::ConvertToGrayscale(normalColor, tileGrey);
    const float shade = darkState ? darkSquare : 1;
    const Color color{std::lerp(normalColor.r, grey.r, t) * shade, std::lerp(normalColor.g, grey.g, t) * shade,
                      std::lerp(normalColor.b, grey.b, t) * shade, 1};
    if (grassStyle) grassStyle->SetColor(MaterialStyle::colorId, color, true);
    if (strainsStyle) strainsStyle->SetColor(MaterialStyle::colorId, color, true);
}

void MergeTile::PointerPressed() {
    // A button of the screen over the tile has taken the press.
    if (!puzzle || !PointerIsFree()) return;
    SetPuzzlePart();
    puzzle->OnTileClicked(*this);
}

ENGINE_CLASS(MergeBotsPuzzle);
void MergeBotsPuzzle::Describe(Class<MergeBotsPuzzle>& c) {
    c.Base<Puzzle>()
        .Field("mergeRobotLevels", &MergeBotsPuzzle::mergeRobotLevels)
        .Field("mergeTileTemplate", &MergeBotsPuzzle::mergeTileTemplate)
        .Required()
        .Field("mergeEffectTemplate", &MergeBotsPuzzle::mergeEffectTemplate)
        .Field("landHealEffectTemplate", &MergeBotsPuzzle::landHealEffectTemplate)
        .Field("backgroundTilesTemplates", &MergeBotsPuzzle::backgroundTilesTemplates)
        .Field("gridY", &MergeBotsPuzzle::gridY)
        .Field("distancePerTile", &MergeBotsPuzzle::distancePerTile)
        .Field("distanceMinTiles", &MergeBotsPuzzle::distanceMinTiles)
        .Field("numberOfCubes", &MergeBotsPuzzle::numberOfCubes)
        .Field("minScale", &MergeBotsPuzzle::minScale)
        .Field("maxScale", &MergeBotsPuzzle::maxScale);
}

// Rows beyond the smallest board: 0 for four rows, 2 for six.
int MergeBotsPuzzle::GetBaseSize() const {
    return board.rows - MergeBotsDifficultySetting::fewestRows;
}

// Tiles are one unit apart, with columns along x and rows against z. On a 5 by 5 board `gridStart`
// is (-2, gridY, 2), so row 1, column 3 lies at x 1, z 1.
Vec3 MergeBotsPuzzle::GetPositionFromTile(BoardTile tile) const {
    return {gridStart.x + static_cast<float>(tile.column), gridStart.y, gridStart.z - static_cast<float>(tile.row)};
}

// The way back from a place to its tile. Places past the edge are clamped, so the result is on the
// board: on a 5 by 5 one, x 7 and z 0.6 give column 4 and, from a distance of 1.4, row 1.
BoardTile MergeBotsPuzzle::GetTileFromPosition(Vec3 position) const {
    const float z = std::clamp(position.z, -gridStart.z, gridStart.z);
    const float x = std::clamp(position.x, gridStart.x, -gridStart.x);
    // Halves go to the even tile.
    return {static_cast<int>(std::nearbyint(std::abs(z - gridStart.z))),
            static_cast<int>(std::nearbyint(std::abs(x - gridStart.x)))};
}

// Needs a tile of the board, as nothing is checked here; TileAt takes any tile and gives null off
// the board. Both rely on `grid` being filled row by row.
MergeTile& MergeBotsPuzzle::FloorAt(BoardTile tile) const {
    return *grid[tile.row * board.columns + tile.column];
}

MergeTile* MergeBotsPuzzle::TileAt(BoardTile tile) const {
    return board.OnBoard(tile) ? grid[tile.row * board.columns + tile.column].Get() : nullptr;
}

// Null once the robot has joined a merge, since MergeConnection takes it off the list before it
// has finished walking.
Ref<MergeBot> MergeBotsPuzzle::BotById(int id) const {
    const auto found =
        std::ranges::find_if(spawnedBots, [&](const Ref<MergeBot>& bot) { return bot && bot->id == id; });
    return found == spawnedBots.end() ? nullptr : *found;
}

// Asks the board and not the robots' own `tile`, which during a drag is already the tile under the
// pointer.
Ref<MergeBot> MergeBotsPuzzle::BotOn(BoardTile tile) const {
    if (!board.OnBoard(tile) || !board.At(tile)) return nullptr;
    return BotById(board.At(tile)->id);
}

void MergeBotsPuzzle::Build() {
    const auto* authored = dynamic_cast<const MergeBotsDifficultySetting*>(currentDifficultySetting.get());
    if (!authored) return log::Error("Board {} is no merging-bots board", settings.difficultyId);
    // The length of each type's template list is its ladder, so the sizes that the rules can make
    // are sizes that CreateBot has a template for.
    std::vector<int> ladders;
    for (const MergeBotLevel& level : mergeRobotLevels) ladders.push_back(static_cast<int>(level.sizes.size()));
    // The second copy is what Restart goes back to.
    startBoard = board = authored->Board(ladders);
    Puzzle::Build();
    // Through the tops of the tiles, so that the pointer over a tile's middle picks that tile.
    gridPlane = Plane{Root().ToWorld(Vec3(0, gridY, 0)), axis::up};
    // Centres the grid on the root: four columns run from x -1.5 to 1.5. Tiles and robots are
    // placed by it, so it comes before both are made.
    gridStart = Vec3(-(board.columns - 1) * 0.5f, gridY, (board.rows - 1) * 0.5f);
    CreateBase();
    SpawnBots();
    CreateBackground();
    // A narrower screen than the one the view is set for must back off further for the same board.
    const float narrowing =
        std::max(1.f, Screen::referenceSize.x / static_cast<float>(Screen::referenceSize.y) / The<Screen>().Aspect());
    // A board of exactly `distanceMinTiles` tiles gets no offset, and every tile more adds
    // `distancePerTile` times the narrowing.
    cameraDistanceOffset =
        distancePerTile * narrowing * static_cast<float>(board.rows * board.columns - distanceMinTiles);
}

void MergeBotsPuzzle::CreateBase() {
    grid.clear();
    for (int row = 0; row < board.rows; ++row) {
        for (int column = 0; column < board.columns; ++column) {
            Object& object = mergeTileTemplate->Instantiate(&Root());
            object.name = fmt::format("Tile{}_{}", row, column);
            object.SetLocalPosition(GetPositionFromTile({row, column}));
            MergeTile& tile = *object.GetInTree<MergeTile>(Hidden::Include);
            // Set before SetDeadState, which paints the tile at once and reads it.
            tile.darkState = (row + column) % 2 == 0;
            tile.SetDeadState(false, true);
            tile.puzzle = this;
            tile.gridPos = {row, column};
            grid.push_back(&tile);
        }
    }
}

// The robot appears on `fromTile` and walks to `targetTile`: robots made by a merge come out of
// its tile, while those of the start board have both tiles alike.
MergeBot& MergeBotsPuzzle::CreateBot(BoardTile fromTile, BoardTile targetTile, const MergeBotsBoard::Bot& bot) {
    Object& object = mergeRobotLevels[bot.type].sizes[bot.size]->Instantiate(&Root());
    object.name = fmt::format("Bot{}", bot.id);
    object.SetLocalPosition(GetPositionFromTile(fromTile));
    MergeBot& robot = *object.GetInTree<MergeBot>(Hidden::Include);
    robot.id = bot.id;
    robot.startTile = fromTile;
    robot.Init(*this, bot.type);
    robot.SetOnTile(targetTile, GetPositionFromTile(targetTile), false);
    // With two different tiles SetOnTile has taken the walk for a player's move, and the flag must
    // not outlive it.
    robot.moved = false;
    spawnedBots.push_back(&robot);
    return robot;
}

// Repaints the floor too, because Restart calls this on tiles that merges may have healed since
// the start.
void MergeBotsPuzzle::SpawnBots() {
    for (int row = 0; row < board.rows; ++row) {
        for (int column = 0; column < board.columns; ++column) {
            FloorAt({row, column}).SetDeadState(board.IsDead({row, column}), true);
        }
    }
    // In the order of the board's list, which its ids keep.
    std::vector<std::pair<MergeBotsBoard::Bot, BoardTile>> bots;
    for (int row = 0; row < board.rows; ++row) {
        for (int column = 0; column < board.columns; ++column) {
            if (const std::optional<MergeBotsBoard::Bot>& bot = board.At({row, column}))
                bots.emplace_back(*bot, BoardTile{row, column});
        }
    }
    std::ranges::sort(bots, {}, [](const auto& entry) { return entry.first.id; });
    for (const auto& [bot, tile] : bots) CreateBot(tile, tile, bot).SetDeadState(bot.dead, true);
}

void MergeBotsPuzzle::CreateBackground() {
    if (backgroundTilesTemplates.empty()) return;
    Random& random = The<Random>();
    // Measured by the longer side, so that no cube pokes out from under a wide board.
    const float rows = static_cast<float>(std::max(board.rows, board.columns));
    for (int cube = 0; cube < numberOfCubes; ++cube) {
        for (int attempt = 0; attempt < placementAttempts; ++attempt) {
            // Cubes lie in a ring around the board's centre: for 5 by 8 tiles, between 8 and 16
            // units away.
            const float distance = random.Range(rows, 2 * rows);
            const float angle = random.Range(0.f, 2 * std::numbers::pi_v<float>);
            const float scale = random.Range(minScale, maxScale);
            const Vec3 position(distance * std::cos(angle), 0, distance * std::sin(angle));
            const bool crowded = std::ranges::any_of(spawnedBackgroundTiles, [&](const BackgroundTile& other) {
                // Two cubes keep the larger scale plus one unit between their centres, so scales 2
                // and 3 need at least 4.
                return glm::distance(other.position, position) < std::max(scale, other.scale) + 1;
            });
            if (crowded) continue;
            const Asset<Template>& chosen =
                backgroundTilesTemplates[random.Range(0, static_cast<int>(backgroundTilesTemplates.size()))];
            Object& object = chosen->Instantiate(&Root());
            object.name = fmt::format("Cube{}", spawnedBackgroundTiles.size());
            object.SetLocalPosition(position);
            object.SetLocalScale(Vec3(scale));
            object.SetLocalRotation(Vec3(0, 90.f * static_cast<float>(random.Range(0, 4)), 0));
            if (Hover* hover = object.GetInTree<Hover>(Hidden::Include)) {
                // Larger cubes bob more slowly: 0.5 at scale 3, against 1.5 at scale 1.
                hover->hoverSpeed = 1.5f / scale;
                // It bobs about where it now stands, not where it was made.
                hover->StartHover();
            }
            spawnedBackgroundTiles.emplace_back(position, scale);
            break;
        }
    }
}

void MergeBotsPuzzle::EnableBots(bool flag) {
    for (const Ref<MergeBot>& bot : spawnedBots) {
        if (bot) bot->Enable(flag);
    }
}

// A second press on the selected robot deselects it, as does a press on a dead one.
void MergeBotsPuzzle::SelectBot(MergeBot& bot) {
    if (bot.deadState || selectedBot == &bot) return DeselectBot(true);
    // Moving it to its own tile clears what an earlier preview left on the other robots and works
    // out what it would merge with where it stands.
    MoveBot(bot, bot.tile);
    if (selectedBot && selectedBot != &bot) selectedBot->Highlight(false, true);
    bot.Highlight(true, true);
    selectedBot = &bot;
}

// The ring stays lit without `stopHighlight`, for a robot that is about to merge.
void MergeBotsPuzzle::DeselectBot(bool stopHighlight) {
    if (!selectedBot) return;
    if (stopHighlight) selectedBot->Highlight(false, true);
    selectedBot = nullptr;
}

void MergeBotsPuzzle::OnBotDrag(MergeBot& bot) {
    if (!puzzleCamera || !puzzleCamera->mainCamera) return;
    const Ray ray = puzzleCamera->mainCamera->ScreenRay(The<Input>().Pointer());
    const std::optional<float> distance = gridPlane.Cast(ray);
    if (!distance) return;
    const BoardTile tile = GetTileFromPosition(Root().ToLocal(ray.At(*distance)));
    // Ends here while the pointer stays over the same tile, so the rules are asked once for each
    // tile crossed and not every frame.
    if (tile == bot.tile) return;
    MoveBot(bot, tile);
    // Has to follow MoveBot, which stops every pulse and puts out the other robots' rings.
    if (draggedConnection) PreMergeConnection(*draggedConnection);
}

// Shows the robot on a tile without touching the board: whoever stands there steps aside, the ring
// tells whether the tile is alive, and `draggedConnection` keeps the group that a drop would make.
void MergeBotsPuzzle::MoveBot(MergeBot& bot, BoardTile tile) {
    if (overlappedBot) overlappedBot->MoveAside(false);
    overlappedBot = nullptr;
    // The dragged robot still holds its old tile on the board, so passing back over that tile
    // finds the robot itself.
    if (const Ref<MergeBot> covered = BotOn(tile); covered && covered != &bot) {
        overlappedBot = covered;
        covered->MoveAside(true);
    }
    const bool dead = board.IsDead(tile);
    bot.Highlight(true, !dead);
    bot.SetOnTile(tile, GetPositionFromTile(tile), false);
    // What the drop would make here, by the rules; the board itself changes only when the robot is let go.
    draggedConnection.reset();
    const std::optional<BoardTile> from = board.TileOf(bot.id);
    if (!dead && from) {
        // The member function of the same name hides the free one, so the namespace must be
        // written out. The drop is tried on the board and its result thrown away, except for the
        // group that this robot would lead.
        const std::optional<MergeBotsDrop> drop = orvex::Drop(board, *from, tile);
        if (drop && !drop->queued.empty() && drop->queued.front().target == bot.id)
            draggedConnection = drop->queued.front();
    }
    for (const Ref<MergeBot>& other : spawnedBots) {
        if (!other) continue;
        other->Pulsate(false);
        if (other != &bot) other->Highlight(false, true);
    }
}

void MergeBotsPuzzle::BotDropped(MergeBot& bot) {
    if (!bot.moved) {
        // Pressed and let go on its own tile: it stays selected, for a tap on a tile.
        if (overlappedBot) overlappedBot->MoveAside(false);
        overlappedBot = nullptr;
        // Nothing is queued here, so this only clears the preview and lets the robots take presses
        // again.
        return DoMerge(0);
    }
    Drop(bot, bot.startTile, bot.tile, 0);
}

void MergeBotsPuzzle::OnTileClicked(MergeTile& tile) {
    if (!selectedBot || !selectedBot->isEnabled || completed) return;
    if (tile.isDead) {
        PlayDeadTileSound();
        return DeselectBot(true);
    }
    MergeBot& bot = *selectedBot;
    // MoveBot overwrites `bot.tile`, so the tile it leaves is saved first; the drop starts from
    // there.
    bot.startTile = bot.tile;
    bot.moved = false;
    MoveBot(bot, tile.gridPos);
    // A robot on the tile is pushed aside as by a drop, unless it joins the merge.
    Drop(bot, bot.startTile, tile.gridPos, postMoveMergeDelay);
}

// Carries out a move by the rules and then brings the robots into line: the dropped one, the one
// it pushed, and the groups that will merge after `mergeDelay`.
void MergeBotsPuzzle::Drop(MergeBot& bot, BoardTile from, BoardTile to, float mergeDelay) {
    const std::optional<MergeBotsDrop> drop = orvex::Drop(board, from, to);
    if (!drop) {
        // The rules refused the move, so the robot walks back and the one it covered steps back
        // into place.
        MoveBot(bot, from);
        if (overlappedBot) overlappedBot->MoveAside(false);
        overlappedBot = nullptr;
        return DoMerge(0);
    }
    board = drop->board;
    float delay = mergeDelay;
    // The robot has been shown on the dead tile until now; it goes on to the live tile that the
    // rules chose, and the merge waits at least half a second for it.
    if (drop->onDeadTile) {
        if (overlappedBot) overlappedBot->MoveAside(false);
        overlappedBot = nullptr;
        bot.Highlight(true, true);
        bot.SetOnTile(drop->landed, GetPositionFromTile(drop->landed), false);
        PlayDeadTileSound();
        delay = std::max(delay, deadDropDelay);
    }
    // The robot's own group, made where it was let go, merges.
    const bool willMerge = !drop->queued.empty() && drop->queued.front().target == bot.id;
    if (drop->pushed) {
        if (const Ref<MergeBot> pushed = BotById(drop->pushed->first)) {
            // Brings the container back to rest while SetOnTile sends the object to its new tile;
            // otherwise the robot would stand half a unit off it.
            pushed->MoveAside(false);
            pushed->SetOnTile(drop->pushed->second, GetPositionFromTile(drop->pushed->second), false);
        }
    }
    overlappedBot = nullptr;
    DeselectBot(!willMerge);
    if (inTutorial) OnBotMovedTutorial(!drop->queued.empty());
    for (const Ref<MergeBot>& other : spawnedBots) {
        if (other) other->Pulsate(false);
    }
    // Queued after all pulses have stopped, so that only the robots of these groups pulse while
    // they wait.
    connections = drop->queued;
    for (const MergeBotsBoard::Group& group : connections) PreMergeConnection(group);
    DoMerge(delay);
}

// Lights the ring of the whole group, and the others swing toward the robot they will join.
void MergeBotsPuzzle::PreMergeConnection(const MergeBotsBoard::Group& group) {
    const Vec3 target = GetPositionFromTile(group.tile);
    for (const int id : group.bots) {
        const Ref<MergeBot> bot = BotById(id);
        if (!bot) continue;
        bot->Pulsate(true, target);
        bot->Highlight(true, true);
    }
}

// Drives the chain: with groups queued it locks the robots and calls ResolveMerge after the delay,
// which ends by calling this again. The chain stops when a round queues nothing, and only then are
// the robots unlocked, unless the puzzle is completed.
void MergeBotsPuzzle::DoMerge(float delay) {
    if (!connections.empty()) {
        EnableBots(false);
        // A call still waiting under this name is dropped, so that one round is not resolved by
        // two calls.
        CancelCall("ResolveMerge");
        return CallLater("ResolveMerge", delay, [this] { ResolveMerge(); });
    }
    draggedConnection.reset();
    if (completed) return;
    // In the tutorial only the robot that it shows takes presses.
    EnableBots(!inTutorial);
    if (inTutorial && botToEnable) botToEnable->Enable(true);
}

void MergeBotsPuzzle::ResolveMerge() {
    if (connections.empty()) return;
    const MergeBotsRound round = Resolve(board, connections);
    board = round.board;
    connections = round.queued;
    for (const MergeBotsBoard::Merge& merge : round.merges) {
        // Comes before Complete, which lifts the goal robots it finds in the list; the new one has
        // to be there by then.
        MergeConnection(merge);
        const bool madeGoal = std::ranges::any_of(merge.produced, [](const auto& made) {
            return made.first.type == MergeBotsBoard::goalType && made.first.size == MergeBotsBoard::goalSize;
        });
        // Only the first goal robot completes the puzzle and sets off the shake, though later
        // rounds may still merge.
        if (completed || !madeGoal) continue;
        Complete();
        CallLater("Shake", shakeDelay, [this] { Shake(); });
    }
    // However the merge came about, by the dragged robot or by one that it pushed, the tutorial has been shown it.
    if (inTutorial && !round.merges.empty()) TutorialComplete();
    for (const MergeBotsBoard::Group& group : connections) PreMergeConnection(group);
    DoMerge(postMoveMergeDelay);
}

void MergeBotsPuzzle::MergeConnection(const MergeBotsBoard::Merge& merge) {
    const Vec3 target = GetPositionFromTile(merge.group.tile);
    for (const int id : merge.group.bots) {
        const Ref<MergeBot> bot = BotById(id);
        if (!bot) continue;
        // The robot still has to walk in, but from here it no longer counts as one of the board's
        // and will end itself on arrival. `bot` is a copy and not a reference into the list, which
        // this call shifts.
        std::erase(spawnedBots, bot);
        if (bot == selectedBot) selectedBot = nullptr;
        bot->Enable(false);
        bot->MoveAside(false);
        bot->Highlight(true, true);
        bot->MergeTo(target);
    }
    for (const BoardTile tile : merge.healed) HealTile(tile);
    bool sameSize = false;
    for (const auto& [made, tile] : merge.produced) {
        // Stays disabled until DoMerge finds no more groups.
        CreateBot(merge.group.tile, tile, made).Enable(false);
        // Bigger robots come first, so a smaller one behind them has kept the group's size: sizes
        // 1 and 0 set the flag, 1 and 1 do not.
        sameSize = sameSize || made.size < merge.produced.front().first.size;
    }
    PlayEffect(mergeEffectTemplate, target);
    Play(sameSize ? walkBigSound : walkSmallSound);
}

void MergeBotsPuzzle::HealTile(BoardTile tile) {
    MergeTile& floor = FloorAt(tile);
    // The fade starts from full grey whatever the tile looks like, so healing a live tile would
    // make it flash.
    if (!floor.isDead) return;
    floor.SetDeadState(false, false);
    PlayEffect(landHealEffectTemplate, GetPositionFromTile(tile));
}

void MergeBotsPuzzle::PlayEffect(const Asset<Template>& effect, Vec3 position) {
    if (!effect) return;
    Object& object = effect->Instantiate(&Root());
    object.SetLocalPosition(position);
    object.Destroy(effectLife);
}

void MergeBotsPuzzle::Shake() {
    if (puzzleCamera) puzzleCamera->AddShake(shakeTrauma, shakeSustain);
}

// Runs its steps once, however many goal robots appear. It lifts those already standing; Skip,
// which merges afterwards, lifts its own.
void MergeBotsPuzzle::Complete() {
    if (completed) return;
    if (inTutorial) TutorialComplete();
    Puzzle::Complete();
    EnableBots(false);
    DeselectBot(true);
    TakeOffGoalRobots();
    Play(successSound);
    Play(takeoffSound);
}

void MergeBotsPuzzle::Skip() {
    if (!completed) Complete();
    const std::optional<MergeBotsBoard::Group> group = GoalGroup(board);
    // Fewer than three of the goal's type can make nothing: the puzzle is only completed.
    if (!group) return;
    // Plays the one round that makes the goal robot at once, without the usual wait.
    const MergeBotsRound round = Resolve(board, {*group});
    board = round.board;
    for (const MergeBotsBoard::Merge& merge : round.merges) MergeConnection(merge);
    // Complete has already asked for this, but before the merge had made the robot.
    TakeOffGoalRobots();
}

void MergeBotsPuzzle::TakeOffGoalRobots() {
    for (const Ref<MergeBot>& bot : spawnedBots) {
        if (bot && bot->type == MergeBotsBoard::goalType && bot->size == MergeBotsBoard::goalSize) {
            bot->TakeOff(takeoffDelay);
        }
    }
}

void MergeBotsPuzzle::Restart() {
    Puzzle::Restart();
    // A waiting round would otherwise resolve its old groups on the fresh board, where the same
    // ids stand for the robots at their starting places.
    CancelCall("ResolveMerge");
    // Robots already walking into a merge are off this list and end by themselves.
    for (const Ref<MergeBot>& bot : spawnedBots) {
        if (bot) bot->GetObject().Destroy();
    }
    spawnedBots.clear();
    connections.clear();
    draggedConnection.reset();
    overlappedBot = nullptr;
    selectedBot = nullptr;
    board = startBoard;
    SpawnBots();
    // A solved board that is set up again is only for looking at.
    if (completed) EnableBots(false);
}

void MergeBotsPuzzle::EnableTutorialElements(bool flag) {
    Puzzle::EnableTutorialElements(flag);
    EnableBots(flag);
}

// Works out the next hint from where the two tutorial robots now stand, so it can run again after
// each move that merged nothing.
void MergeBotsPuzzle::TutorialStarted() {
    Puzzle::TutorialStarted();
    EnableBots(false);
    // The two robots are looked up on the first run only; by a later one they may have left these
    // tiles.
    if (!std::exchange(tutorialBotsCollected, true)) {
        bot1 = BotOn({2, 0});
        bot2 = BotOn({1, 2});
    }
    const auto on = [](const Ref<MergeBot>& bot, BoardTile tile) { return bot && bot->tile == tile; };
    Ref<MergeBot> slide;
    BoardTile target;
    // With one robot in place the other is shown the way to the free place. The places may be
    // taken the other way round: if the first robot stands on the second place, the second robot
    // is sent to the first.
    if (on(bot1, correctPos1) && !on(bot2, correctPos2)) {
        slide = bot2;
        target = correctPos2;
    } else if (!on(bot1, correctPos1) && !on(bot1, correctPos2) && on(bot2, correctPos2)) {
        slide = bot1;
        target = correctPos1;
    } else if (on(bot1, correctPos2) && !on(bot2, correctPos1)) {
        slide = bot2;
        target = correctPos1;
    }
    // With no slide to show, the robot of the last hint stays the one to enable, and the text
    // appears without a pointer.
    if (slide) botToEnable = slide;
    // Without a robot to show the player could never move on: the tutorial ends rather than lock the screen.
    if (!botToEnable) return TutorialComplete();
    if (!sceneSettings) return;
    const std::string text = sceneSettings->puzzleName + "Tutorial0";
    if (!slide) {
        return UIManager::Instance()->ShowTutorialInfo(text, true, Vec3(0), Vec3(0),
                                                       TutorialPointer::PointerType::None);
    }
    UIManager::Instance()->ShowTutorialInfo(text, true, slide->GetObject().Position(),
                                            Root().ToWorld(GetPositionFromTile(target)),
                                            TutorialPointer::PointerType::Slide);
}

void MergeBotsPuzzle::EnableTutorialStepElement() {
    Puzzle::EnableTutorialStepElement();
    if (botToEnable && !Resolving()) botToEnable->Enable(true);
}

void MergeBotsPuzzle::OnBotMovedTutorial(bool willMerge) {
    // Only the latest move decides when the hint returns, so one still waiting is dropped.
    CancelCall("TutorialStarted");
    if (willMerge) return TutorialComplete();
    CallLater("TutorialStarted", tutorialRetry, [this] { TutorialStarted(); });
}

}  // namespace orvex
