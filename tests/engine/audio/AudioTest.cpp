/*
 * Measures sound by pitch: each clip is a pure sine tone written to disk, played through the
 * engine and drawn back out of a loopback output, where the strength of a tone tells which clip is
 * heard and how loud. Listen alternates one game step with one frame of rendered sound, so the two
 * advance together. Tests that call Render directly let the sound run on with no game step. The
 * last test uses none of this and opens the speakers in a child process.
 */
#include <cmath>
#include <cstdlib>

#include <gmock/gmock.h>
#include <sndfile.h>

#include "engine/app/Application.h"
#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/audio/PlaylistPlayer.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Object.h"
#include "support/LogCapture.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

constexpr int rate = SoundFile::sampleRate;
// At a quarter of full scale, four tones can sound at once without clipping.
constexpr float toneLevel = 0.25f;

/// The left channel of a stretch of the mix.
struct Recording {
    /// How much of a test tone at that pitch is in it: 1 for one at full volume.
    float Level(double hertz) const {
        // Correlates with both a cosine and a sine, so the phase at which the recording starts
        // doesn't matter. A tone of amplitude A over n samples gives a sum of length A * n / 2,
        // hence the factor 2 and the division. A tone that fades evenly reads as its average. The
        // recording must not be empty.
        glm::dvec2 sum(0);
        for (std::size_t i = 0; i < samples.size(); ++i) {
            const double angle = 2 * std::numbers::pi * hertz * i / rate;
            sum += glm::dvec2(std::cos(angle), std::sin(angle)) * double(samples[i]);
        }
        return static_cast<float>(2 * glm::length(sum) / samples.size() / toneLevel);
    }

    float LargestJump() const {
        float jump = 0;
        for (std::size_t i = 1; i < samples.size(); ++i) jump = std::max(jump, std::abs(samples[i] - samples[i - 1]));
        return jump;
    }

    std::vector<float> samples;
};

MATCHER_P(About, level, "") {
    return std::abs(arg - level) < 0.03f;
}

class AudioTest : public support::WorldTest {
protected:
    AudioTest() {
        WriteTone("low", 200, 3);
        WriteTone("high", 1000, 3);
        WriteTone("blip", 500, 0.1);
    }

    void WriteTone(const std::string& name, double hertz, double seconds) {
        std::vector<float> samples;
        for (int i = 0; i < std::lround(seconds * rate); ++i) {
            samples.insert(samples.end(), 2, toneLevel * std::sin(2 * std::numbers::pi * hertz * i / rate));
        }
        create_directories(content.Path() / "Sound");
        SF_INFO info{.samplerate = rate, .channels = 2, .format = SF_FORMAT_FLAC | SF_FORMAT_PCM_16};
        SNDFILE* file = sf_open((content.Path() / "Sound" / (name + ".flac")).c_str(), SFM_WRITE, &info);
        // The count is of single samples, two to a frame, as sf_write_float takes items and not
        // frames.
        sf_write_float(file, samples.data(), std::ssize(samples));
        sf_close(file);
    }

    SoundGroup& Group(const std::vector<std::string>& clips, SoundGroup::Settings settings = {}) {
        for (const std::string& clip : clips) settings.variations.push_back(The<Assets>().Load<Clip>(clip));
        // Reads the first name unchecked, so clips must hold at least one.
        return audio.AddGroup(clips[0], settings);
    }

    PlaylistPlayer& Player(const std::string& fields) {
        return *Load("PlaylistPlayer: " + fields).Get<PlaylistPlayer>();
    }

    Recording Listen(float seconds) {
        Recording recording;
        for (int frame = 0; frame < RoundToInt(seconds / frameSeconds); ++frame) {
            Step();
            const std::vector<float> mix = output->Render(RoundToInt(rate * frameSeconds));
            for (std::size_t i = 0; i < mix.size(); i += 2) recording.samples.push_back(mix[i]);
        }
        return recording;
    }

    /// Leaves a change one frame to settle.
    float LevelNow(double hertz) {
        Listen(frameSeconds);
        return Listen(0.1f).Level(hertz);
    }

    // Must stay above audio, whose initializer passes it on.
    std::shared_ptr<LoopbackOutput> output = OpenLoopback();
    Audio& audio = world.Install<Audio>(output);
};

