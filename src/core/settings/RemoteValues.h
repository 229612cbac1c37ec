#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/settings/Tuning.h"
#include "platform/Json.h"

namespace orvex {

/// A row of a remote list of rewards.
struct RewardViewModel {
    /// A row of an unknown type is one battery.
    ChallengeReward ToChallengeReward() const;

    int id = 0;
    std::string rewardType;
    /// An amount, or the id of a skin.
    int value = 0;
};

/// The values of one fetch. A key that is absent, or whose value doesn't fit (which is logged), leaves its target
/// alone.
class RemoteValues {
public:
    explicit RemoteValues(platform::Json values) : values(std::move(values)) {}

    void SetConfigBool(bool& target, const std::string& key) const;
    /// -1 leaves the target alone too.
    void SetConfigInt(int& target, const std::string& key) const;
    void SetConfigFloat(float& target, const std::string& key) const;
    /// So does an empty text.
    void SetConfigString(std::string& target, const std::string& key) const;

    /// Takes an array, or a text that holds one. An empty one is ignored, and one of fewer rows than `needed` is
    /// logged. T is int, float, `Notification` or `RewardViewModel`.
    template <class T>
    void SetConfigList(std::vector<T>& list, const std::string& key, std::size_t needed = 1) const;

    /// Sets both, each from the first two of a list of integers, or neither if one of them can't be parsed.
    void SetChestRanges(engine::Vec2& batteries, engine::Vec2& tokens) const;

private:
    template <class T>
    void Set(T& target, const std::string& key, std::optional<T> keep) const;
    template <class T>
    std::vector<T> ParseList(const std::string& key) const;

    platform::Json values;
};

}  // namespace orvex
