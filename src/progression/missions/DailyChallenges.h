#pragma once

#include <string>

#include "core/MonoSingleton.h"
#include "core/flow/Game.h"
#include "core/save/SaveRecords.h"
#include "core/settings/DailyChallengeSettings.h"
#include "engine/base/DateTime.h"

namespace orvex {

/// The challenge of the day: up to three challenge levels and puzzle boards, and a reward for finishing them all. The
/// challenges follow one another in the settings' order, one a day, and the day changes at 03:00 on the player's clock.
/// A reward that has been claimed, or a skin that the player owns, is never offered again; when nothing else is left,
/// batteries are.
class DailyChallenges : public MonoSingleton<DailyChallenges> {
public:
    static void Describe(engine::Class<DailyChallenges>& c);

    /// The id of the battery reward that stands in for the others.
    static constexpr int replaceRewardId = -1;
    static constexpr int resetHour = 3;
    static constexpr const char* challengeAchievement = "dailyChallenge";

    /// The challenge on offer was loaded again, or has changed.
    static inline engine::Event<const DailyChallengeSetting&> OnChallengeUpdated;
    /// An item of it was completed.
    static inline engine::Event<> OnChallengeItemUpdate;

    /// Once, after the missions. A change of day that came while the game was closed happens now, once however many
    /// days it has been.
    void Init();

    /// Starts a level or a puzzle of the challenge, from the quests window.
    void LoadChallenge(const DailyChallengeItem& item);
    /// Pays the current reward. Offered only once the challenge is complete.
    void ClaimReward();
    /// Moves the rotation on by one.
    void NextChallenge();

    ChallengeReward GetCurrentReward();
    /// Negative once it has passed.
    float GetRemainingTime() const;
    bool IsChallengeComplete() const;
    bool IsChallengeItemComplete(const DailyChallengeItem& item) const;
    bool IsChallengeClaimed() const;
    bool CanClaimReward(const ChallengeReward& reward) const;
    /// The first of the remote list that can still be claimed, or null.
    const ChallengeReward* GetLastUnclaimedReward() const;
    /// Whether some reward of the list is a skin of that id, whatever its part.
    bool ContainsChallengeReward(CharacterPart part) const;
    /// "Level07" for a level, and "Puzzle312" for puzzle 3 at board 12.
    static std::string GetChallengeItemKey(const DailyChallengeItem& item);

    void UpdateActiveChallenge(bool sendUpdateEvent);
    void CalculateNextChallengeReset(bool save);
    void ChallengeExpired();

    /// Null when the settings don't hold the saved challenge.
    engine::Asset<DailyChallengeSetting> CurrentSetting() const { return currentSetting; }
    const DailyChallengeData* CurrentChallengeData() const { return currentChallengeData; }
    engine::DateTime NextChallengeResetTime() const { return nextChallengeResetTime; }
    /// Today's change at 03:00, or tomorrow's once that has come.
    static engine::DateTime NextResetAfter(engine::DateTime now);

protected:
    void Update() override;
    void Destroyed() override;

private:
    void OnLevelStateEvent(Game::LevelState state, const engine::Ref<Level>& level);
    void OnPuzzleEvent(Puzzles::PuzzleEvent event, Puzzle& puzzle);
    void OnMenuChange(UIMenuType menu, UIMenuType oldMenu);
    void OnConfigReady();
    void CompleteChallengeItem(const DailyChallengeItem* item, bool save);
    /// A saved reward that the list has lost gives way to one that it has.
    void MendUnknownReward();
    const ChallengeReward& RefreshedReplaceReward();
    void StoreRecord(bool save);

    engine::Asset<DailyChallengeSettings> settings;

    engine::DateTime nextChallengeResetTime;
    engine::Asset<DailyChallengeSetting> currentSetting;
    /// The record in the save itself.
    DailyChallengeData* currentChallengeData = nullptr;
    bool isPlayingChallenge = false;
    int lastChallengeId = -1;
    ChallengeReward replaceReward;
    bool inited = false;
};

}  // namespace orvex
