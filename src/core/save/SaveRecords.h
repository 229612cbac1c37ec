#pragma once

#include <map>
#include <string>
#include <vector>

namespace engine {
template <class T>
class Class;
}

// The small records that the player's save is made of. The numbers of the enumerations are stored in it.
namespace orvex {

enum class BodyPart { Preset, Head, UpperBody, LowerBody };
enum class LevelType { Regular, Alternative, Boss, Challenge };
enum class CurrencyType { Battery, ArcadeToken };

using Currencies = std::map<CurrencyType, int>;

/// A fragment of an artefact that the player has picked up.
struct FragmentData {
    std::string id;
    int levelId = 0;
    bool used = false;  ///< Placed on the artefact.

    bool operator==(const FragmentData&) const = default;
};

struct MissionData {
    int id = 0;
    int actionCount = 0;
    bool claimed = false;

    bool operator==(const MissionData&) const = default;
};

/// One part of the robot, or a whole preset.
struct CharacterPart {
    static void Describe(engine::Class<CharacterPart>& c);

    BodyPart type = BodyPart::Preset;
    int id = 0;

    bool operator==(const CharacterPart&) const = default;
};

/// A part that the player owns.
struct CharacterPartData {
    CharacterPart part;
    bool isSeen = false;

    bool operator==(const CharacterPartData&) const = default;
};

/// The best result in a completed level.
struct LevelStarsData {
    int levelId = 0;
    int stars = 0;
    LevelType levelType = LevelType::Regular;

    bool operator==(const LevelStarsData&) const = default;
};

/// The active daily challenge and how far the player has come in it.
struct DailyChallengeData {
    DailyChallengeData() = default;
    DailyChallengeData(int id, int rewardId) : id(id), rewardId(rewardId) {}

    int id = 0;
    std::vector<std::string> completedItems;
    bool claimed = false;
    int rewardId = 0;

    bool operator==(const DailyChallengeData&) const = default;
};

struct ArcadeGameData {
    int gameId = 0;
    int lastCompletedDifficulty = 0;  ///< -1 for none yet.
    int lastRedeemedPack = 0;

    bool operator==(const ArcadeGameData&) const = default;
};

/// The robot's look.
struct CharacterState {
    static void Describe(engine::Class<CharacterState>& c);

    int headId = 0;
    int upperBodyId = 0;
    int lowerBodyId = 0;
    int primaryColorId = 0;
    int secondaryColorId = 0;

    bool operator==(const CharacterState&) const = default;
};

}  // namespace orvex
