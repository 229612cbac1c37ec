/*
 * Reads typed values out of one fetched JSON document into targets that already hold defaults.
 * Each setter catches JsonError itself, so a bad key doesn't stop the setters called after it.
 * Numbers and texts go through Get, which filters out the value that means "not set". Lists go
 * through ParseList, which throws on a bad entry, and they are checked in full before they replace
 * anything. Reward rows are read as RewardViewModel and converted when the caller asks.
 */
#include "core/settings/RemoteValues.h"

#include <algorithm>
#include <map>

#include "engine/base/Log.h"

namespace orvex {
namespace {

namespace log = engine::log;
using platform::Json;
using platform::JsonError;

const std::map<std::string_view, RewardType> currencyNames = {{"Battery", RewardType::Battery},
                                                              {"Token", RewardType::ArcadeToken}};
const std::map<std::string_view, BodyPart> skinNames = {{"SkinPreset", BodyPart::Preset},
                                                        {"SkinHead", BodyPart::Head},
                                                        {"SkinUpperBody", BodyPart::UpperBody},
                                                        {"SkinLowerBody", BodyPart::LowerBody}};

template <class T>
void ReadRow(const Json& row, T& number) {
    number = row.As<T>();
}

// Each absent field takes the default given here, so a currency row without a value pays 0.
void ReadRow(const Json& row, RewardViewModel& reward) {
    reward = {row["id"].Or(0), row["rewardType"].Or<std::string>(""), row["value"].Or(0)};
}

void ReadRow(const Json& row, Notification& notification) {
    notification = {row["name"].Or<std::string>(""), row["id"].Or(0), row["hours"].Or(0.0),
                    row["iconId"].Or<std::string>("")};
}

// No entries at all is refused without a warning, because an absent key also ends up as an empty
// list. If 2 are needed, 1 entry is logged and refused, and 3 are accepted.
bool IsEnough(std::size_t count, std::size_t needed, const std::string& key) {
    if (count > 0 && count < needed) log::Warning("Remote {} is ignored: it has {} of {} entries", key, count, needed);
    return count > 0 && count >= needed;
}

template <class T>
bool IsWithin(T value, Range<T> range, const std::string& key) {
    if (range.Holds(value)) return true;
    log::Warning("Remote {} is ignored: {} is not within {} to {}", key, value, range.least, range.most);
    return false;
}

}  // namespace

// A row of SkinHead with value 4 gives a skin reward for head 4 and leaves the amount alone. A
// Token row with value 4 sets the amount and leaves the skin alone.
void RewardViewModel::ProcessReward(Reward& reward) const {
    if (const auto currency = currencyNames.find(rewardType); currency != currencyNames.end()) {
        reward.rewardType = currency->second;
        reward.amount = value;
    } else if (const auto skin = skinNames.find(rewardType); skin != skinNames.end()) {
        reward.rewardType = RewardType::Skin;
        reward.skinReward = {skin->second, value};
    }
}

Reward RewardViewModel::ToReward() const {
    Reward reward;
    ProcessReward(reward);
    return reward;
}

ChallengeReward RewardViewModel::ToChallengeReward() const {
    ChallengeReward reward;
    reward.id = id;
    ProcessReward(reward);
    return reward;
}

template <class T>
std::optional<T> RemoteValues::Get(const std::string& key, const T& keep) const {
    try {
        if (const Json value = values[key]; !value.IsNull()) {
            if (T read = value.As<T>(); read != keep) return read;
        }
    } catch (const JsonError& error) {
        log::Warning("Remote {} is ignored: {}", key, error.what());
    }
    return std::nullopt;
}

// Doesn't use Get, since neither true nor false could be spared to mean "not set".
void RemoteValues::SetConfigBool(bool& target, const std::string& key) const {
    try {
        target = values[key].Or(target);
    } catch (const JsonError& error) {
        log::Warning("Remote {} is ignored: {}", key, error.what());
    }
}

void RemoteValues::SetConfigInt(int& target, const std::string& key, Range<int> range) const {
    // -1 is dropped before the range is tested, so a level order can't be set to -1 remotely
    // although its range includes it.
    if (const auto value = Get<int>(key, -1); value && IsWithin(*value, range, key)) target = *value;
}

void RemoteValues::SetConfigFloat(float& target, const std::string& key, Range<float> range) const {
    if (const auto value = Get<float>(key, -1); value && IsWithin(*value, range, key)) target = *value;
}

void RemoteValues::SetConfigString(std::string& target, const std::string& key) const {
    if (auto value = Get<std::string>(key, "")) target = std::move(*value);
}

template <class T>
std::vector<T> RemoteValues::ParseList(const std::string& key) const {
    Json array = values[key];
    if (array.IsText()) {
        const auto text = array.As<std::string>();
        // Empty text becomes a null value instead of going to the parser.
        array = text.empty() ? Json() : Json::Parse(text);
    }
    std::vector<T> list;
    for (const Json& row : array.Items()) {
        // One null entry throws, so the caller's catch refuses the whole list.
        if (row.IsNull()) throw JsonError("An entry is null");
        ReadRow(row, list.emplace_back());
    }
    return list;
}

template <class T>
void RemoteValues::SetConfigList(std::vector<T>& list, const std::string& key, std::size_t needed,
                                 bool (*fits)(const T&)) const {
    try {
        std::vector<T> parsed = ParseList<T>(key);
        if (!IsEnough(parsed.size(), needed, key)) return;
        if (fits && !std::ranges::all_of(parsed, fits)) {
            return log::Warning("Remote {} is ignored: an entry is out of range", key);
        }
        // Comes after every check, so a refused list leaves the old one whole.
        list = std::move(parsed);
    } catch (const JsonError& error) {
        log::Warning("Error parsing {} JSON: {}", key, error.what());
    }
}

// The template's body is in this file, so other files can link only to the types instantiated
// here. A new row type needs a line here, and a ReadRow overload unless As can read it directly.
template void RemoteValues::SetConfigList(std::vector<int>&, const std::string&, std::size_t,
                                          bool (*)(const int&)) const;
template void RemoteValues::SetConfigList(std::vector<float>&, const std::string&, std::size_t,
                                          bool (*)(const float&)) const;
template void RemoteValues::SetConfigList(std::vector<Notification>&, const std::string&, std::size_t,
                                          bool (*)(const Notification&)) const;
template void RemoteValues::SetConfigList(std::vector<RewardViewModel>&, const std::string&, std::size_t,
                                          bool (*)(const RewardViewModel&)) const;

void RemoteValues::SetChestRanges(engine::Vec2& batteries, engine::Vec2& tokens, Range<int> range) const {
    const auto rangeOr = [&](const std::string& key, engine::Vec2 kept) {
        const std::vector<int> bounds = ParseList<int>(key);
        // The count is tested first, which keeps the two index reads inside the list. Entries
        // after the second are ignored.
        if (!IsEnough(bounds.size(), 2, key) || !IsWithin(bounds[0], range, key) || !IsWithin(bounds[1], range, key)) {
            return kept;
        }
        return engine::Vec2(bounds[0], bounds[1]);
    };
    try {
        // Held back until the tokens have parsed: assigned at once, the batteries would stay
        // changed when the second list throws. A list that is merely short or out of range keeps
        // its old value without affecting the other.
        const engine::Vec2 newBatteries = rangeOr("chestBatteryRange", batteries);
        tokens = rangeOr("chestTokenRange", tokens);
        batteries = newBatteries;
    } catch (const JsonError& error) {
        log::Info("{}", error.what());
    }
}

}  // namespace orvex
