/*
 * Builds sine tones of known loudness to prove the loudness and click meters, then measures the
 * rendered wave of each recipe with the same meters. The click check treats a wave as a ring whose
 * end runs on into its start. Whether a recipe loops decides which level and which check of its
 * ends apply.
 */
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "Render.h"
#include "engine/assets/Assets.h"

namespace bake {
namespace {

/// How sharply the wave bends at a frame. A click is a bend that stands out from those around it.
float Bend(const Wave& wave, std::ptrdiff_t frame) {
    // Adding the size before the remainder lets frame -1 mean the last one: in 100 frames, (-1 +
    // 100) % 100 is 99.
    const auto at = [&](std::ptrdiff_t i) { return wave[(i + wave.size()) % wave.size()]; };
    return glm::length(at(frame - 1) - 2.0f * at(frame) + at(frame + 1));
}

bool ClicksWhereItJoins(const Wave& wave) {
    float around = 0;
    // Bends at frames -1 and 0 reach across the join, so they are kept out of the surroundings
    // that they are compared with.
    for (std::ptrdiff_t i = 2; i < static_cast<std::ptrdiff_t>(Frames(0.005)); ++i) {
        around = std::max({around, Bend(wave, i), Bend(wave, -1 - i)});
    }
    return std::max(Bend(wave, -1), Bend(wave, 0)) > 1.5f * around;
}

Wave Tone(double hertz, double seconds) {
    Wave wave;
    for (std::size_t i = 0; i < Frames(seconds); ++i) {
        wave.emplace_back(static_cast<float>(std::sin(2 * std::numbers::pi * hertz * i / sampleRate)));
    }
    return wave;
}

TEST(ShippedSoundsTest, TheMetersReadKnownTonesRightly) {
    EXPECT_NEAR(Loudness(Tone(997, 2), 1), 0, 0.1);
    // A tenth of a second of tone in a one-second window holds a tenth of the energy, which is 10
    // dB less.
    EXPECT_NEAR(Loudness(Tone(997, 0.1), 1), -10, 0.1);
    EXPECT_FALSE(ClicksWhereItJoins(Tone(200, 1)));
    // 200.04 cycles stop a little way up the next wave, so the return to the start is a jump.
    EXPECT_TRUE(ClicksWhereItJoins(Tone(200, 1.0002)));
}

TEST(ShippedSoundsTest, AllAreEvenlyLoudAndNeitherClipNorClick) {
    const std::vector<std::filesystem::path> folders = engine::Assets::ProgramFolders();
    const std::vector<Recipe> recipes = ReadRecipes(folders.front() / "Sound");
    ASSERT_FALSE(recipes.empty());
    for (const Recipe& recipe : recipes) {
        SCOPED_TRACE(recipe.origin);
        const Wave wave = ReadWave((folders.back() / "Sound" / recipe.name) += engine::SoundFile::extension);
        const bool loops = recipe.loop > 0 || !recipe.tune.empty();
        const Level level = loops ? loopLevel : effectLevel;

        EXPECT_NEAR(Loudness(wave, level.seconds), level.loudness, 2);
        EXPECT_LT(ToDecibels(Peak(wave)), -1);
        if (loops) {
            EXPECT_FALSE(ClicksWhereItJoins(wave));
        } else {
            // An effect is not joined to itself, so it must begin and end near silence instead.
            EXPECT_LT(Peak({wave.front(), wave.back()}), 0.001f);
        }
        // Music and ambience are heard for minutes on end.
        if (!recipe.tune.empty() || recipe.name.parent_path() != "Sfx") {
            EXPECT_GE(wave.size(), Frames(40));
        }
    }
}

}  // namespace
}  // namespace bake
