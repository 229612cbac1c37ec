#pragma once

namespace engine {
template <class T>
class Class;
}

namespace orvex {

/// Which board of which puzzle game. By default, none.
struct PuzzleSettings {
    static void Describe(engine::Class<PuzzleSettings>& c);

    int puzzleId = -1;
    int difficultyId = -1;

    bool operator==(const PuzzleSettings&) const = default;
};

/// The base of every puzzle game's boards. Difficulty 0 is the tutorial.
struct PuzzleDifficultySetting {
    static void Describe(engine::Class<PuzzleDifficultySetting>& c);
    virtual ~PuzzleDifficultySetting() = default;

    int difficultyId = 0;
};

}  // namespace orvex
