#pragma once

#include <cstddef>
#include <filesystem>
#include <vector>

#include "engine/audio/SoundFile.h"
#include "engine/math/Math.h"

namespace bake {

/// A whole sound in memory: the left and right sample of each frame.
using Wave = std::vector<engine::Vec2>;

constexpr int sampleRate = engine::SoundFile::sampleRate;

std::size_t Frames(double seconds);
float FromDecibels(float decibels);
float ToDecibels(float gain);

/// Reads a mono or stereo file. These two throw when they cannot.
Wave ReadWave(const std::filesystem::path& path);
void WriteWave(const Wave& wave, const std::filesystem::path& path);

/// Adds `part` from the frame `start` on, played at `speed`. The wave grows as it needs to.
void Mix(Wave& wave, const Wave& part, std::size_t start, float gain, float speed = 1);
void Scale(Wave& wave, float gain);
/// Rounds off the first and the last so many frames, so that neither end clicks.
void FadeEnds(Wave& wave, std::size_t in, std::size_t out);
/// Drops the end from where it has died away.
void TrimTail(Wave& wave);
/// A loop of that length: whatever rings on past its end is heard over its start, as it would be the second time round.
Wave Fold(const Wave& wave, std::size_t frames);

float Peak(const Wave& wave);
/// How loud the loudest stretch of that many seconds seems, in LUFS: with the weighting of ITU-R BS.1770.
float Loudness(const Wave& wave, double seconds);

}  // namespace bake
