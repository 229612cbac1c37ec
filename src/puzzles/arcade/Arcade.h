#pragma once

#include <vector>

#include "core/MonoSingleton.h"
#include "core/flow/Puzzles.h"
#include "core/flow/Transition.h"
#include "core/settings/PuzzleSettings.h"
#include "core/settings/Reward.h"
#include "engine/assets/Asset.h"

namespace orvex {

struct ArcadeGameData;
struct PuzzleSceneSetting;

/// Holds the catalogue of the puzzle games, which every puzzle is looked up in, whoever opens it, and the arcade's
/// progress through each game's ladder of boards. The game at position i has id i.
///
/// A ladder is climbed in packs of five boards. With the last completed board c and the last redeemed pack r of a
/// game's record: pack p is locked while c < 5p - 1 (pack 0 never is), redeemed while p <= r, and only the boards of
/// redeemed packs up to c + 1 can be played. Finishing a pack's last board for the first time pays its reward.
class Arcade : public MonoSingleton<Arcade> {
public:
    static void Describe(engine::Class<Arcade>& c);

    static constexpr int packSize = 5;
    /// Reported to the games service when a pack is bought with a token.
    static constexpr const char* redeemPackAchievement = "arcadePack";

    /// Gives each game of the catalogue its record in the save, and starts hearing puzzles. Once, at start-up.
    void Init();

    /// The first game with that id, or null.
    engine::Asset<PuzzleSceneSetting> GetPuzzleSettingById(int id) const;

    /// Opens that board of the game's ladder, as the arcade does. Nothing for a game or a board that isn't there.
    void PlayGame(int puzzleId, int difficultyOrder);
    /// After a token has been spent on it. Nothing for a game without a record.
    void RedeemPack(int puzzleId, int pack);

    /// The saved record of that game, or null. It stays valid until the save changes.
    static ArcadeGameData* GetArcadeData(int puzzleId);
    /// In batteries.
    static int GetPackReward(int packId);

    /// Some game has finished its last redeemed pack and has a further one to redeem.
    bool HasUnredeemedPack() const;
    /// Some game still has a pack to redeem, so that a token is worth something.
    bool CanUseTokens() const;
    bool HasUnplayedGames() const;
    /// Those not completed to their last board, in catalogue order.
    std::vector<int> GetIncompleteGamesIds() const;
    bool HasPlayedArcade() const;

    /// Of a game with so many boards; a part of a pack at the end doesn't count.
    static int PackCount(int difficultyCount) { return difficultyCount / packSize; }
    static int PackOf(int difficultyOrder) { return difficultyOrder / packSize; }
    static bool IsLastOfPack(int difficultyOrder) { return (difficultyOrder + 1) % packSize == 0; }
    static bool IsPackLocked(const ArcadeGameData& record, int pack);
    static bool IsPackRedeemed(const ArcadeGameData& record, int pack);
    /// Its pack is redeemed and the board before it is completed.
    static bool CanPlay(const ArcadeGameData& record, int difficultyOrder);

    std::vector<engine::Asset<PuzzleSceneSetting>> puzzleSettings;
    /// The arcade puzzle that was opened last.
    PuzzleSettings loadedPuzzle;
    int loadedPuzzleOrder = -1;
    /// A pack's reward waits to be shown, back in the arcade.
    bool showRewardWindow = false;
    Reward rewardToOpen{RewardType::Battery, 0};

private:
    void Assemble(const engine::Value& source) override;

    void OnPuzzleEvent(Puzzles::PuzzleEvent event, Puzzle& puzzle);
    void OnTransition(Transition::TransitionState state, Transition::TransitionType type);
    /// Whether `visit(record, number of boards)` holds for some game of the catalogue that has a record.
    template <class Visit>
    bool AnyGame(Visit visit) const;
};

}  // namespace orvex
