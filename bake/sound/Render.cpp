/*
 * Makes the finished wave of one recipe. A tune is performed whole, while layers are synthesized
 * or played one by one, brought to a common loudness and mixed with their repeats into one wave.
 * That wave then gets silence for the reverb to ring into, and is either folded into a loop or
 * trimmed and faded. The final gain comes last, since each step before it changes the level. The
 * random straying is seeded from the sound's name, so the same recipe strays alike in every bake.
 */
#include "Render.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/base/Hash.h"

namespace bake {
namespace {

constexpr double attackSeconds = 0.001;
constexpr double releaseSeconds = 0.02;
constexpr float reverbSeconds = 4;
constexpr float semitonesPerOctave = 12;
// A `vary` of 1 would move a repeat by this many decibels either way.
constexpr float variedDecibels = 12;

float GainToReach(Level level, const Wave& wave) {
    // Silence has no loudness to scale from: the logarithm would be minus infinity and the gain
    // infinite.
    if (!(Peak(wave) > 0)) throw std::runtime_error("it makes no sound");
    return FromDecibels(level.loudness - Loudness(wave, level.seconds));
}

Wave PlayNotes(const Layer& layer, const Studio& studio) {
    // A step is written as a quaver, and the pedal is held down until the ringing is over.
    const std::string head =
        fmt::format("X:1\nM:none\nL:1/8\nQ:1/4={:.0f}\nK:C\n%%MIDI program {}\n", 30 / layer.step, layer.program);
    // With a step of 0.08 and a length of 1 the tempo is 375 crotchets a minute, so a quaver lasts
    // 0.08 s, and 13 quavers of rest cover the ringing.
    const float rests = std::ceil(layer.length / layer.step);
    auto [wave, seconds] = studio.Perform(
        fmt::format("{}%%MIDI beat 96 96 96 1\n%%MIDI control 64 127\n{} z{:.0f}\n", head, layer.notes, rests));
    // Takes the whole rests off again and adds the exact length, here 1 s in place of 1.04 s.
    wave.resize(Frames(seconds - rests * layer.step + layer.length), engine::Vec2(0));
    FadeEnds(wave, 0, Frames(layer.length));
    return wave;
}

void AddLayer(Wave& mix, const Layer& layer, std::uint64_t seed, const Studio& studio) {
    Wave wave = layer.synth.empty() ? PlayNotes(layer, studio) : studio.Synthesize(layer.synth, layer.stereo);
    if (!layer.then.empty()) wave = studio.Process(std::move(wave), layer.then);
    FadeEnds(wave, Frames(attackSeconds), Frames(attackSeconds));
    Scale(wave, GainToReach(effectLevel, wave));

    // Each call moves the seed on, so time, level and pitch stray independently. Reordering the
    // three calls below would change how existing sounds come out.
    const auto stray = [&] {
        seed = engine::Hash(seed, 0);
        return layer.vary * (2 * engine::HashToUnit(seed) - 1);
    };
    for (float repeat = 0; repeat < layer.times; ++repeat) {
        const float start = layer.at + (repeat + stray()) * layer.every;
        const float gain = FromDecibels(layer.gain - repeat * layer.fall + stray() * variedDecibels);
        // Pitch is raised by playing faster: a rise of 12 makes the first repeat run at speed 2,
        // an octave up and half as long.
        const float speed = std::exp2(repeat * layer.rise / semitonesPerOctave + stray());
        Mix(mix, wave, Frames(start), gain, speed);
    }
}

}  // namespace

Wave Render(const Recipe& recipe, const Studio& studio) {
    auto [wave, loop] = recipe.tune.empty() ? Studio::Performance{{}, recipe.loop} : studio.Perform(recipe.tune);
    std::uint64_t seed = engine::Hash(0, recipe.name.filename().string());
    for (const Layer& layer : recipe.layers) AddLayer(wave, layer, ++seed, studio);

    // Speakers can't play what the high-pass takes out, but it would use up the room under the peak limit.
    wave = studio.Process(std::move(wave), fmt::format("pad 0 {0} highpass 40 reverb {1} 60 {1} 100 8 {2}",
                                                       reverbSeconds, recipe.room, recipe.room / 10 - 10));
    // A loop gets no fades, as its end runs on into its start; Fold lays the reverb's tail over
    // the beginning.
    if (loop > 0) {
        wave = Fold(wave, Frames(loop));
    } else {
        TrimTail(wave);
        FadeEnds(wave, Frames(attackSeconds), Frames(releaseSeconds));
    }
    // The smaller gain wins. At a peak of 0.5 the limit allows a gain of about 1.68, however soft
    // the sound still is.
    Scale(wave, std::min(GainToReach(loop > 0 ? loopLevel : effectLevel, wave), FromDecibels(peakLimit) / Peak(wave)));
    return wave;
}

}  // namespace bake
