/*
 * Reads 16-bit samples through libsndfile. A file with another rate or channel count than the
 * baked one is closed again, and then reads as empty.
 */
#include "engine/audio/SoundFile.h"

#include <sndfile.h>

namespace engine {

SoundFile::SoundFile(const std::filesystem::path& path) : file(nullptr, sf_close) {
    SF_INFO info{};
    file.reset(sf_open(path.c_str(), SFM_READ, &info));
    if (info.samplerate != sampleRate || info.channels != channels) file.reset();
    // A frame holds one sample for each channel, so 44100 frames last 1 second.
    if (file) length = static_cast<float>(info.frames) / sampleRate;
}

std::size_t SoundFile::Read(std::span<short> samples) {
    return file ? static_cast<std::size_t>(sf_read_short(file.get(), samples.data(), std::ssize(samples))) : 0;
}

void SoundFile::Rewind() {
    if (file) sf_seek(file.get(), 0, SEEK_SET);
}

}  // namespace engine
