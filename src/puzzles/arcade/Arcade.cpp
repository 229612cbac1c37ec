/*
 * Keeps the player's progress through the arcade's boards and pays out for finished packs. Init
 * gives each catalogue game a saved record and subscribes to puzzle events and transitions.
 * PlayGame remembers which board it opened, OnPuzzleEvent credits just that board, and finishing a
 * pack leaves a reward for OnTransition to show back in the arcade menu. The queries join the
 * catalogue with the saved records.
 */
#include "puzzles/arcade/Arcade.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/flow/Game.h"
#include "core/save/Model.h"
#include "core/save/Persistence.h"
#include "core/services/Achievements.h"
#include "core/settings/RemoteConfig.h"
#include "core/settings/SceneSetting.h"
#include "engine/assets/Value.h"
#include "engine/base/Log.h"
#include "engine/scene/Class.h"
#include "progression/missions/Missions.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/Windows.h"

namespace orvex {

using namespace engine;

namespace {

constexpr float arcadeFadeSpeed = .2f;

}  // namespace

ENGINE_CLASS(Arcade);
void Arcade::Describe(Class<Arcade>& c) {
    c.Field("puzzleSettings", &Arcade::puzzleSettings);
}

// Ids must equal positions, and null entries fail too. Init and AnyGame rely on this, as they
// dereference each game without a check.
void Arcade::Assemble(const Value& source) {
    for (int position = 0; position < std::ssize(puzzleSettings); ++position) {
        if (!puzzleSettings[position] || puzzleSettings[position]->id != position) {
            source.Fail(fmt::format("the puzzle game at position {} must have id {}", position, position));
        }
    }
}

void Arcade::Init() {
    std::vector<ArcadeGameData>& records = Model::GetData(Model::ARCADE);
    bool appended = false;
    for (const Asset<PuzzleSceneSetting>& game : puzzleSettings) {
        if (GetArcadeData(game->id)) continue;
        // No board is completed yet, hence -1, while pack 0 counts as redeemed from the start, so
        // its boards can be played.
        records.push_back({game->id, -1, 0});
        appended = true;
    }
    if (appended) Persistence::Save();

    Puzzles::OnPuzzleEvent.Add(this, &Arcade::OnPuzzleEvent);
    Transition::OnTransition.Add(this, &Arcade::OnTransition);
}

Asset<PuzzleSceneSetting> Arcade::GetPuzzleSettingById(int id) const {
    for (const Asset<PuzzleSceneSetting>& game : puzzleSettings) {
        if (game && game->id == id) return game;
    }
    return nullptr;
}

// The order is a position in the game's difficulties, not a difficultyId. Both forms are kept: the
// id to recognise the puzzle on completion, the order to record progress.
void Arcade::PlayGame(int puzzleId, int difficultyOrder) {
    const Asset<PuzzleSceneSetting> game = GetPuzzleSettingById(puzzleId);
    if (!game || difficultyOrder < 0 || difficultyOrder >= std::ssize(game->difficulties)) {
        return log::Error("The arcade has no board {} of puzzle game {}", difficultyOrder, puzzleId);
    }
    loadedPuzzle = {puzzleId, game->difficulties[difficultyOrder]->difficultyId};
    loadedPuzzleOrder = difficultyOrder;
    Game::Instance()->OpenPuzzle(loadedPuzzle, Puzzle::PuzzleLoadType::Arcade, colors::black, true, arcadeFadeSpeed, 0);
}

void Arcade::RedeemPack(int puzzleId, int pack) {
    ArcadeGameData* record = GetArcadeData(puzzleId);
    if (!record) return;
    record->lastRedeemedPack = pack;
    Persistence::Save();
    UIManager::Instance()->UpdateExclamations();
    Achievements::AwardAchievement(redeemPackAchievement);
}

// The pointer leads into the saved vector, so writes through it change the save data, and adding a
// record may invalidate it.
ArcadeGameData* Arcade::GetArcadeData(int puzzleId) {
    std::vector<ArcadeGameData>& records = Model::GetData(Model::ARCADE);
    const auto found = std::ranges::find(records, puzzleId, &ArcadeGameData::gameId);
    return found != records.end() ? &*found : nullptr;
}

int Arcade::GetPackReward(int packId) {
    const Tuning& tuning = *RemoteConfig::Instance();
    // Pack 0 earns the base alone. With a base of 10 and 5 per pack, pack 3 earns 10 + 3 * 5 = 25.
    return ClampToInt(tuning.arcadeBaseReward + std::int64_t(packId) * tuning.arcadePerPackReward);
}

// Passes each game's record and its number of boards to visit, and stops at the first game for
// which that returns true.
template <class Visit>
bool Arcade::AnyGame(Visit visit) const {
    // Games are taken from the catalogue, so that a record left by a game that this build lacks counts for nothing.
    return std::ranges::any_of(puzzleSettings, [&](const Asset<PuzzleSceneSetting>& game) {
        const ArcadeGameData* record = GetArcadeData(game->id);
        return record && visit(*record, static_cast<int>(game->difficulties.size()));
    });
}

bool Arcade::HasUnredeemedPack() const {
    return AnyGame([](const ArcadeGameData& record, int difficulties) {
        const int r = record.lastRedeemedPack;
        // True when the last board of the newest redeemed pack is done and another pack follows.
        // If packSize were 5 and r 1, that board would be 5 * 1 + 5 - 1 = 9.
        return record.lastCompletedDifficulty == packSize * r + packSize - 1 && r < PackCount(difficulties) - 1;
    });
}

bool Arcade::CanUseTokens() const {
    return AnyGame([](const ArcadeGameData& record, int difficulties) {
        // Unlike HasUnredeemedPack, this ignores progress: a pack still to be redeemed is enough,
        // even if it is locked.
        return record.lastRedeemedPack < PackCount(difficulties) - 1;
    });
}

bool Arcade::HasUnplayedGames() const {
    return AnyGame([](const ArcadeGameData& record, int) { return record.lastCompletedDifficulty == -1; });
}

bool Arcade::HasPlayedArcade() const {
    return AnyGame([](const ArcadeGameData& record, int) { return record.lastCompletedDifficulty >= 0; });
}

std::vector<int> Arcade::GetIncompleteGamesIds() const {
    std::vector<int> ids;
    for (const Asset<PuzzleSceneSetting>& game : puzzleSettings) {
        const ArcadeGameData* record = GetArcadeData(game->id);
        // Orders count from 0, so a game of 10 boards is finished when order 9 is completed.
        if (record && record->lastCompletedDifficulty < std::ssize(game->difficulties) - 1) ids.push_back(game->id);
    }
    return ids;
}

bool Arcade::IsPackLocked(const ArcadeGameData& record, int pack) {
    // Pack 0 is never locked. A later one needs the last board of the pack before it: with a
    // packSize of 5, pack 2 needs board 9.
    return pack > 0 && record.lastCompletedDifficulty < packSize * pack - 1;
}

bool Arcade::IsPackRedeemed(const ArcadeGameData& record, int pack) {
    return !IsPackLocked(record, pack) && pack <= record.lastRedeemedPack;
}

bool Arcade::CanPlay(const ArcadeGameData& record, int difficultyOrder) {
    // Boards open one at a time within redeemed packs: after board 3, boards 0 to 4 can be played
    // if their packs are redeemed.
    return IsPackRedeemed(record, PackOf(difficultyOrder)) && difficultyOrder <= record.lastCompletedDifficulty + 1;
}

void Arcade::OnPuzzleEvent(Puzzles::PuzzleEvent event, Puzzle& puzzle) {
    if (event != Puzzles::PuzzleEvent::Complete || puzzle.loadType != Puzzle::PuzzleLoadType::Arcade) return;
    // One that the arcade did not open itself earns nothing.
    if (puzzle.settings != loadedPuzzle) return;
    ArcadeGameData* record = GetArcadeData(loadedPuzzle.puzzleId);
    // Replays of a board already completed change nothing.
    if (!record || record->lastCompletedDifficulty >= loadedPuzzleOrder) return;
    record->lastCompletedDifficulty = loadedPuzzleOrder;
    Persistence::Save();
    const auto game = GetPuzzleSettingById(loadedPuzzle.puzzleId);
    if (const Ref<Missions> missions = Missions::Instance();
        missions && game && loadedPuzzleOrder + 1 == std::ssize(game->difficulties)) {
        missions->ProgressMinigameMission();
    }
    if (IsLastOfPack(loadedPuzzleOrder)) {
        // The reward is claimed now, but its window waits for OnTransition, when the menu has
        // loaded.
        showRewardWindow = true;
        rewardToOpen.amount = GetPackReward(PackOf(loadedPuzzleOrder));
        Game::Instance()->ClaimReward(rewardToOpen, false, false, false);
    }
}

void Arcade::OnTransition(Transition::TransitionState state, Transition::TransitionType type) {
    if (state != Transition::TransitionState::TransitionOutComplete || type != Transition::TransitionType::LoadMenu) {
        return;
    }
    // The flag is left set in another menu, so the window still opens on a later return to the
    // arcade.
    if (!showRewardWindow || UIManager::Instance()->CurrentMenuType() != UIMenuType::ARCADE) return;
    showRewardWindow = false;
    Windows::Instance()->SetRewardData(rewardToOpen, false);
    Windows::Instance()->OpenWindow(WindowType::REWARD, 0, false);
}

}  // namespace orvex