TEST_F(AudioTest, VolumeBusAndMasterMultiplyAndMuteSilences) {
    Group({"low"}, {.bus = "Room"}).Play({.volume = 0.8f});
    Group({"high"}).Play();
    EXPECT_THAT(LevelNow(200), About(0.8f));

    // Only low plays on this bus: 0.8 * 0.5 = 0.4, then 0.2 once the master is halved too.
    audio.FadeBus("Room", 0.5f, 0);
    EXPECT_THAT(LevelNow(200), About(0.4f));
    EXPECT_THAT(LevelNow(1000), About(1));
    audio.SetMasterVolume(0.5f);
    EXPECT_THAT(LevelNow(200), About(0.2f));

    audio.SetMuted(true);
    Listen(0.05f);
    // Looks at jumps between samples and not at one pitch, so a remnant of either tone would show.
    EXPECT_LT(Listen(0.1f).LargestJump(), 1e-5f);
    audio.SetMuted(false);
    EXPECT_THAT(LevelNow(1000), About(0.5f));
}

TEST_F(AudioTest, PitchRaisesASoundAndShortensItAfterItsDelay) {
    SoundGroup& group = Group({"low"});
    // At pitch 2 the 3 s clip sounds at 400 Hz for 1.5 s, and after its delay of 0.5 s it ends at
    // 2 s. The checks for playing fall at 0.45, 1.95 and 2.05 s.
    group.Play({.pitch = 2, .delay = 0.5f});
    EXPECT_THAT(Listen(0.45f).Level(400), About(0));
    EXPECT_TRUE(group.IsPlaying());

    Listen(0.1f);
    const Recording heard = Listen(1.4f);
    EXPECT_THAT(heard.Level(400), About(1));
    EXPECT_THAT(heard.Level(200), About(0));
    EXPECT_TRUE(group.IsPlaying());
    Listen(0.1f);
    EXPECT_FALSE(group.IsPlaying());
}

TEST_F(AudioTest, AFadeRunsEvenlyOnRealTimeAndLeavesLaterPlaysAlone) {
    The<Clock>().timeScale = 0;
    SoundGroup& group = Group({"low"});
    group.Play();
    Listen(0.1f);
    group.FadeTo(0, 2);
    // Each half second reads as the average of its stretch of the fade: from 1 to 0.75 gives
    // 0.875.
    for (const float level : {0.875f, 0.625f, 0.375f, 0.125f}) EXPECT_THAT(Listen(0.5f).Level(200), About(level));
    Listen(0.05f);
    // Only 2.15 s of the 3 s clip have passed, so it is the fade that ended it.
    EXPECT_FALSE(group.IsPlaying());

    group.Play();
    EXPECT_THAT(LevelNow(200), About(1));
}

TEST_F(AudioTest, ALoopJoinsAndStopsWithoutAClickAndPlaysOnThroughAStall) {
    SoundGroup& group = Group({"blip"}, {.loop = true});
    group.Play();
    Listen(0.1f);
    // This second spans about ten joins of the 0.1 s clip, and its largest jump is the yardstick
    // for the stops below.
    const Recording heard = Listen(1);
    EXPECT_THAT(heard.Level(500), About(1));

    const std::vector<float> stall = output->Render(2 * rate);
    EXPECT_GT(*std::max_element(stall.end() - 200, stall.end()), 0.9f * toneLevel);
    // A stall that outlasts what was read ahead leaves a gap, but no more.
    output->Render(5 * rate);
    EXPECT_THAT(LevelNow(500), About(1));

    // Of a few stops, some come at the top of a wave.
    for (int frames = 1; frames <= 3; ++frames) {
        group.Play();
        Listen(0.1f + frames * frameSeconds);
        const float last = Listen(frameSeconds).samples.back();
        group.Stop();
        Recording end = Listen(0.2f);
        // With the last sample before the stop in front, a cut right at the stop counts as a jump
        // too. At the top of a wave that jump would be all of toneLevel.
        end.samples.insert(end.samples.begin(), last);
        EXPECT_LT(end.LargestJump(), 1.5f * heard.LargestJump());
        EXPECT_NEAR(end.samples.back(), 0, 1e-5f);
    }
}

TEST_F(AudioTest, APausedSoundKeepsItsPlace) {
    SoundGroup& group = Group({"low"});
    group.Play();
    Listen(2);
    group.SetPaused(true);
    EXPECT_THAT(Listen(2).Level(200), About(0));
    group.SetPaused(false);
    // 2 s before the pause and 0.95 s after it make 2.95 s of the 3 s clip. Had the pause used up
    // time, the clip would have ended already.
    EXPECT_THAT(Listen(0.95f).Level(200), About(1));
    Listen(0.1f);
    EXPECT_FALSE(group.IsPlaying());
}

