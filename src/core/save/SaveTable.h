#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/save/SaveRecords.h"
#include "engine/base/DateTime.h"

namespace orvex {

using SaveValue =
    std::variant<bool, int, float, std::string, engine::DateTime, CharacterState, DailyChallengeData, Currencies,
                 std::vector<int>, std::vector<FragmentData>, std::vector<MissionData>, std::vector<LevelStarsData>,
                 std::vector<CharacterPartData>, std::vector<ArcadeGameData>>;

/// The table that a save file holds.
///
/// An entry of the file stays as it was read until it is claimed, so what a later version of the game has saved is
/// written back unharmed.
class SaveTable {
public:
    SaveTable();
    /// Reads a save file. Throws if the bytes are no object graph, or its root is no table.
    explicit SaveTable(std::string_view bytes);
    SaveTable(SaveTable&&) noexcept;
    SaveTable& operator=(SaveTable&&) noexcept;
    ~SaveTable();

    std::string Serialize() const;

    /// Takes the file's entry for the key as a value of the example's type. If it is of another, it is logged and
    /// dropped.
    void Claim(std::string_view key, SaveValue example);

    /// The value that was claimed or set, or null. It keeps its address for as long as the table lives.
    SaveValue* Find(std::string_view key);
    void Set(std::string_view key, SaveValue value);

private:
    struct Source;

    std::map<std::string, SaveValue, std::less<>> values;
    std::unique_ptr<Source> source;
};

}  // namespace orvex
