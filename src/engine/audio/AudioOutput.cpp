#include "engine/audio/AudioOutput.h"

#include <algorithm>
#include <array>
#include <map>
#include <stdexcept>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include "engine/audio/SoundFile.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

// A stream starts with little and reads ahead over the next frames, until it could play on through a scene load.
constexpr int chunkFrames = SoundFile::sampleRate / 4;
constexpr int chunksAhead = 12;
constexpr int framesToFallSilent = 3;

/// A file that is fed to an OpenAL source while it plays, so that music costs no more than a click.
class Stream {
public:
    explicit Stream(const Track& track) : file(track.file), loop(track.loop) { alGenSources(1, &source); }
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;

    ~Stream() {
        alSourceStop(source);
        DropPlayedChunks();
        alDeleteSources(1, &source);
    }

    void Follow(const Track& track) {
        alSourcef(source, AL_GAIN, track.gain);
        alSourcef(source, AL_PITCH, track.pitch);
        // Asked first: a source that ran dry between the two would play its old chunks again.
        const bool playing = Get(AL_SOURCE_STATE) == AL_PLAYING;
        DropPlayedChunks();
        if (Get(AL_BUFFERS_QUEUED) < chunksAhead) QueueChunk();

        if (playing && track.paused) alSourcePause(source);
        if (!playing && !track.paused && Get(AL_BUFFERS_QUEUED) > 0) alSourcePlay(source);
    }

    /// Stopping in mid-wave clicks, while a change of gain is smoothed. True once that has had time to work.
    bool Silence() {
        alSourcef(source, AL_GAIN, 0);
        return ++silentFrames > framesToFallSilent;
    }

private:
    ALint Get(ALenum property) const {
        ALint value = 0;
        alGetSourcei(source, property, &value);
        return value;
    }

    void DropPlayedChunks() {
        for (int played = Get(AL_BUFFERS_PROCESSED); played > 0; --played) {
            ALuint chunk = 0;
            alSourceUnqueueBuffers(source, 1, &chunk);
            alDeleteBuffers(1, &chunk);
        }
    }

    void QueueChunk() {
        std::array<short, chunkFrames * SoundFile::channels> samples;
        std::size_t count = file.Read(samples);
        while (loop && count < samples.size()) {
            file.Rewind();
            const std::size_t more = file.Read(std::span(samples).subspan(count));
            if (more == 0) break;
            count += more;
        }
        if (count == 0) return;

        ALuint chunk = 0;
        alGenBuffers(1, &chunk);
        alBufferData(chunk, AL_FORMAT_STEREO16, samples.data(), static_cast<ALsizei>(count * sizeof(short)),
                     SoundFile::sampleRate);
        alSourceQueueBuffers(source, 1, &chunk);
    }

    SoundFile file;
    bool loop;
    int silentFrames = 0;
    ALuint source = 0;
};

/// An OpenAL device with a stream for each track. OpenAL has one current context, so one lives at a time.
class Device {
public:
    Device(ALCdevice* opened, const ALCint* attributes)
        : device(opened), context(opened ? alcCreateContext(opened, attributes) : nullptr) {
        if (context) alcMakeContextCurrent(context);
    }
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    ~Device() {
        streams.clear();
        if (context) {
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device) alcCloseDevice(device);
    }

    bool IsOpen() const { return context != nullptr; }
    ALCdevice* Handle() const { return device; }

    void Present(std::span<const Track> tracks) {
        for (const Track& track : tracks) streams.try_emplace(track.id, track).first->second.Follow(track);
        for (auto stream = streams.begin(); stream != streams.end();) {
            const bool wanted = std::ranges::find(tracks, stream->first, &Track::id) != tracks.end();
            stream = !wanted && stream->second.Silence() ? streams.erase(stream) : std::next(stream);
        }
    }

private:
    ALCdevice* device;
    ALCcontext* context;
    std::map<std::uint64_t, Stream> streams;
};

/// On a machine with no sound card ALSA prints a page of complaints, where one warning of ours will do.
ALCdevice* OpenDefaultDeviceQuietly() {
    const int errorStream = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    dup2(errorStream, STDERR_FILENO);
    close(nowhere);
    close(errorStream);
    return device;
}

class Speakers : public AudioOutput {
public:
    void Present(std::span<const Track> tracks) override { device.Present(tracks); }
    void Reset() override { alcResetDeviceSOFT(device.Handle(), nullptr); }

    Device device{OpenDefaultDeviceQuietly(), nullptr};
};

class Loopback : public LoopbackOutput {
public:
    void Present(std::span<const Track> tracks) override { device.Present(tracks); }

    std::vector<float> Render(int frames) override {
        std::vector<float> samples(static_cast<std::size_t>(frames) * SoundFile::channels);
        alcRenderSamplesSOFT(device.Handle(), samples.data(), frames);
        return samples;
    }

    static constexpr ALCint format[] = {ALC_FREQUENCY,
                                        SoundFile::sampleRate,
                                        ALC_FORMAT_CHANNELS_SOFT,
                                        ALC_STEREO_SOFT,
                                        ALC_FORMAT_TYPE_SOFT,
                                        ALC_FLOAT_SOFT,
                                        0};
    Device device{alcLoopbackOpenDeviceSOFT(nullptr), format};
};

}  // namespace

std::unique_ptr<AudioOutput> OpenSpeakers() {
    auto speakers = std::make_unique<Speakers>();
    if (speakers->device.IsOpen()) return speakers;
    log::Warning("No audio device was found: the game will be silent");
    return std::make_unique<SilentOutput>();
}

std::unique_ptr<LoopbackOutput> OpenLoopback() {
    auto loopback = std::make_unique<Loopback>();
    if (!loopback->device.IsOpen()) throw std::runtime_error("OpenAL has no loopback device");
    return loopback;
}

}  // namespace engine