TEST_F(AudioTest, NothingIsHeardWhileTheGameIsInTheBackground) {
    Group({"low"}).Play();
    Listen(0.5f);
    The<Application>().SetPaused(true);
    // No game step runs here, so the silence has to come from the pause itself and not from a
    // later frame.
    EXPECT_NEAR(std::ranges::max(output->Render(rate)), 0, 1e-5f);
    The<Application>().SetPaused(false);
    EXPECT_THAT(LevelNow(200), About(1));
}

TEST_F(AudioTest, AVoiceBeyondTheLimitReplacesTheOldestOnceItBegins) {
    SoundGroup& group = Group({"low"}, {.voices = 2});
    // Called first but heard last, at 600 Hz: while it waits, it takes neither of the two voices.
    // When it begins, the 200 Hz play has sounded longest and gives way, and the 400 Hz one goes
    // on.
    group.Play({.pitch = 3, .delay = 0.5f});
    group.Play({.pitch = 1});
    group.Play({.pitch = 2});
    EXPECT_THAT(LevelNow(200), About(1));

    Listen(0.5f);
    const Recording heard = Listen(0.1f);
    EXPECT_THAT(heard.Level(200), About(0));
    EXPECT_THAT(heard.Level(400), About(1));
    EXPECT_THAT(heard.Level(600), About(1));
}

TEST_F(AudioTest, VariationsTakeTurnsUnlessOneIsNamed) {
    SoundGroup& group = Group({"low", "high"});
    // A name that matches no clip takes the next turn, which has come back to low.
    const std::pair<const char*, int> plays[] = {{"", 200}, {"", 1000}, {"high", 1000}, {"nothing", 200}};
    for (const auto& [variation, hertz] : plays) {
        group.Play({}, variation);
        EXPECT_THAT(LevelNow(hertz), About(1)) << variation;
    }
}

TEST_F(AudioTest, APlaylistFadesFromSongToSongAndGoesRound) {
    PlaylistPlayer& player = Player("{playlist: [low, {clip: high, volume: 0.5}], volume: 0.8, autoPlay: true}");
    Listen(1.2f);
    EXPECT_THAT(Listen(0.6f).Level(200), About(0.8f));
    player.Play();
    EXPECT_THAT(Listen(0.2f).Level(200), About(0.8f)) << "starting it again should change nothing";

    // The songs overlap from 2 s to 3 s, the last second of low. It falls from 0.8 to 0, which
    // averages 0.4, while high rises to 0.8 * 0.5 = 0.4 and averages 0.2.
    const Recording between = Listen(1);
    EXPECT_THAT(between.Level(200), About(0.4f));
    EXPECT_THAT(between.Level(1000), About(0.2f));
    EXPECT_THAT(Listen(1).Level(1000), About(0.4f));
    Listen(1.2f);
    EXPECT_THAT(LevelNow(200), About(0.8f));

    player.GetObject().Destroy();
    Listen(0.1f);
    EXPECT_THAT(LevelNow(200), About(0));
}

TEST_F(AudioTest, AFadeOutStopsThePlayerUnlessAnotherFadeTakesOver) {
    PlaylistPlayer& player = Player("{playlist: low, autoPlay: true}");
    player.FadeOut(0.5f);
    Listen(0.4f);
    // Comes 0.1 s before the fade-out would have stopped the player, and cancels that stop.
    player.FadeTo(0.5f, 1);
    Listen(3);
    EXPECT_THAT(LevelNow(200), About(0.5f));

    player.FadeOut(0.5f);
    player.SetVolume(1);
    // The volume set during the fade-out doesn't disturb it: going from 0.5 to 0 averages 0.25.
    EXPECT_THAT(Listen(0.5f).Level(200), About(0.25f));
    Listen(0.05f);
    EXPECT_FALSE(player.IsPlaying());
}

TEST(SpeakersTest, WithoutADeviceThereIsOneWarningAndNothingElseIsPrinted) {
    // OpenAL reads its settings once, so this needs a process of its own.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto open = [] {
        setenv("ALSOFT_DRIVERS", "none", 1);
        const support::LogCapture log;
        const std::unique_ptr<AudioOutput> output = OpenSpeakers();
        // The parent sees only the exit code and stderr, so the code carries both results, and the
        // pattern below requires stderr to be empty.
        std::_Exit(log.warnings.size() == 1 && dynamic_cast<SilentOutput*>(output.get()) ? 0 : 1);
    };
    EXPECT_EXIT(open(), testing::ExitedWithCode(0), "^$");
}

}  // namespace
}  // namespace engine
