#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace bake {

/// One instrument's part in a sound.
struct Layer {
    /// The sox effects that make it, with its pitch and length filled in. Without any, `program` plays `notes`.
    std::string synth;
    bool stereo = false;
    int program = 0;
    std::string notes;
    /// Seconds from note to note, and how long the last one rings.
    float step = 0.08f;
    float length = 1;
    /// More sox effects.
    std::string then;

    float at = 0;
    /// In decibels. At 0 all layers are equally loud.
    float gain = 0;

    int times = 1;
    float every = 0.1f;
    /// Each repeat is this many semitones higher and decibels softer than the one before.
    float rise = 0;
    float fall = 0;
    /// By what share each repeat may stray in pitch, level and time.
    float vary = 0;
};

/// How one sound is made: of layers, or of a tune in ABC notation, which always loops.
struct Recipe {
    /// Below the sound folder, with no extension: "Sfx/unlock".
    std::filesystem::path name;
    /// Where it was written, for messages.
    std::string origin;

    std::vector<Layer> layers;
    std::string tune;
    /// The length of the loop in seconds; 0 for a sound that plays once.
    float loop = 0;
    /// Reverberation, from 0 to 100.
    float room = 20;

    /// Changes whenever the sound would.
    std::string Fingerprint() const;
};

/// Every sound that is written under a folder. A mistake throws, with its file and line.
std::vector<Recipe> ReadRecipes(const std::filesystem::path& folder);

}  // namespace bake
