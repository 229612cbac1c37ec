#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/save/SaveTable.h"

namespace orvex {

/// Everything about the player that lasts from one run to the next, by key. Nothing saves on a timer or on quitting:
/// whoever changes a value decides when it is written.
///
///     Model::SetData(Model::SOUND, false, true);
///     Model::GetData(Model::UNLOCKED_LEVELS).push_back(56);  // reaches the file with the next save
class Model {
public:
    /// The name of an entry, and the type of its value.
    template <class T>
    struct Key {
        std::string_view name;
    };

    /// Lists, the currencies and the daily challenge are handed out as the stored objects; the rest as copies.
    template <class T>
    using Result = std::conditional_t<std::is_trivially_copyable_v<T> || std::is_same_v<T, std::string>, T, T&>;

    /// True only during the very first run.
    static constexpr Key<bool> FIRST_RUN{"firstRun"};
    /// Which scene catalogue is in use.
    static constexpr Key<int> STORY_VERSION{"storyVersion"};
    /// The story version may still be taken from the configuration.
    static constexpr Key<bool> UPDATE_STORY_VERSION{"updateStoryVersion"};
    static constexpr Key<std::vector<int>> UNLOCKED_LEVELS{"unlockedLevels"};
    static constexpr Key<std::vector<int>> PUZZLE_TUTORIALS{"puzzleTutorials"};
    /// Alternative levels opened with batteries.
    static constexpr Key<std::vector<int>> REDEEMED_LEVELS{"redeemedLevels"};
    /// The ids of those already claimed.
    static constexpr Key<std::vector<int>> DAILY_CHALLENGE_REWARDS{"dailyChallengeRewards"};
    static constexpr Key<DailyChallengeData> DAILY_CHALLENGE{"dailyChallenge"};
    static constexpr Key<std::vector<FragmentData>> COLLECTED_FRAGMENTS{"collectedFragments"};
    static constexpr Key<std::vector<MissionData>> MISSIONS{"missions"};
    static constexpr Key<std::vector<LevelStarsData>> LEVEL_STARS{"levelStars"};
    /// The one on the craft table.
    static constexpr Key<int> CURRENT_ARTEFACT{"currentArtefact"};
    static constexpr Key<int> LAST_COMPLETED_ARTEFACT{"lastCompletedArtefact"};
    /// 100 means finished.
    static constexpr Key<int> GAME_TUTORIAL_STEP{"gameTutorialStep"};
    static constexpr Key<CharacterState> CHARACTER_STATE{"characterState"};
    static constexpr Key<std::vector<CharacterPartData>> UNLOCKED_CHARACTER_PARTS{"unlockedCharacterParts"};
    static constexpr Key<std::vector<ArcadeGameData>> ARCADE{"arcade"};
    /// 0 to 2, or 3 for automatic.
    static constexpr Key<int> QUALITY_LEVEL{"quality"};
    static constexpr Key<bool> SOUND{"sound"};
    /// The volume.
    static constexpr Key<float> MUSIC{"music"};
    static constexpr Key<bool> VIBRATIONS{"vibrations"};
    /// Of the furthest regular or boss level.
    static constexpr Key<int> LAST_LEVEL_ORDER_COMPLETE{"lastLevelOrderComplete"};
    static constexpr Key<int> LAST_LEVEL_ID_COMPLETE{"lastLevelIdComplete"};
    /// A position in the order of promotions.
    static constexpr Key<int> LAST_SHOWN_PROMO{"lastShownPromo"};
    static constexpr Key<int> BONUS_CHESTS_OPENED{"bonusChestsOpened"};
    static constexpr Key<bool> PROGRESS_OPENED{"progressOpened"};
    static constexpr Key<Currencies> CURRENCIES{"currencies"};
    static constexpr Key<engine::DateTime> LAST_PROMO_TIME{"lastPromoTime"};
    static constexpr Key<std::string> LANGUAGE{"language"};
    /// Those whose reward has been paid.
    static constexpr Key<std::vector<int>> COMPLETED_ALTERNATIVE{"completedAlternative"};
    /// It is still to be shown.
    static constexpr Key<bool> ARCADE_TUTORIAL{"arcadeTutorial"};

    // These have no entry until they are first written.
    static constexpr Key<engine::DateTime> CHALLENGE_RESET_TIME{"challengeResetTime"};
    /// -1 for a custom robot.
    static constexpr Key<int> CHARACTER_PRESET{"characterPreset"};
    /// When the next one is ready.
    static constexpr Key<engine::DateTime> BONUS_CHEST{"bonusChest"};
    static constexpr Key<int> BONUS_GAME_HIGH_SCORE{"bonusGameHighScore"};

    static constexpr int DEFAULT_STORY_VERSION = 0;

    /// Loads the save, adds every missing key with its default, and writes the file if that changed it. A new player
    /// starts in the given language.
    static void Init(std::string systemLanguage, engine::DateTime now);
    /// Forgets the table without saving it.
    static void Close();

    /// The type's default when there is no such entry.
    template <class T>
    static Result<T> GetData(Key<T> key) {
        if (SaveValue* value = Find(key.name)) return std::get<T>(*value);
        LogDataMessage(data ? "Data doesn't contain key " : "Data not loaded", data ? key.name : "");
        static T missing;
        return missing = T();
    }

    /// Does nothing before Init.
    template <class T>
    static void SetData(Key<T> key, std::type_identity_t<T> value, bool save) {
        Store(key.name, std::move(value), save);
    }

    /// The value of any key that the game knows, or null.
    static SaveValue* Find(std::string_view key);

    static int GetCurrency(CurrencyType currencyType);
    /// A negative amount spends. The balance stops at zero.
    static void AddCurrency(CurrencyType currencyType, int amount, bool save);
    static void ChallengeRewardClaimed(int id);

private:
    friend class Persistence;

    template <class T>
    static void InitializeData(Key<T> key, std::type_identity_t<T> value);
    static void InitializeDefaults(std::string systemLanguage, engine::DateTime now);
    static void Store(std::string_view key, SaveValue value, bool save);
    /// Where a read without a value is told of. Several keys are only written long after they are first read, so it
    /// says nothing.
    static void LogDataMessage(std::string_view /*message*/, std::string_view /*key*/) {}

    static inline std::optional<SaveTable> data;
    static inline bool initialDataUpdated = false;
};

}  // namespace orvex
