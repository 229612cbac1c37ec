#pragma once

#include <cstddef>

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
    /// Of both ids. Nothing keeps it.
    std::size_t GetHashCode() const;
};

/// The base of every puzzle game's boards. Difficulty 0 is the tutorial.
struct PuzzleDifficultySetting {
    static void Describe(engine::Class<PuzzleDifficultySetting>& c);
    virtual ~PuzzleDifficultySetting() = default;

    /// Varies a board in place before it is played, as a puzzle's own copy. The base leaves it alone.
    virtual void Modify() {}

    int difficultyId = 0;
};

}  // namespace orvex
