#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <span>

struct sf_private_tag;

namespace engine {

/// A baked sound, open for reading a piece at a time.
class SoundFile {
public:
    /// Every sound is baked like this, and mixed like this too.
    static constexpr int sampleRate = 44100;
    static constexpr int channels = 2;
    static constexpr const char* extension = ".flac";

    explicit SoundFile(const std::filesystem::path& path);

    /// In seconds; 0 for a file that is missing or is no baked sound.
    float Length() const { return length; }
    /// Fills `samples` with interleaved channels, and returns how many it read: fewer at the end of the file.
    std::size_t Read(std::span<short> samples);
    void Rewind();

private:
    std::unique_ptr<sf_private_tag, int (*)(sf_private_tag*)> file;
    float length = 0;
};

}  // namespace engine
