#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/settings/Tuning.h"
#include "platform/Json.h"

namespace orvex {

/// A row of a remote list of rewards.
struct RewardViewModel {
    /// Gives the reward the row's kind, with the amount of a currency or the part of a skin. A kind that the game
    /// doesn't know leaves it as it was.
    void ProcessReward(Reward& reward) const;
    /// A row of an unknown type is one battery.
    Reward ToReward() const;
    ChallengeReward ToChallengeReward() const;

    int id = 0;
    std::string rewardType;
    /// An amount, or the id of a skin.
    int value = 0;
};

/// What a tuning value may be, both ends included. NaN lies in none.
template <class T>
struct Range {
    T least;
    T most;

    bool Holds(double value) const { return value >= double(least) && value <= double(most); }
};

/// The values of one fetch. A key that is absent, or whose value doesn't fit or lies out of its range (which is
/// logged), leaves its target alone.
class RemoteValues {
public:
    explicit RemoteValues(platform::Json values) : values(std::move(values)) {}

    void SetConfigBool(bool& target, const std::string& key) const;
    /// -1 leaves the target alone too.
    void SetConfigInt(int& target, const std::string& key, Range<int> range) const;
    void SetConfigFloat(float& target, const std::string& key, Range<float> range) const;
    /// So does an empty text.
    void SetConfigString(std::string& target, const std::string& key) const;

    /// Takes an array, or a text that holds one. An empty one is ignored, and one of fewer rows than `needed`, or with
    /// a row that `fits` refuses, is logged. T is int, float, `Notification` or `RewardViewModel`.
    template <class T>
    void SetConfigList(std::vector<T>& list, const std::string& key, std::size_t needed = 1,
                       bool (*fits)(const T&) = nullptr) const;

    /// Sets both, each from the first two of a list of integers within `range`, or neither if one of them can't be
    /// parsed.
    void SetChestRanges(engine::Vec2& batteries, engine::Vec2& tokens, Range<int> range) const;

private:
    /// The value of the key, unless it is absent, doesn't fit, or means `keep`.
    template <class T>
    std::optional<T> Get(const std::string& key, const T& keep) const;
    template <class T>
    std::vector<T> ParseList(const std::string& key) const;

    platform::Json values;
};

}  // namespace orvex
