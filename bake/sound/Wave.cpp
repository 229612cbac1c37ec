/*
 * Holds the arithmetic on waves and their reading and writing through libsndfile. Lengths are
 * counted in frames, which Frames works out from seconds, and gains are plain factors, which
 * FromDecibels works out from decibels. Most functions change the wave in place; Fold returns a
 * new one, because its result has another length and is summed from several places. Peak and
 * Loudness only measure, and a caller turns what they find into a gain for Scale.
 */
#include "Wave.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

#include <fmt/core.h>
#include <sndfile.h>

namespace bake {
namespace {

using engine::Vec2;

constexpr float diedAway = -54;  // decibels under the peak

auto Open(const std::filesystem::path& path, int mode, SF_INFO& info) {
    // The pointer carries sf_close with it, so the file is closed on every way out, also when
    // reading or writing throws.
    std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> file(sf_open(path.c_str(), mode, &info), sf_close);
    if (!file) throw std::runtime_error(fmt::format("cannot open {}", path.string()));
    return file;
}

float Magnitude(Vec2 frame) {
    return std::max(std::abs(frame.x), std::abs(frame.y));
}

struct Biquad {
    double b0, b1, b2, a1, a2;
    glm::dvec2 first{0}, second{0};

    glm::dvec2 operator()(glm::dvec2 in) {
        // One step of a filter on both channels at once. `first` has to be updated before
        // `second`, because it needs the old value. The state carries over from frame to frame, so
        // each wave needs a fresh filter.
        const glm::dvec2 out = b0 * in + first;
        first = b1 * in - a1 * out + second;
        second = b2 * in - a2 * out;
        return out;
    }
};

}  // namespace

std::size_t Frames(double seconds) {
    // Negative times count as 0, which lets a repeat stray to before the start of the sound. 0.001
    // s is 44.1 and rounds to 44 frames.
    return static_cast<std::size_t>(std::llround(std::max(seconds, 0.0) * sampleRate));
}

float FromDecibels(float decibels) {
    return std::pow(10.0f, decibels / 20);
}

float ToDecibels(float gain) {
    return 20 * std::log10(gain);
}

Wave ReadWave(const std::filesystem::path& path) {
    SF_INFO info{};
    const auto file = Open(path, SFM_READ, info);
    std::vector<float> samples(info.frames * info.channels);
    Wave wave(sf_readf_float(file.get(), samples.data(), info.frames));
    for (std::size_t i = 0; i < wave.size(); ++i) {
        // Takes the first and the last sample of each frame: for stereo 2i and 2i + 1, for mono
        // the same sample twice.
        wave[i] = {samples[i * info.channels], samples[(i + 1) * info.channels - 1]};
    }
    return wave;
}

void WriteWave(const Wave& wave, const std::filesystem::path& path) {
    const int format =
        path.extension() == ".wav" ? SF_FORMAT_WAV | SF_FORMAT_PCM_32 : SF_FORMAT_FLAC | SF_FORMAT_PCM_16;
    SF_INFO info{.samplerate = sampleRate, .channels = engine::SoundFile::channels, .format = format};
    // at(0) throws on an empty wave. The frames are handed over as one run of interleaved floats,
    // and the file is closed once this condition has been evaluated.
    if (sf_writef_float(Open(path, SFM_WRITE, info).get(), &wave.at(0).x, std::ssize(wave)) != std::ssize(wave)) {
        throw std::runtime_error(fmt::format("cannot write {}", path.string()));
    }
}

void Mix(Wave& wave, const Wave& part, std::size_t start, float gain, float speed) {
    // At speed 2, 100 frames fill 50, and frame 10 is read from position 20. At speed 0.5, frame 5
    // is read from 2.5, halfway between its neighbours.
    const auto frames = static_cast<std::size_t>(static_cast<double>(part.size()) / speed);
    wave.resize(std::max(wave.size(), start + frames), Vec2(0));
    for (std::size_t i = 0; i < frames; ++i) {
        const double position = static_cast<double>(i) * speed;
        const auto before = static_cast<std::size_t>(position);
        // The last frame has no successor, so it is blended with itself.
        const std::size_t after = std::min(before + 1, part.size() - 1);
        wave[start + i] += gain * glm::mix(part[before], part[after], static_cast<float>(position - before));
    }
}

void Scale(Wave& wave, float gain) {
    for (Vec2& frame : wave) frame *= gain;
}

void FadeEnds(Wave& wave, std::size_t in, std::size_t out) {
    const auto rise = [](std::size_t i, std::size_t frames) { return glm::smoothstep<float>(0, frames, i); };
    // The outermost frame becomes 0. A fade longer than the wave isn't shortened, so such a wave
    // doesn't reach its full level. With 0 frames the loop is skipped and the end stays as it was.
    for (std::size_t i = 0; i < std::min(in, wave.size()); ++i) wave[i] *= rise(i, in);
    for (std::size_t i = 0; i < std::min(out, wave.size()); ++i) wave[wave.size() - 1 - i] *= rise(i, out);
}

void TrimTail(Wave& wave) {
    // About 0.002 of the peak. In a silent wave this is 0, which nothing lies below, so no frame
    // is dropped.
    const float floor = Peak(wave) * FromDecibels(diedAway);
    while (!wave.empty() && Magnitude(wave.back()) < floor) wave.pop_back();
}

Wave Fold(const Wave& wave, std::size_t frames) {
    Wave loop(frames, Vec2(0));
    // With a loop of 100 frames, frame 130 is added to frame 30. `frames` must be above 0 unless
    // the wave is empty.
    for (std::size_t i = 0; i < wave.size(); ++i) loop[i % frames] += wave[i];
    return loop;
}

float Peak(const Wave& wave) {
    float peak = 0;
    for (const Vec2 frame : wave) peak = std::max(peak, Magnitude(frame));
    return peak;
}

float Loudness(const Wave& wave, double seconds) {
    static_assert(sampleRate == 44100, "the filters are worked out for this rate");
    Biquad head{1.5308412300503478, -2.6509799951547297, 1.1690790799215869, -1.6636551132560204, 0.7125954280732254};
    Biquad lowCut{1, -2, 1, -1.9891696736297957, 0.9891990357870394};
    constexpr double offset = -0.691;

    // A ring of the latest frames' energies, so `energy` is a running sum that needs one
    // subtraction and one addition a frame. It starts as silence and the mean is over the whole
    // window, so a steady sound that fills half of it measures about 3 dB lower.
    std::vector<double> window(Frames(seconds), 0);
    double energy = 0;
    double most = 0;
    for (std::size_t i = 0; i < wave.size(); ++i) {
        const glm::dvec2 heard = lowCut(head(wave[i]));
        double& slot = window[i % window.size()];
        energy -= slot;
        slot = glm::dot(heard, heard);
        energy += slot;
        most = std::max(most, energy);
    }
    return static_cast<float>(offset + 10 * std::log10(most / static_cast<double>(window.size())));
}

}  // namespace bake
