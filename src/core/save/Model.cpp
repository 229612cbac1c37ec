/*
 * Keeps the player's saved values in one table and gives typed access to them by key. Init loads
 * the table or starts an empty one, claims the keys, fills in missing defaults and saves if
 * anything changed. After that, Store and the helpers change the table in memory and call
 * Persistence::Save when asked to, or, for a claimed reward, every time.
 */
#include "core/save/Model.h"

#include <algorithm>

#include "core/save/Persistence.h"
#include "engine/base/Log.h"
#include "engine/math/Math.h"

namespace orvex {
namespace {

constexpr int firstLevelId = 60;
constexpr int automaticQuality = 3;
constexpr int startingBatteries = 10;

template <class T>
void Claim(SaveTable& table, Model::Key<T> key) {
    table.Claim(key.name, T());
}

}  // namespace

// An existing entry is left alone, so changing a default affects only saves that lack the key. The
// type comes from the key alone, which lets callers pass `{}`, or 1 for a float.
template <class T>
void Model::InitializeData(Key<T> key, std::type_identity_t<T> value) {
    Claim(*data, key);
    if (data->Find(key.name)) return;
    data->Set(key.name, std::move(value));
    initialDataUpdated = true;
}

void Model::Init(std::string systemLanguage, engine::DateTime now) {
    data = Persistence::Load();
    const bool isNew = !data;
    if (isNew) data.emplace();

    // A save from the first run still says so, and has to be written once more.
    Claim(*data, FIRST_RUN);
    // This must be read before the next line overwrites it. The first run stores true and saves;
    // the second finds true, stores false and saves; the third finds false and writes only if a
    // default was missing.
    initialDataUpdated = isNew || GetData(FIRST_RUN);
    SetData(FIRST_RUN, isNew, false);
    // A player whose save is older than this key keeps the story that they began.
    InitializeData(UPDATE_STORY_VERSION, isNew);
    InitializeDefaults(std::move(systemLanguage), now);
    Claim(*data, CHALLENGE_RESET_TIME);
    Claim(*data, CHARACTER_PRESET);
    Claim(*data, BONUS_CHEST);
    Claim(*data, BONUS_GAME_HIGH_SCORE);

    if (!initialDataUpdated) return;
    engine::log::Info("Initial Data Update Saving...");
    Persistence::Save();
}

void Model::InitializeDefaults(std::string systemLanguage, engine::DateTime now) {
    using enum BodyPart;
    InitializeData(STORY_VERSION, DEFAULT_STORY_VERSION);
    InitializeData(UNLOCKED_LEVELS, {firstLevelId});
    InitializeData(PUZZLE_TUTORIALS, {});
    InitializeData(REDEEMED_LEVELS, {});
    InitializeData(DAILY_CHALLENGE_REWARDS, {});
    InitializeData(DAILY_CHALLENGE, DailyChallengeData(0, 0));
    InitializeData(COLLECTED_FRAGMENTS, {});
    InitializeData(MISSIONS, {});
    InitializeData(LEVEL_STARS, {});
    InitializeData(CURRENT_ARTEFACT, 0);
    InitializeData(LAST_COMPLETED_ARTEFACT, -1);
    InitializeData(GAME_TUTORIAL_STEP, 0);
    InitializeData(CHARACTER_STATE, {});
    InitializeData(UNLOCKED_CHARACTER_PARTS,
                   {{{Head, 0}, true}, {{LowerBody, 0}, true}, {{UpperBody, 0}, true}, {{Preset, 0}, true}});
    InitializeData(ARCADE, {});
    InitializeData(QUALITY_LEVEL, automaticQuality);
    InitializeData(SOUND, true);
    InitializeData(MUSIC, 1);
    InitializeData(VIBRATIONS, false);
    InitializeData(LAST_LEVEL_ORDER_COMPLETE, -1);
    InitializeData(LAST_LEVEL_ID_COMPLETE, -1);
    InitializeData(LAST_SHOWN_PROMO, -1);
    InitializeData(BONUS_CHESTS_OPENED, 0);
    InitializeData(PROGRESS_OPENED, false);
    // AddCurrency changes only currencies that have an entry, so a new one needs its starting
    // amount here, even if that is 0.
    InitializeData(CURRENCIES, {{CurrencyType::Battery, startingBatteries}, {CurrencyType::ArcadeToken, 0}});
    InitializeData(LAST_PROMO_TIME, now - std::chrono::days(1));
    InitializeData(LANGUAGE, std::move(systemLanguage));
    InitializeData(COMPLETED_ALTERNATIVE, {});
    InitializeData(ARCADE_TUTORIAL, true);
}

// References that GetData handed out into the table are invalid from here on. Later reads give
// defaults and later writes are ignored.
void Model::Close() {
    data.reset();
}

SaveValue* Model::Find(std::string_view key) {
    return data ? data->Find(key) : nullptr;
}

void Model::Store(std::string_view key, SaveValue value, bool save) {
    // Without a table the save is skipped as well, even if it was asked for.
    if (!data) return;
    data->Set(key, std::move(value));
    if (save) Persistence::Save();
}

int Model::GetCurrency(CurrencyType currencyType) {
    const Currencies& currencies = GetData(CURRENCIES);
    const auto found = currencies.find(currencyType);
    return found == currencies.end() ? 0 : found->second;
}

void Model::AddCurrency(CurrencyType currencyType, int amount, bool save) {
    Currencies& currencies = GetData(CURRENCIES);
    if (const auto found = currencies.find(currencyType); found != currencies.end()) {
        // The sum is made in 64 bits, so it cannot overflow before it is clamped to int. With a
        // balance of 10, an amount of -15 gives -5, which is stored as 0.
        found->second = std::max(0, engine::ClampToInt(std::int64_t(found->second) + amount));
    }
    if (save) Persistence::Save();
}

void Model::ChallengeRewardClaimed(int id) {
    std::vector<int>& claimed = GetData(DAILY_CHALLENGE_REWARDS);
    // This is the stored list itself, so the new id needs no SetData. A repeated claim adds
    // nothing but still saves.
    if (std::ranges::find(claimed, id) == claimed.end()) claimed.push_back(id);
    Persistence::Save();
}

}  // namespace orvex
