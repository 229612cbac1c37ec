#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

namespace engine {

/// One sound as it should be heard at this moment.
struct Track {
    /// Stays the same from frame to frame, and is never used again.
    std::uint64_t id = 0;
    std::filesystem::path file;
    bool loop = false;
    bool paused = false;
    float gain = 1;
    float pitch = 1;
};

/// Where the mix goes. An output only listens: what plays, and for how long, never depends on it.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    /// Called every frame with all that is sounding. A new track starts; one that is left out stops.
    virtual void Present(std::span<const Track> tracks) = 0;
    /// Sets the device up afresh, for when another program may have had it.
    virtual void Reset() {}
};

/// Plays nothing.
class SilentOutput : public AudioOutput {
public:
    void Present(std::span<const Track>) override {}
};

/// Mixes into memory, as fast as it is asked to.
class LoopbackOutput : public AudioOutput {
public:
    /// The next stretch of the mix, as interleaved stereo.
    virtual std::vector<float> Render(int frames) = 0;
};

/// The machine's speakers; without any, a warning and a silent output.
std::unique_ptr<AudioOutput> OpenSpeakers();
std::unique_ptr<LoopbackOutput> OpenLoopback();

}  // namespace engine
